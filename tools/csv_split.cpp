// RFC 4180 records: fields separated by "," (or the tab or ";" that the
// header shows), records by CR LF, LF or a CR alone; a field in double quotes
// may hold the separator, line breaks and "" for a quote. Blanks (spaces, and
// tabs where the tab does not separate) around a field are not part of it,
// whether it is quoted or not; inside the quotes they are.
#include "tools/csv_input.h"

namespace karvelo::cli {
namespace {

bool Blank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }
bool LineEnd(char c) { return c == '\n' || c == '\r'; }

// Steps over the line end at `i` (CR LF, LF or CR), counting it.
void SkipLineEnd(std::string_view text, std::size_t& i, long& line) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
}

}  // namespace

std::vector<CsvRecord> SplitCsv(std::string_view text, InputErrors& errors) {
    std::vector<CsvRecord> records;
    SplitCsv(text, errors, [&](CsvRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

void SplitCsv(std::string_view text, InputErrors& errors, const std::function<void(CsvRecord&&)>& take,
              long firstLine, char separator) {
    std::size_t width = 0;  // fields of the last record, to reserve room for the next
    long line = firstLine;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record{line, {}};
        record.fields.reserve(width);
        std::string field;
        bool bad = false;
        bool quoted = false;  // a quoted empty field ("") is a value, not a blank line
        for (;;) {  // one field per turn
            field.clear();
            while (i < text.size() && Blank(text[i], separator)) ++i;
            if (i < text.size() && text[i] == '"') {
                quoted = true;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const std::size_t quote = text.find('"', i);
                    const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
                    for (std::size_t k = i; k < stop; ++k)  // line breaks inside the field
                        if (text[k] == '\n' || (text[k] == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n'))) ++line;
                    field.append(text, i, stop - i);
                    i = stop;
                    if (i == text.size()) break;
                    ++i;
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        closed = true;
                        break;
                    }
                }
                if (!closed) {
                    errors.push_back({record.line, Say(Message::QuotedNotClosed)});
                    return;
                }
                while (i < text.size() && Blank(text[i], separator)) ++i;
                if (i < text.size() && text[i] != separator && !LineEnd(text[i]) && !bad) {
                    errors.push_back({line, Say(Message::TextAfterQuote)});
                    bad = true;
                }
            }
            std::size_t end = i;
            while (end < text.size() && text[end] != separator && !LineEnd(text[end])) ++end;
            std::size_t last = end;
            while (last > i && Blank(text[last - 1], separator)) --last;
            field.append(text, i, last - i);
            i = end;
            record.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size()) SkipLineEnd(text, i, line);
        bool blank = record.fields.size() == 1 && record.fields[0].empty() && !quoted;
        if (!bad && !blank) {
            width = record.fields.size();
            record.quoted = quoted;
            take(std::move(record));
        }
    }
}

bool CsvRecordGoesOn(std::string_view line, bool inQuotes, char separator) {
    std::size_t i = 0;
    if (!inQuotes && line.find('"') == std::string_view::npos) return false;
    // The quoting state at the end of the line: a quote opens a field only
    // where the field starts (blanks aside); inside, "" is a quote.
    enum { FieldStart, Unquoted, Quoted } state = inQuotes ? Quoted : FieldStart;
    while (i < line.size()) {
        const char c = line[i++];
        switch (state) {
            case FieldStart:
                if (c == '"') state = Quoted;
                else if (c != separator && !Blank(c, separator)) state = Unquoted;
                break;
            case Unquoted:
                if (c == separator) state = FieldStart;
                break;
            case Quoted:
                if (c == '"') {
                    if (i < line.size() && line[i] == '"') ++i;
                    else state = Unquoted;  // closed; what follows up to "," is the splitter's to judge
                }
                break;
        }
    }
    return state == Quoted;
}

}  // namespace karvelo::cli

namespace karvelo::cli {

char CsvSeparatorOf(std::string_view header) {
    std::size_t commas = 0, tabs = 0, semicolons = 0;
    bool quoted = false;
    for (char c : header) {
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == ',') ++commas;
        else if (c == '\t') ++tabs;
        else if (c == ';') ++semicolons;
    }
    if (tabs > commas && tabs >= semicolons) return '\t';
    if (semicolons > commas && semicolons > tabs) return ';';
    return ',';
}

}  // namespace karvelo::cli
