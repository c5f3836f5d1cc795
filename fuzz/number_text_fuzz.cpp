// The number and integer rules, read and written.
//
// Input: one selector byte, then 8 bytes of a double and a text. Checks:
// - ParseNumber: the value is that of std::from_chars on the longest leading
//   part that follows the rule (found here by a matcher of its own), `full`
//   says whether only blanks follow it, `overflow` agrees with strtod;
// - ParseInteger likewise, against a plain digit-by-digit reading;
// - FormatFixed: the text equals the exact decimal expansion of the double
//   rounded half away from zero by hand, has the shape of the rule and reads
//   back to within half a unit of the last digit;
// - FormatInteger: the nearest whole number, halves to the even one.
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "calc/arith.h"
#include "calc/number_text.h"
#include "fuzz_check.h"

using namespace karvelo;
using karvelo::fuzz::Check;

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

std::size_t Digits(std::string_view s, std::size_t i) {
    while (i < s.size() && Digit(s[i])) ++i;
    return i;
}

// Length of the longest prefix of `s` of the form
//   [+-]? ( D+ ( "." D* )? | "." D+ ) ( [eE] [+-]? D+ )?
// or 0 when no prefix has that form.
std::size_t MatchNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t intEnd = Digits(s, i);
    std::size_t end = 0;
    if (intEnd > i) {
        end = intEnd;
        if (end < s.size() && s[end] == '.') end = Digits(s, end + 1);
    } else if (i < s.size() && s[i] == '.') {
        std::size_t fracEnd = Digits(s, i + 1);
        if (fracEnd == i + 1) return 0;
        end = fracEnd;
    } else {
        return 0;
    }
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expEnd = Digits(s, j);
        if (expEnd > j) end = expEnd;
    }
    return end;
}

bool OnlyBlanks(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0 && b == 0); }

void CheckParseNumber(std::string_view text) {
    const ParsedNumber got = ParseNumber(text);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        Check(got.value == 0 && got.full && !got.overflow, "blank text reads as a full 0", text);
        return;
    }
    const std::string_view s = text.substr(start);
    const std::size_t len = MatchNumber(s);
    Check(got.full == (len > 0 && OnlyBlanks(s.substr(len))), "ParseNumber full flag", text);
    if (len == 0) {
        Check(got.value == 0 && !got.overflow, "text without a number reads as 0", text);
        return;
    }
    const bool negative = s[0] == '-';
    std::string_view body = s.substr(0, len);
    if (body[0] == '+' || body[0] == '-') body.remove_prefix(1);

    double expected = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), expected, std::chars_format::general);
    Check(res.ptr == body.data() + body.size() || res.ec == std::errc::result_out_of_range,
          "from_chars reads the whole matched part", text);
    if (res.ec == std::errc::result_out_of_range) {
        const std::string copy(body);
        errno = 0;
        const double viaStrtod = std::strtod(copy.c_str(), nullptr);
        const bool tooLarge = std::isinf(viaStrtod);
        Check(got.overflow == tooLarge, "overflow flag agrees with strtod", text);
        if (!tooLarge) Check(got.value == 0, "a number too small for a double reads as 0", text);
        return;
    }
    Check(!got.overflow, "no overflow on a number in range", text);
    Check(SameDouble(got.value, negative ? -expected : expected), "value equals from_chars on the matched part",
          text);
}

void CheckParseInteger(std::string_view text) {
    const ParsedInteger got = ParseInteger(text);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        Check(got.value == 0 && got.full && !got.overflow, "blank text reads as a full integer 0", text);
        return;
    }
    const std::string_view s = text.substr(start);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const bool negative = i == 1 && s[0] == '-';
    const std::size_t end = Digits(s, i);
    Check(got.full == (end > i && OnlyBlanks(s.substr(end))), "ParseInteger full flag", text);
    if (end == i) {
        Check(got.value == 0 && !got.overflow, "text without digits reads as integer 0", text);
        return;
    }
    // The digits without leading zeros; more than 10 of them never fit.
    std::string_view digits = s.substr(i, end - i);
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
    bool fits = digits.size() <= 10;
    std::int64_t v = 0;
    if (fits) {
        for (char c : digits) v = v * 10 + (c - '0');
        if (negative) v = -v;
        fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    }
    Check(got.overflow == !fits, "integer overflow flag", text);
    if (fits) Check(got.value == v, "integer value", text);
}

