// Helpers shared by the calculation core's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <variant>
#include <string>
#include <vector>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/input_catalogue.h"
#include "calc/record_fields.h"
#include "verification/worked_beams.h"

namespace karvelo::testing {

// True when `actual` agrees with the decimal `expected` to the digits written:
// within half a unit of its last digit ("0.0249964", "9.71171e-5", "762.45").
inline ::testing::AssertionResult MatchesDigits(double actual, const std::string& expected) {
    if (verification::AgreesToDigits(actual, expected)) return ::testing::AssertionSuccess();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", actual);
    return ::testing::AssertionFailure() << "value " << buf << " does not read as " << expected;
}

// A record whose every numeric field holds a marker no calculation produces,
// so that a test can tell which fields a calculation wrote.
inline constexpr double kMarker = -7777.25;

inline TBaseRec MarkedRecord() {
    TBaseRec rec;
    for (const RecordField& f : kRecordFields)
        std::visit([&rec](auto member) { rec.*member = static_cast<std::decay_t<decltype(rec.*member)>>(kMarker); },
                   f.member);
    return rec;
}

inline bool IsMarked(const TBaseRec& rec, const RecordField& f) {
    return FieldValue(rec, f) == static_cast<double>(static_cast<std::int32_t>(kMarker)) ||
           FieldValue(rec, f) == kMarker;
}

inline const RecordField& Field(std::string_view name) {
    for (const RecordField& f : kRecordFields)
        if (f.name == name) return f;
    throw std::logic_error("no field " + std::string(name));
}

// Runs one calculation; returns the error's kind (None on success).
inline ErrorKind RunCalc(TBaseRec& rec, const TBaseInput& in, TCalcValues& values, std::string* quantity = nullptr,
                         Trace* trace = nullptr) {
    try {
        Calculate(rec, in, values, trace);
    } catch (const CalcError& e) {
        if (quantity) *quantity = e.quantity();
        return e.kind();
    }
    return ErrorKind::None;
}

inline TBaseInput With(const std::function<void(TBaseInput&)>& change) {
    TBaseInput in;
    change(in);
    return in;
}

}  // namespace karvelo::testing

namespace karvelo::testing {

// The fields that a calculation writes after ReadInputs, in the order it
// writes them on the road of the default beam (case 3).
inline const std::vector<std::string_view>& LaterWrites() {
    static const std::vector<std::string_view> order{
        "gammaf1", "rhote", "rho",  "eta",  "alphaE", "sigmasi", "psi",  "zeta", "esi",  "eci",  "ei",
        "Km",      "ecu",   "fcf",  "ecfu", "ecfAllow", "xicfb", "As1",  "fy1",  "as1",  "xib",
        "ecf",     "Acf",   "sigmacf", "bcf", "taucf", "Ld",     "ecfv", "Vbcf", "Vbrc", "Wscf",
    };
    return order;
}

// After a calculation on a marked record stopped at the field `failing`: the
// fields written before it hold new values, it and every later one the marker.
inline void ExpectStoppedAt(const TBaseRec& rec, std::string_view failing) {
    bool reached = false;
    for (std::string_view name : LaterWrites()) {
        if (name == failing) reached = true;
        if (reached) {
            EXPECT_TRUE(IsMarked(rec, Field(name))) << name << " was written after the error";
        } else {
            EXPECT_FALSE(IsMarked(rec, Field(name))) << name << " was not written before the error";
        }
    }
    EXPECT_TRUE(reached) << failing;
}

}  // namespace karvelo::testing
