/*
 * Words a CalcError's message. Describe phrases an io error as a file that could not be read or
 * written, and any other error as its kind in the named quantity, each followed by the detail
 * after a colon when there is one. The constructor passes that text to std::runtime_error as
 * what().
 */
#include "calc/arith.h"

namespace karvelo {

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::DivisionByZero: return "division by zero";
    case ErrorKind::InvalidOperation: return "invalid operation";
    case ErrorKind::Overflow: return "overflow";
    case ErrorKind::Io: return "io";
    case ErrorKind::None: break;
    }
    // None, and any value outside the enumeration, give "none".
    return "none";
}

static std::string Describe(ErrorKind kind, const std::string& quantity, const std::string& detail) {
    if (kind == ErrorKind::Io)
        return "cannot write or read \"" + quantity + "\"" + (detail.empty() ? "" : ": " + detail);
    std::string text = std::string(ErrorKindName(kind)) + " in " + quantity;
    if (!detail.empty()) text += ": " + detail;
    return text;
}

CalcError::CalcError(ErrorKind kind, std::string quantity, const std::string& detail)
    : std::runtime_error(Describe(kind, quantity, detail)), kind_(kind), quantity_(std::move(quantity)), detail_(detail) {}

CalcError::CalcError(ErrorKind kind, std::string quantity, const std::string& detail, int systemError)
    : CalcError(kind, std::move(quantity), detail) {
    systemError_ = systemError;
}

void RaiseArith(ErrorKind kind, const std::string& quantity) { throw CalcError(kind, quantity); }

}  // namespace karvelo
