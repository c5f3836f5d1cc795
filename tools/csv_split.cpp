// RFC 4180 records: fields separated by ",", records by CR LF or LF; a field
// in double quotes may hold ",", line breaks and "" for a quote.
#include "tools/csv_input.h"

namespace karvelo::cli {

std::vector<CsvRecord> SplitCsv(std::string_view text, InputErrors& errors) {
    std::vector<CsvRecord> records;
    SplitCsv(text, errors, [&](CsvRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

void SplitCsv(std::string_view text, InputErrors& errors, const std::function<void(CsvRecord&&)>& take) {
    std::size_t width = 0;  // fields of the last record, to reserve room for the next
    long line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record{line, {}};
        record.fields.reserve(width);
        std::string field;
        bool bad = false;
        bool quoted = false;  // a quoted empty field ("") is a value, not a blank line
        for (;;) {  // one field per turn
            field.clear();
            if (i < text.size() && text[i] == '"') {
                quoted = true;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        if (c == '\n') ++line;
                        field += c;
                    }
                }
                if (!closed) {
                    errors.push_back({record.line, "a quoted field is not closed"});
                    return;
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r' && !bad) {
                    errors.push_back({line, "text after the closing quote of a field"});
                    bad = true;
                }
            }
            std::size_t end = i;
            while (end < text.size() && text[end] != ',' && text[end] != '\n' &&
                   !(text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'))
                ++end;
            field.append(text, i, end - i);
            i = end;
            record.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i, ++line;
        bool blank = record.fields.size() == 1 && record.fields[0].empty() && !quoted;
        if (!bad && !blank) {
            width = record.fields.size();
            take(std::move(record));
        }
    }
}

}  // namespace karvelo::cli
