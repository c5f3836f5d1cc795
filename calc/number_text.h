// Number texts read from the window, and number texts written by the program.
//
// Reading: leading blanks, an optional sign, digits, an optional "." with
// digits and an optional exponent; "." is the decimal point whatever the
// locale. A text that does not follow the rule yields the value of its longest
// leading part that does (0 if none), and says so through `full`. The
// full-width forms that a Chinese input method types (digits, signs, point,
// "ｅ") read as their ASCII forms, and the ideographic and no-break spaces as
// blanks: "３１０" is 310, "１．５" is 1.5.
//
// Writing: integers round half to even (762.5 -> "762"); fixed n decimals
// round half away from zero on the exact value of the double (2.125 -> "2.13"),
// keeping a "-" on a negative value whose digits are all zero ("-0.0").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace karvelo {

struct ParsedNumber {
    double value = 0.0;
    bool full = true;       // the whole text (leading and trailing blanks aside) followed the rule
    bool overflow = false;  // the number is beyond the range of a double
};

struct ParsedInteger {
    std::int32_t value = 0;
    bool full = true;
    bool overflow = false;  // beyond the signed 32-bit range
};

// `text` with the full-width forms (U+FF01..U+FF5E: "３", "．", "Ｃ", …) as
// their ASCII forms and the ideographic and no-break spaces (U+3000, U+00A0)
// as blanks; every other character as it was. The number rule reads a text
// through it (of the forms only digits, signs, point and "ｅ" matter to it),
// and so is a list entry typed matched.
std::string FoldWidth(std::string_view text);

ParsedNumber ParseNumber(std::string_view text);
ParsedInteger ParseInteger(std::string_view text);

// Round to the nearest integer, a half going to the even neighbour. Returns
// false when the rounded value lies outside the signed 64-bit range.
bool RoundHalfEven(double value, std::int64_t& out);

// `value` rounded half to even; raises the invalid-operation error naming
// `quantity` when the value is outside the signed 64-bit range.
std::int64_t IntegerOf(double value, const char* quantity);

// Integer text of `value` (half to even); raises as IntegerOf does.
std::string FormatInteger(double value, const char* quantity);

// Fixed notation with exactly `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);

}  // namespace karvelo
