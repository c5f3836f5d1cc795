/*
 * Drives a whole run over JSON Lines or CSV input. An InputReader hands each line's item to a
 * callback, which prints the warnings, runs the calculation, writes the report target and prints
 * the line's result at once. Run holds the reader, the optional report folder and the number of
 * the line being calculated. Done clears that number, and Finish flushes the output, syncs the
 * folder and folds the reader's unusable state into the exit status. Memory running out anywhere
 * in the read becomes OutOfMemory, naming the line being read or calculated.
 */
#include "tools/run_modes.h"

#include <new>
#include <optional>
#include <string>

#include "report/report.h"
#include "tools/csv_output.h"
#include "tools/input_reader.h"
#include "tools/input_text.h"
#include "tools/json_output.h"
#include "tools/report_folder.h"
#include "tools/failure_message.h"
#include "tools/message_language.h"

namespace karvelo::cli {

void PrintMessage(std::ostream& err, const InputError& message) {
    if (message.line > 0)
        err << Describe(message) << '\n';
    else
        err << "karvelo-calc: " << EscapeForMessage(Text(message.message)) << '\n';
}

void PrintWarnings(const InputItem& item, std::ostream& err) {
    for (const InputError& w : item.warnings) err << Describe(w) << '\n';
}

namespace {

// The reader, the report folder and the line being calculated, for a
// message about memory.
class Run {
public:
    Run(const Options& options, Output& out)
        : reader(options, [&out] { out.Flush(); }), out_(out), verbose_(options.verbose) {
        // The folder is created here, before any line is read, so a folder that cannot be made
        // stops the run before any calculation.
        if (options.reportDir) folder.emplace(*options.reportDir);
    }
    // While a line is calculated its number is named; otherwise the line the reader is at.
    long Current() const { return calculating ? calculating : reader.Current(); }
    int Finish(RunState state, std::ostream& err) {
        out_.Flush();
        // The reports were written without syncing; they reach the disk here, after the output is
        // flushed.
        if (folder) folder->Sync();
        // The encoding note is printed only in verbose mode, and only if the reader has not
        // already noted it.
        if (verbose_ && !reader.EncodingNoted()) err << "karvelo-calc: " << EscapeForMessage(Text(reader.EncodingNote())) << '\n';
        // An unusable line anywhere gives status 2 even when every calculation finished, since
        // Status ranks unusable above stopped.
        state.unusable = state.unusable || reader.Unusable();
        return state.Status();
    }

    // After a line's calculation: a stop is named, and the report an earlier
    // run left for the line goes.
    void Done(const InputItem& item, const Outcome& outcome, RunState& state, std::ostream& err) {
        if (outcome.Stopped()) {
            // Only an outcome that did not finish loses the earlier run's report; a finished one
            // keeps what its report step left.
            if (folder && !outcome.Finished()) folder->RemoveStale(item.line, item.input.BaseNameEdit);
            err << Describe({item.line, MessageNamingInputs(*outcome.error)}) << '\n';
            state.stopped = true;
        }
        // With this cleared, Current falls back to the reader's line.
        calculating = 0;
    }

    InputReader reader;
    std::optional<ReportFolder> folder;
    long calculating = 0;

private:
    Output& out_;
    bool verbose_;
};

}  // namespace

int RunJsonLines(const Options& options, Output& out, std::ostream& err) {
    Run run(options, out);
    const bool json = options.mode == OutputMode::Json;
    RunState state;
    bool printed = false;
    // Values carry from one line to the next until a Reset line.
    TBaseRec Base;  // one record for the whole run, as in one window
    auto take = [&](const InputItem& item) {
        switch (item.kind) {
            case InputItem::Kind::Unusable:  // no calculation and no report for it; the
                                             // run goes on
                err << Describe(item.error) << '\n';
                if (json) out << UnusableLineJson(item.line, item.error.message.english) << '\n';
                // Only a named line has an identifier from which to build the stale report's name.
                if (run.folder && item.named) run.folder->RemoveStale(item.line, item.identifier);
                return;
            case InputItem::Kind::Reset:
                Base = TBaseRec{};
                if (json) out << ResetLineJson(item.line) << '\n';
                return;
            case InputItem::Kind::Beam: break;
        }
        PrintWarnings(item, err);
        run.calculating = item.line;
        ReportTarget target;
        // With a folder, each line gets its own file there. Otherwise the path ReportFilePath
        // gives is written in text mode, and in JSON mode only with writeReport; with neither, the
        // target has no file.
        if (run.folder)
            target = run.folder->For(item.line, item.input.BaseNameEdit, true);
        else if (!json || options.writeReport)
            target.file = ReportFilePath();
        Outcome outcome = RunCalculation(Base, item.input);
        WriteReport(outcome, target);
        if (json) {
            out << LineJson(item.line, outcome, Base, item.warnings) << '\n';
        } else if (outcome.caption) {
            if (printed) out << '\n';  // a blank line between calculations
            out << *outcome.caption << '\n';
            if (outcome.shown) out << *outcome.shown;
            printed = true;
        }
        run.Done(item, outcome, state, err);
    };
    try {
        run.reader.Read({nullptr, take, [&](const InputError& e) { PrintMessage(err, e); }});
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{run.Current()};
    }
    return run.Finish(state, err);
}

int RunCsv(const Options& options, Output& out, std::ostream& err) {
    Run run(options, out);
    RunState state;
    // This is set by the header callback before any row, and take reads it for every row.
    bool checks = false;  // the input names the given design's columns
    auto take = [&](const InputItem& item) {
        if (item.kind == InputItem::Kind::Unusable) {
            err << Describe(item.error) << '\n';
            out << CsvUnusableRow(item.identifier, item.error.message.english, checks);
            if (run.folder) run.folder->RemoveStale(item.line, item.identifier);
            return;
        }
        PrintWarnings(item, err);
        run.calculating = item.line;
        // Each CSV row stands alone: nothing carries over from the row before.
        TBaseRec Base;          // each beam on a fresh record
        ReportTarget target;  // the rows hold no report text
        target.keepText = false;
        if (run.folder) target = run.folder->For(item.line, item.input.BaseNameEdit, false);
        RunOptions options;
        // The report text is formed only when the folder gives the row a file.
        options.reportText = target.file.has_value();
        Outcome outcome = RunCalculation(Base, item.input, options);
        WriteReport(outcome, target);
        out << CsvRow(item.input.BaseNameEdit, outcome, Base, item.warnings, checks ? &item.input : nullptr);
        run.Done(item, outcome, state, err);
    };
    try {
        // The first callback gets the header's columns; it decides whether to check the given
        // design and writes the byte-order mark and header before any row.
        run.reader.Read({[&](const std::vector<const InputSpec*>& columns) {
                             checks = CsvCheckColumns(columns);
                             out << kCsvByteOrderMark << CsvHeader(checks);
                         },
                         take,
                         [&](const InputError& e) { PrintMessage(err, e); }});
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{run.Current()};
    }
    return run.Finish(state, err);
}

}  // namespace karvelo::cli