// The text of `value` with `decimals` decimals, rounded half away from zero,
// worked out on the exact decimal expansion of the double (a double has at
// most 1074 decimals), digit by digit.
std::string ExactFixed(double value, int decimals) {
    static char buf[1500];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1074);
    Check(res.ec == std::errc{}, "exact expansion fits");
    std::string exact(buf, res.ptr);
    const std::size_t point = exact.find('.');
    const bool up = exact[point + 1 + decimals] >= '5';  // the rest is at least a half
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[i];
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
    return (value < 0 ? "-" : "") + out;
}

void CheckFixed(double value, int decimals) {
    Check(FormatFixed(value, decimals) == ExactFixed(value, decimals),
          "fixed text is the exact value rounded half away from zero", ExactFixed(value, decimals));
    const std::string text = FormatFixed(value, decimals);
    // Shape: optional "-", digits without a superfluous leading zero, then "."
    // and exactly `decimals` digits.
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t intEnd = Digits(text, i);
    Check(intEnd > i, "fixed text has a digit before the point", text);
    Check(text[i] != '0' || intEnd == i + 1, "fixed text has no leading zero", text);
    if (decimals == 0) {
        Check(intEnd == text.size(), "fixed 0 has no point", text);
    } else {
        Check(intEnd < text.size() && text[intEnd] == '.' && Digits(text, intEnd + 1) == text.size() &&
                  text.size() - intEnd - 1 == static_cast<std::size_t>(decimals),
              "fixed text has exactly the decimals asked for", text);
    }
    if (value < 0) Check(i == 1, "a negative value keeps its minus sign", text);
    if (value >= 0) Check(i == 0, "a value not below zero has no sign", text);

    const ParsedNumber back = ParseNumber(text);
    Check(back.full && !back.overflow, "fixed text reads back under the number rule", text);
    // Half a unit of the last digit, plus the rounding of the text's value to
    // a double when it is read back.
    const long double unit = std::pow(10.0L, -decimals);
    const long double slack = std::nextafter(std::fabs(back.value), std::numeric_limits<double>::infinity()) -
                              std::fabs(back.value);
    const long double diff = std::fabs(static_cast<long double>(back.value) - static_cast<long double>(value));
    Check(diff <= unit / 2 * (1 + 1e-15L) + slack, "fixed text within half a unit of the value", text);
}

void CheckInteger(double value) {
    std::int64_t rounded = 0;
    const bool inRange = RoundHalfEven(value, rounded);
    std::string text;
    try {
        text = FormatInteger(value, "q");
        Check(inRange, "FormatInteger of a value outside the 64-bit range raises an error");
    } catch (const CalcError& e) {
        Check(!inRange && e.kind() == ErrorKind::InvalidOperation,
              "FormatInteger raises only the invalid operation, only out of range");
        Check(!(std::fabs(value) < 9.2e18), "a value well inside the 64-bit range formats", std::to_string(value));
        return;
    }
    char expected[24];
    auto res = std::to_chars(expected, expected + sizeof expected, rounded);
    Check(text == std::string_view(expected, res.ptr - expected), "integer text is the rounded value", text);
    const long double diff = std::fabs(static_cast<long double>(rounded) - static_cast<long double>(value));
    Check(diff <= 0.5L, "integer text within half a unit", text);
    if (diff == 0.5L) Check(rounded % 2 == 0, "a half goes to the even neighbour", text);
    if (std::fabs(value) < 9.0e15) {
        const ParsedNumber back = ParseNumber(text);
        Check(back.full && back.value == static_cast<double>(rounded), "integer text reads back", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    const int decimals = data[0] % 10;  // the report uses 0 to 6
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);
    const std::string_view text(reinterpret_cast<const char*>(data + 9), size - 9);

    // Full-width forms read as their ASCII forms: the reference matchers read
    // the folded text, and the rule must read the text as it reads the fold.
    const std::string folded = FoldWidth(text);
    CheckParseNumber(folded);
    CheckParseInteger(folded);
    Check(SameDouble(ParseNumber(text).value, ParseNumber(folded).value) &&
              ParseNumber(text).full == ParseNumber(folded).full,
          "a text reads as its fold", text);
    Check(ParseInteger(text).value == ParseInteger(folded).value, "an integer text reads as its fold", text);
    // A double from the text as well as from raw bits: raw bits reach every
    // exponent, the text reaches the decimal halves that matter for rounding.
    const double fromText = ParseNumber(text).value;
    for (double v : {value, fromText}) {
        if (!std::isfinite(v)) continue;
        CheckFixed(v, decimals);
        CheckInteger(v);
    }
    return 0;
}
