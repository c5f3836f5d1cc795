// Checks shared by the fuzz targets: a broken invariant prints what broke and
// aborts, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/arith.h"
#include "calc/trace.h"

namespace karvelo::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition) Fail(what, detail);
}

// The three kinds of arithmetic error that may stop a calculation.
inline bool IsArithmeticKind(ErrorKind kind) {
    return kind == ErrorKind::DivisionByZero || kind == ErrorKind::InvalidOperation ||
           kind == ErrorKind::Overflow;
}

// True when `bytes` is a sequence of whole GBK (code page 936) characters: a
// byte below 0x80, the single byte 0x80, or a lead byte 0x81..0xFE followed by
// a trail byte 0x40..0xFE other than 0x7F.
inline bool IsWellFormedGbk(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead <= 0x80) {
            ++i;
            continue;
        }
        if (lead == 0xFF || i + 1 >= bytes.size()) return false;
        auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
        i += 2;
    }
    return true;
}

// A trace: every formula read from its text gives the value stored, and only
// the last entry may hold an error.
inline void CheckTrace(const Trace& trace) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        Check(trace[i].error == ErrorKind::None || i + 1 == trace.size(), "only the last trace entry stops",
              trace[i].formula->id);
        Check(AgreesWithFormula(trace[i]), "a traced formula gives the value stored", trace[i].formula->id);
    }
}

// The checks on the bytes of a report file: exactly 14 lines, each ended by
// CR LF, no other CR or LF anywhere, well-formed GBK that decodes without a
// replacement character.
void CheckReportFileBytes(std::string_view gbk);

}  // namespace karvelo::fuzz
