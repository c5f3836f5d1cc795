// One calculation as the Calculate button runs it, report step included.
#pragma once

#include <optional>
#include <string>

#include "calc/arith.h"
#include "calc/base_input.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"

namespace karvelo::cli {

struct CalcOutcome {
    std::optional<std::string> caption;  // the result text, once the report step has shown it
    std::optional<std::string> report;   // the report as the memo shows it ("\n" line ends)
    ErrorKind errorKind = ErrorKind::None;
    std::string errorMessage;
    TCalcValues values;  // h0, Ate, x as far as the calculation got

    bool Stopped() const { return errorKind != ErrorKind::None; }
};

// Runs the calculation on `Base`. With `writeReport` the report file is
// replaced in the current directory as the window does it; without, the
// report is only formatted (and passed through GBK, as the file would be).
// A caller that prints no report (`keepReport` false, no file) gets the same
// caption and the same errors, without the report text.
CalcOutcome RunCalculation(TBaseRec& Base, const TBaseInput& input, bool writeReport, bool keepReport = true);

}  // namespace karvelo::cli
