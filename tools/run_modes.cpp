#include "tools/run_modes.h"

#include <sstream>
#include <string>

#include "tools/csv_input.h"
#include "tools/csv_output.h"
#include "tools/json_input.h"
#include "tools/json_output.h"
#include "tools/run_calc.h"

namespace karvelo::cli {
namespace {

// Nothing runs when any line or row is unusable.
bool ReportInputErrors(const InputErrors& errors, std::ostream& err) {
    for (const InputError& e : errors) err << Describe(e) << '\n';
    return !errors.empty();
}

void ReportStop(long line, const CalcOutcome& outcome, std::ostream& err) {
    err << Describe({line, outcome.errorMessage}) << '\n';
}

}  // namespace

int RunJsonLines(std::string_view input, const Options& options, std::ostream& out, std::ostream& err) {
    InputErrors errors;
    std::vector<JsonStep> steps = ReadJsonLines(input, errors);
    if (ReportInputErrors(errors, err)) return 2;

    const bool json = options.mode == OutputMode::Json;
    const bool writeReport = !json || options.writeReport;
    bool anyStopped = false, printed = false;
    TBaseRec Base;  // one record for the whole run, as in one window
    for (const JsonStep& step : steps) {
        if (step.reset) {
            Base = TBaseRec{};
            continue;
        }
        CalcOutcome outcome = RunCalculation(Base, step.input, writeReport);
        if (json) {
            out << OutcomeJson(outcome, Base) << '\n';
        } else if (outcome.caption) {
            if (printed) out << '\n';  // a blank line between calculations
            out << *outcome.caption << '\n';
            if (outcome.report) out << *outcome.report;
            printed = true;
        }
        if (outcome.Stopped()) {
            ReportStop(step.line, outcome, err);
            anyStopped = true;
        }
        out.flush();
    }
    return anyStopped ? 1 : 0;
}

int RunCsv(std::string_view input, const Options& options, std::ostream& out, std::ostream& err) {
    // Nothing may come out, and no report file be written, when any row is
    // unusable. Without report files, each beam is calculated as it is read
    // and only its output row is held until the whole input has proved
    // usable; with them, a first reading finds the unusable rows and a second
    // calculates. Either way the beams of a whole building are never all held.
    InputErrors errors;
    if (options.writeReport) {
        ReadCsvBeams(input, errors, [](CsvBeam&&) {});
        if (ReportInputErrors(errors, err)) return 2;
    }

    bool anyStopped = false;
    std::string rows = CsvHeader();
    rows.reserve(input.size() / 2);  // a row out is about half a row in
    std::ostringstream stops;
    ReadCsvBeams(input, errors, [&](CsvBeam&& beam) {
        TBaseRec Base;  // each beam on a fresh record
        // The rows hold no report text.
        CalcOutcome outcome = RunCalculation(Base, beam.input, options.writeReport, false);
        rows += CsvRow(beam.input.BaseNameEdit, outcome, Base);
        if (outcome.Stopped()) {
            ReportStop(beam.line, outcome, stops);
            anyStopped = true;
        }
    });
    if (ReportInputErrors(errors, err)) return 2;
    out << rows;
    err << stops.str();
    out.flush();
    return anyStopped ? 1 : 0;
}

}  // namespace karvelo::cli
