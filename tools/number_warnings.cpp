/*
 * Tells whether a field's number text was read only in part and, if so, gives the value read as
 * text and the warning that names it.
 */
#include "tools/number_warnings.h"

#include <charconv>

#include "calc/number_text.h"
#include "tools/input_text.h"

namespace karvelo::cli {
NumberText NumberTextOf(const InputSpec& field) {
    switch (field.kind) {
        case InputKind::Number: return NumberText::Real;
        case InputKind::Integer: return NumberText::Integer;
        default: return NumberText::None;
    }
}

std::optional<std::string> ValueReadInPart(NumberText kind, const std::string& text) {
    // Fields that hold no number, and plain digit texts, return nullopt at once; only the rest are
    // parsed.
    if (kind == NumberText::None || PlainlyWhole(text, kind == NumberText::Integer)) return std::nullopt;
    if (kind == NumberText::Integer) {
        const ParsedInteger n = ParseInteger(text);
        if (n.full) return std::nullopt;
        return std::to_string(n.value);
    }
    const ParsedNumber n = ParseNumber(text);
    if (n.full) return std::nullopt;
    char buf[32];
    // to_chars without a precision writes the shortest text that reads back to the same double, so
    // "1,200" read as 1 comes out as "1".
    const auto res = std::to_chars(buf, buf + sizeof buf, n.value);
    return std::string(buf, res.ptr);
}

Said NumberWarning(const Said& what, const std::string& text, const std::string& valueRead) {
    return Say(Message::NumberInPart, {what, QuoteInput(text), valueRead});
}

}  // namespace karvelo::cli
