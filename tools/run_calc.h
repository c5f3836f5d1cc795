// One calculation as the Calculate button runs it, report step included.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/arith.h"
#include "calc/base_input.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

struct CalcOutcome {
    std::optional<std::string> caption;  // the result text, once the report step has shown it
    std::optional<std::string> report;   // the report as the memo shows it ("\n" line ends)
    ErrorKind errorKind = ErrorKind::None;
    std::string errorMessage;
    TCalcValues values;  // h0, Ate, x as far as the calculation got

    bool Stopped() const { return errorKind != ErrorKind::None; }
    // The calculation finished and only its report file could not be
    // written: its values are all there.
    bool Finished() const { return caption.has_value(); }
};

struct ReportRequest {
    bool keepText = true;  // the report text, as the memo would show it
    // Where the GBK report file goes, replaced atomically; none for no file.
    std::optional<std::filesystem::path> file;
    std::string fileName;  // the file's name in messages
    bool durable = true;   // on disk before the calculation ends (otherwise the caller syncs later)
};

// The message of a stopped calculation followed by the keys of the inputs
// that the quantity at fault depends on: "division by zero in ψ; inputs:
// CStr, aasstr, As0Str, bEdit, hEdit, bfEdit, hfEdit, MiEdit".
std::string MessageNamingInputs(const std::string& message, const std::vector<std::string>& inputs);
inline std::string MessageNamingInputs(const CalcFailure& failure) {
    if (failure.causes.empty()) return MessageNamingInputs(failure.message, failure.inputs);
    // The inputs whose value alone made it: "…; cause: MiEdit = 0".
    std::string text = failure.message + (failure.causes.size() == 1 ? "; cause: " : "; causes: ");
    for (std::size_t i = 0; i < failure.causes.size(); ++i)
        text += (i == 0 ? "" : ", ") + failure.causes[i].input + " = " + failure.causes[i].value;
    return text;
}

// Runs the calculation on `Base`, then the report step as `request` asks.
// The report text printed is the one this calculation formed, never the
// file read back (another run may have replaced it in between). A caller
// that wants neither text nor file gets the same caption and the same errors.
CalcOutcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const ReportRequest& request);

}  // namespace karvelo::cli
