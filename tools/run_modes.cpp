#include "tools/run_modes.h"

#include <new>
#include <optional>
#include <string>

#include "report/report.h"
#include "tools/csv_input.h"
#include "tools/csv_output.h"
#include "tools/input_text.h"
#include "tools/json_input.h"
#include "tools/json_output.h"
#include "tools/report_folder.h"
#include "tools/run_calc.h"
#include "tools/text_encoding.h"

namespace karvelo::cli {
namespace {

// What the run has met so far, and the exit status that follows.
struct RunState {
    bool stopped = false, unusable = false;
    int Status() const { return unusable ? kUnusable : stopped ? kSomeStopped : kAllFinished; }
};

void ReportStop(long line, const CalcOutcome& outcome, std::ostream& err) {
    err << Describe({line, outcome.errorMessage}) << '\n';
}

// Flushes what has been printed before the input is waited for, and at the
// end brings the reports of --report-dir to disk.
class Run {
public:
    Run(const Options& options, InputSource::Ends ends, Output& out)
        : source(options.source, ends), out_(out) {
        source.BeforeWaiting([this] { out_.Flush(); });
        if (options.reportDir) folder.emplace(*options.reportDir);
    }
    // The line being read or calculated, for a message about memory.
    long Current() const { return source.LineNumber() + (reading ? 1 : 0); }
    int Finish(const RunState& state) {
        out_.Flush();
        if (folder) folder->Sync();
        return state.Status();
    }

    InputSource source;
    std::optional<ReportFolder> folder;
    bool reading = true;

private:
    Output& out_;
};

}  // namespace

int RunJsonLines(const Options& options, Output& out, std::ostream& err) {
    Run run(options, InputSource::Ends::Lf, out);
    const bool json = options.mode == OutputMode::Json;
    RunState state;
    bool printed = false;
    TBaseRec Base;  // one record for the whole run, as in one window
    std::string line;
    try {
        while (run.source.NextLine(line)) {
            run.reading = false;
            const long number = run.source.LineNumber();
            JsonStep step;
            InputError error;
            const LineRead read = ReadJsonLine(number, line, step, error);
            run.reading = true;
            if (read == LineRead::Blank) continue;
            if (read == LineRead::Unusable) {  // no calculation and no report for it; the run goes on
                err << Describe(error) << '\n';
                state.unusable = true;
                continue;
            }
            if (step.reset) {
                Base = TBaseRec{};
                continue;
            }
            for (const InputError& w : step.warnings) err << Describe(w) << '\n';
            run.reading = false;
            ReportRequest request;
            if (run.folder) {
                request = run.folder->For(number, step.input.BaseNameEdit, true);
            } else if (!json || options.writeReport) {
                request.file = ReportFilePath();
                request.fileName = kReportFileName;
            }
            const CalcOutcome outcome = RunCalculation(Base, step.input, request);
            if (json) {
                out << OutcomeJson(outcome, Base) << '\n';
            } else if (outcome.caption) {
                if (printed) out << '\n';  // a blank line between calculations
                out << *outcome.caption << '\n';
                if (outcome.report) out << *outcome.report;
                printed = true;
            }
            if (outcome.Stopped()) {
                ReportStop(number, outcome, err);
                state.stopped = true;
            }
            run.reading = true;
        }
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{run.Current()};
    }
    return run.Finish(state);
}

int RunCsv(const Options& options, Output& out, std::ostream& err) {
    Run run(options, InputSource::Ends::Any, out);
    RunState state;
    CsvTextDecoder decoder;
    CsvBeamReader reader;
    bool stop = false;  // the file as a whole is unusable from here on

    auto unusableRow = [&](const std::string& identifier, const InputError& error) {
        err << Describe(error) << '\n';
        state.unusable = true;
        if (reader.HeaderRead()) out << CsvUnusableRow(identifier, error.message);
        else stop = true;
    };
    CsvBeam beam;  // one for the run, refilled by each row
    auto takeRecord = [&](CsvRecord&& record) {
        InputErrors errors;
        std::string identifier;
        switch (reader.Take(std::move(record), beam, errors, identifier)) {
            case CsvBeamReader::Read::Header:
                if (!errors.empty()) {  // nothing can be read without the header
                    for (const InputError& e : errors) err << Describe(e) << '\n';
                    state.unusable = stop = true;
                } else {
                    out << kCsvByteOrderMark << CsvHeader();
                }
                return;
            case CsvBeamReader::Read::Unusable:
                unusableRow(identifier, errors.front());
                return;
            case CsvBeamReader::Read::Beam: break;
        }
        for (const InputError& w : beam.warnings) err << Describe(w) << '\n';
        run.reading = false;
        TBaseRec Base;  // each beam on a fresh record
        ReportRequest request;  // the rows hold no report text
        request.keepText = false;
        if (run.folder) request = run.folder->For(beam.line, beam.input.BaseNameEdit, false);
        const CalcOutcome outcome = RunCalculation(Base, beam.input, request);
        out << CsvRow(beam.input.BaseNameEdit, outcome, Base);
        if (outcome.Stopped()) {
            ReportStop(beam.line, outcome, err);
            state.stopped = true;
        }
        run.reading = true;
    };
    // One record (a line, or more where a quoted field holds line breaks),
    // decoded to UTF-8, split and calculated.
    auto takeText = [&](std::string_view text, long first) {
        InputError error;
        bool fatal = false;
        const std::optional<std::string_view> decoded = decoder.Decode(text, first, run.source.Ahead(), error, fatal);
        if (!decoded) {
            if (fatal) {
                err << Describe(error) << '\n';
                state.unusable = stop = true;
            } else {
                unusableRow("", error);
            }
            return;
        }
        InputErrors errors;
        SplitCsv(*decoded, errors, takeRecord, first);
        if (!errors.empty()) unusableRow("", errors.front());
    };

    std::string record, line, ending;
    long first = 0;
    bool inQuotes = false;
    try {
        while (!stop && run.source.NextLine(line, &ending)) {
            if (run.source.LineNumber() == 1 && run.source.HadByteOrderMark()) decoder.KnownUtf8();
            inQuotes = CsvRecordGoesOn(line, inQuotes);
            if (record.empty()) {
                first = run.source.LineNumber();
                if (!inQuotes) {  // the common case: a record of one line
                    takeText(line, first);
                    continue;
                }
            }
            record += line;
            record += ending;
            if (inQuotes) continue;
            takeText(record, first);
            record.clear();
        }
        if (!stop && !record.empty()) takeText(record, first);  // ends inside quotes
        if (!stop && !reader.HeaderRead()) {
            err << Describe({1, "no header row"}) << '\n';
            state.unusable = true;
        }
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{run.Current()};
    }
    if (options.verbose)
        err << "karvelo-calc: " << run.source.Name() << " read as " << decoder.Describe(run.source.HadByteOrderMark())
            << '\n';
    return run.Finish(state);
}

}  // namespace karvelo::cli
