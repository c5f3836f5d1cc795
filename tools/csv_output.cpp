#include "tools/csv_output.h"

#include <array>
#include <optional>

#include "calc/given_design.h"
#include "calc/number_text.h"
#include "calc/quantities.h"
#include "report/report_segments.h"
#include "tools/failure_message.h"

namespace karvelo::cli {

std::string CsvField(std::string_view text) {
    // A text cell that Excel would take for a formula ("=…", "+…", "-1层KL1",
    // "@…", or one starting with a tab or CR) gets an apostrophe in front, so
    // that Excel shows it as text and never evaluates it.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

namespace {

// The value columns between the result text and the error: report segments,
// printed as the report prints them.
const std::array<const ReportSegment*, 7> kValueColumns = {
    FindSegment("x"), FindSegment("Acf"), FindSegment("bcf"), FindSegment("Ld"),
    FindSegment("Vbrc"), FindSegment("Wscf"), FindSegment("Vbcf"),
};

// The result text and the value columns left empty.
const std::string kEmptyValues(kValueColumns.size(), ',');

// The check's columns: the symbols of its quantities, and the verdict.
std::string CheckHeader() {
    return "," + std::string(FindSymbol(formula::MugOfX.name)->symbol) + "," +
           std::string(FindSymbol(formula::MRatio.name)->symbol) + ",verdict";
}

// The check of the given design of `input`, or empty cells where it has none
// or the calculation did not finish.
std::string CheckCells(const Outcome& outcome, const TBaseRec& Base, const TBaseInput& input) {
    const std::optional<GivenCheck> given =
        outcome.Finished() ? CheckGivenDesign(Base, outcome.values.section.h0, input) : std::nullopt;
    if (!given) return ",,,";
    if (!given->check) return ",,," + CsvField(GivenVerdict(*given));
    return "," + FormatFixed(given->check->Mu, 2) + "," + FormatFixed(given->check->MRatio, 4) + "," +
           CsvField(GivenVerdict(*given));
}

}  // namespace

bool CsvCheckColumns(const std::vector<const InputSpec*>& inputColumns) {
    for (const InputSpec* column : inputColumns)
        for (const InputSpec& spec : kGivenDesignInputs)
            if (column->name == spec.name) return true;
    return false;
}

std::string CsvHeader(bool checkColumns) {
    std::string header = "BaseName,ResultText";
    for (const ReportSegment* column : kValueColumns) header += "," + std::string(column->quantity);
    return header + ",error,warnings" + (checkColumns ? CheckHeader() : "") + "\r\n";
}

namespace {

std::string WarningsField(const InputErrors& warnings) {
    std::string text;
    for (const InputError& w : warnings) text += (text.empty() ? "" : "; ") + w.message.english;
    return CsvField(text);
}

}  // namespace

std::string CsvRow(const std::string& identifier, const Outcome& outcome, const TBaseRec& Base,
                   const InputErrors& warnings, const TBaseInput* input) {
    const std::string end = "," + WarningsField(warnings) + (input ? CheckCells(outcome, Base, *input) : "") + "\r\n";
    std::string row = CsvField(identifier) + ",";
    const std::string error = outcome.error ? CsvField(MessageNamingInputs(*outcome.error).english) : "";
    if (!outcome.Finished()) return row + kEmptyValues + "," + error + end;
    // The report has printed these already, so none of them raises here.
    row += CsvField(outcome.values.flexure.ResultText);
    for (const ReportSegment* column : kValueColumns)
        row += "," + SegmentText(*column, Base, outcome.values.section.Ate, outcome.values.flexure.x);
    return row + "," + error + end;
}

std::string CsvUnusableRow(const std::string& identifier, const std::string& reason, bool checkColumns) {
    return CsvField(identifier) + "," + kEmptyValues + "," + CsvField("unusable input: " + reason) + "," +
           (checkColumns ? ",,," : "") + "\r\n";
}

}  // namespace karvelo::cli
