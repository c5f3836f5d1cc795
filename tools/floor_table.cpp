#include "tools/floor_table.h"

#include <variant>

#include "book/calc_run.h"
#include "book/summary.h"
#include "calc/flexure.h"
#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "report/report.h"
#include "tools/csv_output.h"
#include "tools/input_reader.h"
#include "tools/input_text.h"
#include "tools/message_language.h"
#include "tools/number_warnings.h"

namespace karvelo::cli {
namespace {

// The rows of one input read by karvelo-calc's reader in `mode`.
void ReadInto(Floor& floor, const std::string& path, OutputMode mode) {
    Options options;
    options.mode = mode;
    options.source = path;
    try {
        InputReader reader(options, [] {});
        reader.Read({nullptr,
                     [&](const InputItem& item) {
                         if (item.kind == InputItem::Kind::Reset) return;
                         FloorRow row;
                         row.source = path;
                         row.line = item.line;
                         if (item.kind == InputItem::Kind::Unusable) {
                             row.kind = FloorRow::Kind::Unusable;
                             row.identifier = item.identifier;
                             row.reason = item.error.message;
                         } else {
                             row.input = item.input;
                             row.warnings = item.warnings;
                         }
                         Calculate(row);
                         floor.rows.push_back(std::move(row));
                     },
                     [&](const InputError& e) {
                         floor.notes.push_back(e.line > 0 ? path + ": " + Describe(e) : Text(e.message));
                     }});
        if (mode == OutputMode::Csv && !reader.EncodingNoted()) floor.notes.push_back(Text(reader.EncodingNote()));
    } catch (const InputFailure& e) {
        floor.notes.push_back(e.what());
    }
}

// A cell of the input CSV for one input.
std::string InputCell(const TBaseInput& input, const InputSpec& spec) {
    if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) return CsvField(input.*(*text));
    if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) return std::to_string(input.*(*index));
    return input.*std::get<bool TBaseInput::*>(spec.member) ? "true" : "false";
}

}  // namespace

void Calculate(FloorRow& row) {
    FloorResult& r = row.result;
    r = {};
    if (row.kind == FloorRow::Kind::Unusable) {
        r.csv = CsvUnusableRow(row.identifier, row.reason.english);
        r.csvWithChecks = CsvUnusableRow(row.identifier, row.reason.english, true);
        return;
    }
    // As karvelo-calc --csv: a fresh record, no report text, no report file.
    TBaseRec Base;
    ReportTarget target;
    target.keepText = false;
    RunOptions options;
    options.reportText = false;
    Outcome outcome = RunCalculation(Base, row.input, options);
    WriteReport(outcome, target);
    r.csv = CsvRow(row.input.BaseNameEdit, outcome, Base, row.warnings);
    r.csvWithChecks = CsvRow(row.input.BaseNameEdit, outcome, Base, row.warnings, &row.input);
    // The book's conclusion, on a fresh record as well.
    TBaseRec fresh;
    const book::BookCalc calc = book::RunForBook(fresh, row.input);
    r.summary = book::SummaryRow(calc);
    // Tinted as the row reads: by the verdict on the design it shows (the
    // scheme, or the given design), not by the checks of the layer count typed.
    const std::string& verdict = r.summary[kVerdict];
    r.stopped = verdict == book::kVerdictStopped;
    r.failed = !r.stopped && (verdict == book::kVerdictNotMet || r.summary[kFailedChecks] != book::kNothingToGive);
}

bool SetText(FloorRow& row, std::string_view key, std::string text) {
    if (row.kind != FloorRow::Kind::Beam) return false;
    for (const InputSpec& spec : kInputs) {
        const auto member = std::get_if<std::string TBaseInput::*>(&spec.member);
        if (spec.name != key || member == nullptr) continue;
        const auto first = text.find_first_not_of(" \t");
        text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
        // The column's warning, as the CSV reader words it (a beam file's
        // names the key instead).
        const std::string quoted = QuoteInput(spec.name) + ": ";
        const Said what = Say(Message::Column, {QuoteInput(spec.name)});
        std::erase_if(row.warnings,
                      [&](const InputError& w) { return w.message.english.find(quoted) != std::string::npos; });
        if (const auto read = ValueReadInPart(NumberTextOf(spec), text))
            row.warnings.push_back({row.line, NumberWarning(what, text, *read)});
        row.input.*(*member) = std::move(text);
        Calculate(row);
        return true;
    }
    return false;
}

Floor ReadFloorCsv(const std::string& path) {
    Floor floor;
    ReadInto(floor, path, OutputMode::Csv);
    return floor;
}

Floor ReadBeamFiles(const std::vector<std::string>& paths) {
    Floor floor;
    for (const std::string& path : paths) ReadInto(floor, path, OutputMode::Text);
    return floor;
}

std::string FloorInputCsv(const std::vector<FloorRow>& rows) {
    // The given design's columns only where some beam has one: a floor
    // without is written as before.
    bool given = false;
    for (const FloorRow& row : rows) given |= row.kind == FloorRow::Kind::Beam && HasGivenDesign(row.input);
    std::string out = kCsvByteOrderMark;
    for (const InputSpec& spec : kInputs) out += (&spec == kInputs.data() ? "" : ",") + std::string(spec.name);
    if (given)
        for (const InputSpec& spec : kGivenDesignInputs) out += "," + std::string(spec.name);
    out += "\r\n";
    for (const FloorRow& row : rows) {
        if (row.kind != FloorRow::Kind::Beam) continue;
        for (const InputSpec& spec : kInputs) out += (&spec == kInputs.data() ? "" : ",") + InputCell(row.input, spec);
        if (given)
            for (const InputSpec& spec : kGivenDesignInputs) out += "," + InputCell(row.input, spec);
        out += "\r\n";
    }
    return out;
}

std::string FloorResultCsv(const std::vector<FloorRow>& rows) {
    // With the check's columns where the floor's input CSV has the given design's.
    bool given = false;
    for (const FloorRow& row : rows) given |= row.kind == FloorRow::Kind::Beam && HasGivenDesign(row.input);
    std::string out = std::string(kCsvByteOrderMark) + CsvHeader(given);
    for (const FloorRow& row : rows) out += given ? row.result.csvWithChecks : row.result.csv;
    return out;
}

}  // namespace karvelo::cli
