// karvelo-calc's readers of JSON Lines and CSV input, on the same bytes.
//
// Checks: nothing escapes the readers but their results; every step, beam and
// error names a line of the input, steps and beams in increasing order; and
// what they read comes back unchanged when written out again in the format
// (JSON: every member; CSV: the columns of the header, texts quoted) and read
// once more.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "tools/csv_input.h"
#include "calc/input_catalogue.h"
#include "tools/list_entries.h"
#include "tools/json_input.h"

using namespace karvelo;
using namespace karvelo::cli;
using karvelo::fuzz::Check;

namespace {

// JSON Lines end at LF; CSV lines also at a lone CR (Excel for Mac).
long LineCount(std::string_view text) {
    long lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + 1;
}

long CsvLineCount(std::string_view text) {
    long lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return lines;
}

void CheckLines(const InputErrors& errors, long lines, const char* reader) {
    for (const InputError& e : errors) Check(e.line >= 1 && e.line <= lines, reader, Describe(e));
}

std::string JsonLine(const TBaseInput& input) {
    nlohmann::json object = nlohmann::json::object();
    for (const InputSpec& f : kCalculationInputs) {
        const std::string name(f.name);
        std::visit([&](auto member) { object[name] = input.*member; }, f.member);
    }
    return object.dump();
}

std::string CsvCell(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// The beams as CSV again, with the columns of the header they were read with.
std::string CsvText(const std::vector<const InputSpec*>& columns, const std::vector<CsvBeam>& beams) {
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i) out += (i ? "," : "") + std::string(columns[i]->name);
    out += "\r\n";
    for (const CsvBeam& beam : beams) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) out += ',';
            std::visit(
                [&](auto member) {
                    const auto& v = beam.input.*member;
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) out += CsvCell(v);
                    else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
                    else if (const auto entry = EntryText(*columns[i], v); !entry.empty()) out += CsvCell(std::string(entry));
                    else out += std::to_string(v);
                },
                columns[i]->member);
        }
        out += "\r\n";
    }
    return out;
}

void FuzzJson(std::string_view text) {
    InputErrors errors;
    const std::vector<JsonStep> steps = ReadJsonLines(text, errors);
    const long lines = LineCount(text);
    CheckLines(errors, lines, "a JSON error names a line of the input");
    long last = 0;
    for (const JsonStep& step : steps) {
        Check(step.line > last && step.line <= lines, "JSON steps name increasing lines of the input");
        last = step.line;
        if (step.reset) continue;
        InputErrors again;
        const std::string line = JsonLine(step.input);
        const std::vector<JsonStep> back = ReadJsonLines(line, again);
        Check(again.empty() && back.size() == 1 && !back[0].reset && back[0].input == step.input,
              "a JSON input set written out reads back the same", line);
    }
}

void FuzzCsv(std::string_view text) {
    InputErrors errors;
    const std::vector<CsvBeam> beams = ReadCsvBeams(text, errors);
    const long lines = CsvLineCount(text);
    CheckLines(errors, lines, "a CSV error names a line of the input");
    long last = 1;  // the header
    for (const CsvBeam& beam : beams) {
        Check(beam.line > last && beam.line <= lines, "CSV beams name increasing lines after the header");
        last = beam.line;
    }
    if (beams.empty()) return;
    // Beams came out, so the header named known members only.
    InputErrors ignored;
    std::vector<const InputSpec*> columns;
    const std::vector<CsvRecord> records = SplitCsv(text, ignored);
    std::vector<std::string> names = records.front().fields;
    while (names.size() > 1 && names.back().empty()) names.pop_back();  // Excel's empty header cells
    for (const std::string& name : names) columns.push_back(FindCalculationInput(name));
    // A position whose digits are an entry's text ("200" of the fibre masses)
    // reads back as that entry: CSV cannot say it.
    for (const CsvBeam& beam : beams)
        for (const InputSpec* column : columns)
            if (auto index = std::get_if<std::int32_t TBaseInput::*>(&column->member))
                if (EntryText(*column, beam.input.*(*index)).empty() &&
                    EntryPosition(*column, std::to_string(beam.input.*(*index))))
                    return;
    InputErrors again;
    const std::string written = CsvText(columns, beams);
    const std::vector<CsvBeam> back = ReadCsvBeams(written, again);
    Check(again.empty() && back.size() == beams.size(), "CSV beams written out read back", written);
    for (std::size_t i = 0; i < beams.size(); ++i)
        Check(back[i].input == beams[i].input, "a CSV beam written out reads back the same", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzJson(text);
    FuzzCsv(text);
    return 0;
}
