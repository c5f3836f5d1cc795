#include "tools/input_reader.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/input_catalogue.h"
#include "tools/json_input.h"

namespace karvelo::cli {
namespace {

// An object over several lines may hold this many bytes at most: a beam's
// inputs pretty-printed take some 1 500.
constexpr std::size_t kMaxObjectBytes = std::size_t{64} << 10;

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? std::string_view() : s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

Said Bytes(std::size_t n) { return n == 1 ? Say(Message::OneByte) : Say(Message::Bytes, {std::to_string(n)}); }

// What makes a beam's texts unusable whatever the format: a NUL anywhere
// (CSV's raw byte as JSON's \u0000), a control character (C0, C1, a direction
// control or a line separator) in the identifier,
// which heads the report and names its files.
std::optional<Said> TextFault(const TBaseInput& input) {
    for (const InputSpec& spec : kCalculationInputs) {
        const auto text = std::get_if<std::string TBaseInput::*>(&spec.member);
        if (text == nullptr) continue;
        const std::string& value = input.*(*text);
        if (value.find('\0') != std::string::npos) return Say(Message::HoldsNul, {std::string(spec.name)});
        if (spec.kind != InputKind::Text) continue;
        for (char c : value)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return Say(Message::HoldsControl, {std::string(spec.name), QuoteInput(std::string(1, c))});
        if (const auto cp = FirstFormatControl(value)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(*cp));
            return Say(Message::HoldsControl, {std::string(spec.name), std::string(hex)});
        }
    }
    return std::nullopt;
}

}  // namespace

InputReader::InputReader(const Options& options, std::function<void()> beforeWaiting)
    : csv_(options.mode == OutputMode::Csv),
      strict_(options.strict),
      verbose_(options.verbose),
      source_(options.source, csv_ ? InputSource::Ends::Any : InputSource::Ends::Lf) {
    source_.BeforeWaiting(std::move(beforeWaiting));
}

void InputReader::Read(const Handlers& handlers) {
    if (csv_)
        ReadCsv(handlers);
    else
        ReadJsonLines(handlers);
}

Said InputReader::EncodingNote() const {
    const Said encoding = *source_.Utf16()             ? Say(Message::WithByteOrderMark, {source_.Utf16()})
                          : csv_                       ? decoder_.Describe(source_.HadByteOrderMark())
                          : source_.HadByteOrderMark() ? Say(Message::WithByteOrderMark, {"UTF-8"})
                                                       : Said("UTF-8");
    return Say(Message::ReadAs, {source_.Name(), encoding});
}

void InputReader::Hand(const Handlers& handlers, InputItem& item) {
    if (item.kind == InputItem::Kind::Beam)
        if (auto fault = TextFault(item.input)) {
            item.kind = InputItem::Kind::Unusable;
            item.error = {item.line, *fault};
            item.identifier = item.input.BaseNameEdit;
        }
    if (item.kind == InputItem::Kind::Beam && strict_ && !item.warnings.empty()) {
        item.kind = InputItem::Kind::Unusable;
        item.error = {item.line, Say(Message::Strict, {item.warnings.front().message})};
        item.identifier = item.input.BaseNameEdit;
    }
    if (item.kind == InputItem::Kind::Unusable) unusable_ = true;
    if (verbose_ && item.kind == InputItem::Kind::Beam)
        for (const InputError& note : item.notes) handlers.message(note);
    handlers.item(item);
}

void InputReader::Overlong(const Handlers& handlers, long line, std::size_t length) {
    InputItem item;
    item.kind = InputItem::Kind::Unusable;
    item.line = line;
    item.error = {line, Say(Message::LineTooLong, {Bytes(length), Bytes(kMaxLineBytes)})};
    Hand(handlers, item);
}

