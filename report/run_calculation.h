// One calculation from the input set to its outcome: the steps, then the
// report's values. The report file and the window's caption and memo are
// adapters that take an Outcome (report/report.h); nothing here touches a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/failure_causes.h"
#include "calc/input_catalogue.h"
#include "calc/trace.h"

namespace karvelo {

struct RunOptions {
    bool trace = false;       // record the trace of every quantity stored
    bool reportText = true;   // form the report text; without, only the errors forming it would raise
};

// Why a calculation stopped: an arithmetic error in its steps or its
// report's values, or the report file that could not be written.
struct CalcFailure {
    // An input named as the cause of an error, with the value it had ("MiEdit", "0").
    using Cause = InputCause;

    ErrorKind kind = ErrorKind::None;
    std::string quantity;  // the quantity being computed ("ψ"), or the file for an io error
    std::string message;   // "division by zero in ψ"
    // The record fields read from the inputs that the failing quantity
    // depends on, through the formulas this calculation took, each once: for
    // ψ with Mi 0, "Mi" among them.
    std::vector<std::string> dependsOn;
    // The inputs behind those fields (TBaseInput members, the command line's
    // keys), in the window's order: for ψ with Mi 0, "MiEdit" among them.
    std::vector<std::string> inputs;
    // Those of `inputs` whose own value made the quantity fail, with the
    // value the calculation read ("MiEdit", "0"): each alone, given another
    // value, lets the calculation past it. Empty where no single input can
    // be named; `inputs` is then what to check.
    std::vector<Cause> causes;
    // For an io error: the reason as the system gave it, and its error number (0 where none).
    std::string detail;
    int systemError = 0;

    // The failure that `error` describes, without the inputs behind it.
    static CalcFailure Of(const CalcError& error);
};

// A calculation's outcome, from its steps to its report: what the window,
// the command line and the book take, as it is.
struct Outcome {
    std::optional<std::string> caption;     // the result text, once the calculation and the report's values completed
    std::optional<std::string> reportText;  // the 14 report lines, UTF-8, each ended by CR LF
    // The report as the memo shows it (GBK round trip, lines ended by "\n"),
    // once the report step (WriteReport) has formed or written it.
    std::optional<std::string> shown;
    // Why the run stopped. A calculation that completed but whose report
    // file could not be written keeps its caption and values beside it.
    std::optional<CalcFailure> error;
    TCalcValues values;  // h0, Ate, x, the road of the flexural solve, as far as the calculation got
    Trace trace;         // empty unless asked for

    bool Stopped() const { return error.has_value(); }
    // The calculation itself completed: its values are all there.
    bool Finished() const { return caption.has_value(); }
};

// ReadInputs, ComputeSectionParams, SolveFlexure, SolveShear on `Base`, then
// the report's values. Stops at the first arithmetic error: `Base` then holds
// what the steps stored before it, and the outcome has no caption and no
// report. Never raises a CalcError.
Outcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const RunOptions& options = {});

}  // namespace karvelo
