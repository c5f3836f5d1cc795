/*
 * Turns CSV text into beams, one row at a time. ReadCsvBeams has SplitCsv cut the text into
 * records and hands each to a CsvBeamReader: its first Take turns the header into column specs,
 * and each later Take fills a TBaseInput cell by cell through Assign, with notes and number
 * warnings alongside. Errors go into three lists (split, header, rows) and are merged in that
 * order at the end. Rows are only looked at while the split and the header are free of errors.
 */
#include "tools/csv_input.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "calc/input_catalogue.h"
#include "tools/input_text.h"
#include "tools/list_entries.h"
#include "tools/number_warnings.h"

namespace karvelo::cli {
namespace {

// from_chars takes no leading '+', so one '+' is removed here and "+-3" is refused; "-3", empty
// text, trailing characters and values outside int32 give nullopt.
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
    // Setting bit 0x20 lowercases ASCII letters, so "TRUE" and "True" both match; the digit forms
    // are compared on the original text.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(c | 0x20); });
    if (lower == "true" || s == "1") return true;
    if (lower == "false" || s == "0") return false;
    return std::nullopt;
}

// Sets one member from a cell, or returns what is wrong with it.
std::optional<Said> Assign(TBaseInput& input, const InputSpec& field, std::string& cell, bool& positionGiven) {
    auto column = [&] { return Say(Message::Column, {QuoteInput(field.name)}); };
    if (auto text = std::get_if<std::string TBaseInput::*>(&field.member)) {
        // The cell is moved out; Take relies on this when it picks the row's identifier after a
        // failure.
        input.*(*text) = std::move(cell);
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field.member)) {
        // An entry's text first: the fibre masses are shown as numbers ("200").
        if (auto position = EntryPosition(field, cell)) {
            input.*(*index) = *position;
            return std::nullopt;
        }
        // Only when no entry's text matches is the cell read as a position; positionGiven lets
        // Take add a note for it.
        auto v = ParseIndex(cell);
        if (!v)
            return column() + Say(Message::NeitherEntryNorPosition, {QuoteInput(cell), EntryTexts(field)});
        input.*(*index) = *v;
        positionGiven = true;
    } else {
        auto v = ParseFlag(cell);
        if (!v) return column() + Say(Message::NotTrueOrFalse, {QuoteInput(cell)});
        input.*std::get<bool TBaseInput::*>(field.member) = *v;
    }
    return std::nullopt;
}

// One field gives OneField, and three give Fields with "3".
Said Count(std::size_t fields) { return fields == 1 ? Say(Message::OneField) : Say(Message::Fields, {std::to_string(fields)}); }

}  // namespace

std::vector<CsvBeam> ReadCsvBeams(std::string_view text, InputErrors& errors) {
    std::vector<CsvBeam> beams;
    // When the whole file is unusable, the beams already handed over are dropped.
    if (!ReadCsvBeams(text, errors, [&](CsvBeam&& beam) { beams.push_back(std::move(beam)); })) beams.clear();
    return beams;
}