void InputReader::ReadJsonLines(const Handlers& handlers) {
    // A line "{" alone opens an object over several lines, as a pretty-printed
    // beam file holds it: the lines after it are gathered, unread, up to one
    // that begins with "}", and then read as one object (so each line is read
    // once); at most kMaxQuotedLines lines and kMaxObjectBytes bytes. If it
    // never closes, the line "{" is unusable and the lines after it are read
    // anew.
    struct Line {
        long number;
        std::string text;
        std::size_t overlong;  // the length of a line too long to be held, or 0
    };
    std::deque<Line> again;  // lines to be read anew, in order
    std::vector<Line> open;  // the lines of an object not yet closed
    std::string joined;
    InputError openError;    // what the first of them says alone

    auto hand = [&](long number, LineRead read, JsonStep& step, InputError& error) {
        InputItem item;
        item.line = number;
        if (read == LineRead::Step) {
            item.kind = step.reset ? InputItem::Kind::Reset : InputItem::Kind::Beam;
            item.input = std::move(step.input);
            item.warnings = std::move(step.warnings);
            item.notes = std::move(step.notes);
        } else {
            item.kind = InputItem::Kind::Unusable;
            item.error = std::move(error);
            item.named = step.named;  // an object still names the outputs its line had
            item.identifier = step.input.BaseNameEdit;
        }
        Hand(handlers, item);
    };
    // The open object given up: its first line unusable, the others read anew.
    auto giveUp = [&] {
        JsonStep none;
        hand(open.front().number, LineRead::Unusable, none, openError);
        for (auto line = open.rbegin(); line + 1 != open.rend(); ++line) again.push_front(std::move(*line));
        open.clear();
    };
    auto next = [&](Line& line) {
        if (!again.empty()) {
            line = std::move(again.front());
            again.pop_front();
            return true;
        }
        if (!source_.NextLine(line.text)) return false;
        line.number = source_.LineNumber();
        line.overlong = source_.Overlong();
        if (!encodingNoted_ && *source_.Utf16()) {
            encodingNoted_ = true;
            handlers.message({0, EncodingNote()});
        }
        return true;
    };
    Line line;
    while (true) {
        if (!next(line)) {
            if (open.empty()) break;
            giveUp();
            continue;
        }
        if (line.overlong) {
            if (!open.empty()) {
                again.push_front(std::move(line));
                giveUp();
                continue;
            }
            Overlong(handlers, line.number, line.overlong);
            continue;
        }
        JsonStep step;
        InputError error;
        if (!open.empty()) {
            if (open.size() >= static_cast<std::size_t>(kMaxQuotedLines) ||
                joined.size() + 1 + line.text.size() > kMaxObjectBytes) {
                again.push_front(std::move(line));
                giveUp();
                continue;
            }
            joined += '\n';
            joined += line.text;
            const bool closing = Trimmed(line.text).starts_with('}');
            open.push_back(std::move(line));
            if (!closing) continue;
            const LineRead read = ReadJsonLine(open.front().number, joined, step, error);
            if (read == LineRead::Incomplete) continue;  // a "}" of a value inside it
            hand(open.front().number, read, step, error);
            open.clear();
            continue;
        }
        switch (const LineRead read = ReadJsonLine(line.number, line.text, step, error)) {
            case LineRead::Blank: continue;
            case LineRead::Incomplete:
                if (Trimmed(line.text) == "{") {
                    openError = std::move(error);
                    joined = line.text;
                    open.push_back(std::move(line));
                    continue;
                }
                [[fallthrough]];
            default: hand(line.number, read, step, error);
        }
    }
}

