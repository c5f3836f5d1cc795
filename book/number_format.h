// Number texts of the book: "." as the decimal point whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace karvelo::book {

// `digits` significant digits in plain decimal notation, trailing zeros
// dropped ("3437", "0.0249964"); below 10⁻³ as a power of ten with the same
// digits ("1.17788×10⁻⁴", a small strain as 9.712×10⁻⁵); in engineering
// notation ("100.0×10¹⁹⁸", "2.500×10⁻¹²") far outside the range a beam
// produces (from 10¹⁵, below 10⁻⁹). AsReported writes its small values so too.
std::string Sig(double value, int digits = 6);

// Significant digits of a quantity the report does not print.
inline constexpr int kBookDigits = 4;

// The book's one precision rule: the value as the report prints the quantity
// `name` (a record field or "Ate", "x"), or to kBookDigits significant digits
// where the report does not print it or its digits would keep fewer than three.
std::string AsReported(std::string_view name, double value);

}  // namespace karvelo::book
