#include "tools/csv_input.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "tools/input_fields.h"

namespace karvelo::cli {
namespace {

std::optional<std::int32_t> ParseIndex(std::string_view s) {
    std::int32_t v = 0;
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s[0] == '-') return std::nullopt;  // one sign only
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<bool> ParseFlag(std::string_view s) {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
    if (lower == "true" || s == "1") return true;
    if (lower == "false" || s == "0") return false;
    return std::nullopt;
}

// Sets one member from a cell, or returns what is wrong with it.
std::optional<std::string> Assign(TBaseInput& input, const InputField& field, std::string& cell) {
    auto column = [&] { return "column \"" + std::string(field.name) + "\": "; };
    if (auto text = std::get_if<std::string TBaseInput::*>(&field.member)) {
        input.*(*text) = std::move(cell);
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field.member)) {
        auto v = ParseIndex(cell);
        if (!v) return column() + "\"" + cell + "\" is not a 32-bit integer selection index";
        input.*(*index) = *v;
    } else {
        auto v = ParseFlag(cell);
        if (!v) return column() + "\"" + cell + "\" is not true or false";
        input.*std::get<bool TBaseInput::*>(field.member) = *v;
    }
    return std::nullopt;
}

std::string Count(std::size_t fields) { return std::to_string(fields) + (fields == 1 ? " field" : " fields"); }

}  // namespace

std::vector<CsvBeam> ReadCsvBeams(std::string_view text, InputErrors& errors) {
    std::vector<CsvBeam> beams;
    if (!ReadCsvBeams(text, errors, [&](CsvBeam&& beam) { beams.push_back(std::move(beam)); })) beams.clear();
    return beams;
}

bool ReadCsvBeams(std::string_view text, InputErrors& errors, const std::function<void(CsvBeam&&)>& take) {
    // Each record becomes a beam as soon as it is split, so that the cells of
    // the whole file are never held at once. The errors keep their order:
    // those of the split, then the header's, then the rows'.
    InputErrors splitErrors, headerErrors, rowErrors;
    bool haveHeader = false;
    std::vector<const InputField*> columns;
    SplitCsv(text, splitErrors, [&](CsvRecord&& record) {
        if (!haveHeader) {
            haveHeader = true;
            for (std::size_t c = 0; c < record.fields.size(); ++c) {
                const std::string& name = record.fields[c];
                const InputField* field = FindInputField(name);
                if (field == nullptr)
                    headerErrors.push_back({record.line, "unknown column \"" + name + "\""});
                else if (std::find(columns.begin(), columns.end(), field) != columns.end())
                    headerErrors.push_back({record.line, "column \"" + name + "\" appears twice"});
                columns.push_back(field);
            }
            return;
        }
        if (!headerErrors.empty() || !splitErrors.empty()) return;  // no row is looked at then
        CsvRecord& row = record;
        if (row.fields.size() != columns.size()) {
            rowErrors.push_back({row.line, "the row has " + Count(row.fields.size()) + ", the header " +
                                               Count(columns.size())});
            return;
        }
        CsvBeam beam{row.line, {}};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (auto problem = Assign(beam.input, *columns[c], row.fields[c])) {
                rowErrors.push_back({row.line, *problem});
                return;
            }
        }
        take(std::move(beam));
    });
    errors.insert(errors.end(), splitErrors.begin(), splitErrors.end());
    if (!haveHeader) {
        if (errors.empty()) errors.push_back({1, "no header row"});
        return false;
    }
    errors.insert(errors.end(), headerErrors.begin(), headerErrors.end());
    if (!errors.empty()) return false;
    errors.insert(errors.end(), rowErrors.begin(), rowErrors.end());
    return true;
}

}  // namespace karvelo::cli