void InputReader::ReadCsv(const Handlers& handlers) {
    CsvBeamReader reader;
    char separator = ',';
    bool separatorKnown = false;
    bool stop = false;  // the file as a whole is unusable from here on
    auto fatal = [&](const InputError& error) {
        handlers.message(error);
        unusable_ = stop = true;
    };
    auto unusable = [&](const InputError& error, std::string identifier) {
        if (!reader.HeaderRead()) return fatal(error);  // nothing can be read without the header
        InputItem item;
        item.kind = InputItem::Kind::Unusable;
        item.line = error.line;
        item.error = error;
        item.identifier = std::move(identifier);
        Hand(handlers, item);
    };
    CsvBeam beam;  // one for the run: a row sets its columns, the others keep
                   // their start values
    auto takeRecord = [&](CsvRecord&& record) {
        if (stop) return;
        InputErrors errors;
        std::string identifier;
        switch (reader.Take(std::move(record), beam, errors, identifier)) {
            case CsvBeamReader::Read::Header:
                if (!errors.empty()) {
                    for (const InputError& e : errors) handlers.message(e);
                    unusable_ = stop = true;
                } else if (handlers.header) {
                    handlers.header(reader.Columns());
                }
                return;
            case CsvBeamReader::Read::Unusable: return unusable(errors.front(), std::move(identifier));
            case CsvBeamReader::Read::Skipped:
                for (const InputError& e : errors) handlers.message(e);
                return;
            case CsvBeamReader::Read::Beam: break;
        }
        InputItem item;
        item.line = beam.line;
        item.input = beam.input;
        item.warnings = beam.warnings;
        item.notes = beam.notes;
        Hand(handlers, item);
    };
    // One record (a line, or more where a quoted field holds line breaks),
    // decoded to UTF-8, split and calculated.
    auto takeText = [&](std::string_view text, long first) {
        InputError error;
        bool noEncoding = false;
        const bool undecided = decoder_.Chosen() == CsvTextDecoder::Encoding::Undecided;
        const std::optional<std::string_view> decoded =
            decoder_.Decode(text, first, source_.Ahead(), error, noEncoding);
        if (undecided && decoder_.Chosen() == CsvTextDecoder::Encoding::Gb18030 && !encodingNoted_) {
            encodingNoted_ = true;
            handlers.message({0, EncodingNote()});
        }
        if (!decoded) return noEncoding ? fatal(error) : unusable(error, "");
        InputErrors errors;
        SplitCsv(*decoded, errors, takeRecord, first, separator);
        if (!errors.empty()) unusable(errors.front(), "");
    };

    struct Line {
        long number;
        std::string text, ending;
    };
    std::deque<Line> replay;   // lines to read again after a quoted field that did not close
    std::vector<Line> record;  // the lines of a record inside quotes
    std::size_t recordBytes = 0;
    bool inQuotes = false;
    // The record's first line is unusable; its other lines are read again.
    auto abandon = [&](const Said& why) {
        const long first = record.front().number;
        for (std::size_t k = record.size(); k-- > 1;) replay.push_front(std::move(record[k]));
        record.clear();
        recordBytes = 0;
        inQuotes = false;
        unusable({first, why}, "");
    };
    Line next;
    bool fromSource = false;
    auto nextLine = [&] {
        fromSource = replay.empty();
        if (!fromSource) {
            next = std::move(replay.front());
            replay.pop_front();
            return true;
        }
        if (!source_.NextLine(next.text, &next.ending)) return false;
        next.number = source_.LineNumber();
        return true;
    };
    for (;;) {
        while (!stop && nextLine()) {
            if (next.number == 1) {
                if (source_.HadByteOrderMark()) decoder_.KnownUtf8();  // UTF-8, or UTF-16 read as UTF-8
                if (*source_.Utf16() && !encodingNoted_) {
                    encodingNoted_ = true;
                    handlers.message({0, EncodingNote()});
                }
            }
            if (fromSource && source_.Overlong()) {
                if (!record.empty()) abandon(Say(Message::QuotedIntoLongLine));
                if (!reader.HeaderRead()) return fatal({next.number, Say(Message::HeaderTooLong)});
                Overlong(handlers, next.number, source_.Overlong());
                continue;
            }
            if (!separatorKnown && next.text.find_first_not_of(" \t") != std::string::npos) {
                // Excel's "sep=X" first line names the separator; it is no row
                if (const std::string_view line = next.text;
                    line.size() == 5 && line.starts_with("sep=") && line[4] != '"') {
                    separator = line[4];
                    separatorKnown = true;
                    reader.DecimalComma(separator == ';');
                    if (verbose_)
                        handlers.message({next.number, Say(Message::SeparatedBy, {"\"" + std::string(line) + "\"",
                                                                                   QuoteInput(std::string(1, separator))})});
                    continue;
                }
                separator = CsvSeparatorOf(next.text);
                separatorKnown = true;
                reader.DecimalComma(separator == ';');
            }
            inQuotes = CsvRecordGoesOn(next.text, inQuotes, separator);
            if (record.empty() && !inQuotes) {  // the common case: a record of one line
                takeText(next.text, next.number);
                continue;
            }
            recordBytes += next.text.size() + next.ending.size();
            record.push_back(std::move(next));
            if (inQuotes) {
                if (static_cast<long>(record.size()) > kMaxQuotedLines || recordBytes > kMaxLineBytes)
                    abandon(Say(Message::QuotedNotClosedWithin, {std::to_string(kMaxQuotedLines), Bytes(kMaxLineBytes)}));
                continue;
            }
            std::string text;
            text.reserve(recordBytes);
            for (const Line& l : record) text += l.text + l.ending;
            const long first = record.front().number;
            record.clear();
            recordBytes = 0;
            takeText(text, first);
        }
        if (stop || record.empty()) break;
        // The input ended inside quotes: the lines after the opening one are read again.
        abandon(Say(Message::QuotedNotClosedAtEnd));
    }
    if (!stop && !reader.HeaderRead()) fatal({1, Say(Message::NoHeaderRow)});
}

}  // namespace karvelo::cli
