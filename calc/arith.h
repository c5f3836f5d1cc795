// Checked double arithmetic for the calculation.
//
// The engineer's inputs are never validated; impossible ones show up as an
// arithmetic error that stops the calculation: a division by zero, an invalid
// operation (0/0, or a rounding to a 64-bit integer out of range) or an
// overflow. Rather than trapping floating-point exceptions (whose order the
// optimiser is free to change), every operation of a formula is checked
// explicitly: `Num` carries the first error met while the formula is evaluated,
// and `Store` raises it, naming the quantity, before anything is written.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace karvelo {

enum class ErrorKind : std::uint8_t { None, DivisionByZero, InvalidOperation, Overflow, Io };

// "division by zero", "invalid operation", "overflow", "io".
const char* ErrorKindName(ErrorKind kind);

// An error that stops a calculation. `quantity` names what was being computed
// (a record field such as "σsi" or "bcf"), or the file for an io error.
class CalcError : public std::runtime_error {
public:
    CalcError(ErrorKind kind, std::string quantity, const std::string& detail = {});
    // An io error with the operating system's error number (errno) behind
    // `detail`, so that a caller can word the reason in its own language.
    CalcError(ErrorKind kind, std::string quantity, const std::string& detail, int systemError);
    ErrorKind kind() const noexcept { return kind_; }
    const std::string& quantity() const noexcept { return quantity_; }
    // The reason as the system gave it ("Is a directory"), empty where none was given.
    const std::string& detail() const noexcept { return detail_; }
    // The system's error number behind it, 0 where there is none.
    int systemError() const noexcept { return systemError_; }

private:
    ErrorKind kind_;
    std::string quantity_;
    std::string detail_;
    int systemError_ = 0;
};

[[noreturn]] void RaiseArith(ErrorKind kind, const std::string& quantity);

// A double together with the first arithmetic error of the expression that
// produced it. A Num without error always holds a finite value.
struct Num {
    double v = 0.0;
    ErrorKind err = ErrorKind::None;

    constexpr Num() = default;
    constexpr Num(double value) : v(value) {}  // NOLINT: implicit on purpose, formulas mix both
    constexpr Num(double value, ErrorKind e) : v(value), err(e) {}
};

namespace detail {
inline Num Checked(double r) {
    if (std::isinf(r)) return {0.0, ErrorKind::Overflow};
    if (std::isnan(r)) return {0.0, ErrorKind::InvalidOperation};
    return Num(r);
}
inline ErrorKind First(const Num& a, const Num& b) {
    return a.err != ErrorKind::None ? a.err : b.err;
}
}  // namespace detail

inline Num operator+(Num a, Num b) {
    if (auto e = detail::First(a, b); e != ErrorKind::None) return {0.0, e};
    return detail::Checked(a.v + b.v);
}
inline Num operator-(Num a, Num b) {
    if (auto e = detail::First(a, b); e != ErrorKind::None) return {0.0, e};
    return detail::Checked(a.v - b.v);
}
inline Num operator-(Num a) { return a.err != ErrorKind::None ? a : Num(-a.v); }
inline Num operator*(Num a, Num b) {
    if (auto e = detail::First(a, b); e != ErrorKind::None) return {0.0, e};
    return detail::Checked(a.v * b.v);
}
inline Num operator/(Num a, Num b) {
    if (auto e = detail::First(a, b); e != ErrorKind::None) return {0.0, e};
    if (b.v == 0.0) return {0.0, a.v == 0.0 ? ErrorKind::InvalidOperation : ErrorKind::DivisionByZero};
    return detail::Checked(a.v / b.v);
}
inline Num Sqrt(Num a) {
    if (a.err != ErrorKind::None) return a;
    if (a.v < 0.0) return {0.0, ErrorKind::InvalidOperation};
    return Num(std::sqrt(a.v));
}

// The smaller of two values: `a` unless `b` is strictly smaller.
inline Num Min(Num a, Num b) {
    if (auto e = detail::First(a, b); e != ErrorKind::None) return {0.0, e};
    return b.v < a.v ? b : a;
}

// The value of a formula, or the error it met, raised with the quantity's name.
inline double Value(const char* quantity, Num n) {
    if (n.err != ErrorKind::None) RaiseArith(n.err, quantity);
    return n.v;
}

}  // namespace karvelo