CsvBeamReader::Read CsvBeamReader::Take(CsvRecord&& record, CsvBeam& beam, InputErrors& errors,
                                         std::string& identifier) {
    if (!headerRead_) {
        headerRead_ = true;
        // width_ counts the header's cells before its trailing empty ones are trimmed, and at
        // least one name is always kept: for "a,b,,," width_ is 5 and names_ holds a and b.
        width_ = record.fields.size();
        names_ = std::move(record.fields);
        while (names_.size() > 1 && names_.back().empty()) names_.pop_back();
        for (const std::string& name : names_) {
            const InputSpec* field = FindCalculationInput(name);
            if (field == nullptr)
                errors.push_back({record.line, Say(Message::UnknownColumn, {QuoteInput(name)})});
            else if (std::find(columns_.begin(), columns_.end(), field) != columns_.end())
                errors.push_back({record.line, Say(Message::ColumnTwice, {QuoteInput(name)})});
            // With BaseNameEdit named twice, the later column becomes the identifier, and the
            // ColumnTwice error is reported as well.
            if (field != nullptr && field->name == "BaseNameEdit") identifierColumn_ = columns_.size();
            // An unknown name still takes a slot (nullptr), so columns_ and numbers_ stay aligned
            // with the cells.
            columns_.push_back(field);
            numbers_.push_back(field != nullptr ? NumberTextOf(*field) : NumberText::None);
        }
        return Read::Header;
    }
    beam.line = record.line;
    beam.warnings.clear();
    auto rowIdentifier = [&] {
        identifier = identifierColumn_ < record.fields.size() ? record.fields[identifierColumn_] : "";
    };
    // A quoted field marks the row as data, so a row of "" is not skipped.
    if (!record.quoted &&
        std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return f.empty(); }))
        return Read::Skipped;
    // Cells beyond the named columns, up to the header's width, are Excel's
    // empty ones.
    while (record.fields.size() > columns_.size() && record.fields.size() <= width_ && record.fields.back().empty())
        record.fields.pop_back();
    // The comparison is made after trimming, so a repeated header with Excel's trailing empty
    // cells is still recognised.
    if (record.fields == names_) {
        errors.push_back({record.line, Say(Message::HeaderAgain)});
        return Read::Skipped;
    }
    if (record.fields.size() != columns_.size()) {
        rowIdentifier();
        errors.push_back({record.line, Say(Message::RowWidth, {Count(record.fields.size()), Count(columns_.size())})});
        return Read::Unusable;
    }
    beam.notes.clear();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        bool positionGiven = false;
        if (auto problem = Assign(beam.input, *columns_[c], record.fields[c], positionGiven)) {
            // Cells after c are still unmoved, so the identifier is read from the record; one
            // before c has already been moved into BaseNameEdit. The "none" value is larger than
            // any c, and rowIdentifier then gives "".
            if (identifierColumn_ > c) rowIdentifier();
            else identifier = identifierColumn_ < c ? beam.input.BaseNameEdit : "";
            errors.push_back({record.line, *problem});
            return Read::Unusable;
        }
        if (positionGiven) {
            // The note names the position just stored, not the cell text.
            const auto index = std::get<std::int32_t TBaseInput::*>(columns_[c]->member);
            beam.notes.push_back(
                {record.line, PositionNote(Say(Message::Column, {QuoteInput(columns_[c]->name)}), *columns_[c], beam.input.*index)});
        }
        if (numbers_[c] != NumberText::None) {
            std::string& text = beam.input.*std::get<std::string TBaseInput::*>(columns_[c]->member);
            // "35,5" in a real column becomes "35.5", but only after DecimalComma(true), with a
            // note quoting the original text.
            if (decimalComma_ && numbers_[c] == NumberText::Real && DecimalCommaNumber(text)) {
                const std::string given = text;
                text[text.find(',')] = '.';
                beam.notes.push_back({record.line, Say(Message::DecimalComma, {Say(Message::Column, {QuoteInput(columns_[c]->name)}),
                                                                                  QuoteInput(given), text})});
            }
            if (PlainlyWhole(text, numbers_[c] == NumberText::Integer)) continue;
            // A text read only in part gives a warning; the row is still a usable beam.
            if (auto read = ValueReadInPart(numbers_[c], text))
                beam.warnings.push_back(
                    {record.line, NumberWarning(Say(Message::Column, {QuoteInput(columns_[c]->name)}), text, *read)});
        }
    }
    return Read::Beam;
}

namespace {

// "35,5", "-0,25": digits, one comma, digits, a sign in front.
bool DecimalCommaNumberText(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    const std::size_t comma = text.find(',');
    // The comma must have digits on both sides, so "35," and ",5" are refused, and "1,2,3" fails
    // because its second part holds a comma.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size()) return false;
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(text.substr(0, comma)) && digits(text.substr(comma + 1));
}

}  // namespace

bool DecimalCommaNumber(std::string_view text) { return DecimalCommaNumberText(text); }

bool ReadCsvBeams(std::string_view text, InputErrors& errors, const std::function<void(CsvBeam&&)>& take) {
    // Each record becomes a beam as soon as it is split, so that the cells of
    // the whole file are never held at once. The errors keep their order:
    // those of the split, then the header's, then the rows'.
    InputErrors splitErrors, headerErrors, rowErrors;
    CsvBeamReader reader;
    SplitCsv(text, splitErrors, [&](CsvRecord&& record) {
        // SplitCsv keeps splitting after an error so that all split errors are collected, but no
        // further row reaches take.
        if (reader.HeaderRead() && (!headerErrors.empty() || !splitErrors.empty())) return;  // no row is looked at then
        CsvBeam beam;
        InputErrors& into = reader.HeaderRead() ? rowErrors : headerErrors;
        std::string identifier;
        InputErrors got;
        const CsvBeamReader::Read read = reader.Take(std::move(record), beam, got, identifier);
        // The HeaderAgain note is thrown away with a skipped row and never becomes an error.
        if (read == CsvBeamReader::Read::Skipped) return;  // its note is no error
        into.insert(into.end(), got.begin(), got.end());
        if (read == CsvBeamReader::Read::Beam) take(std::move(beam));
    });
    errors.insert(errors.end(), splitErrors.begin(), splitErrors.end());
    if (!reader.HeaderRead()) {
        if (errors.empty()) errors.push_back({1, Say(Message::NoHeaderRow)});
        return false;
    }
    errors.insert(errors.end(), headerErrors.begin(), headerErrors.end());
    if (!errors.empty()) return false;
    // Row errors are reported but leave the file usable, so true is returned.
    errors.insert(errors.end(), rowErrors.begin(), rowErrors.end());
    return true;
}

}  // namespace karvelo::cli
