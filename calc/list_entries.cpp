/*
 * Matches typed text to a list's entries through EntryKey; the position lookup, the entry text at
 * a position, the count and the message text all read the input's entries.
 */
#include "calc/list_entries.h"

#include "calc/number_text.h"

namespace karvelo {

std::string EntryKey(std::string_view typed) {
    const std::string folded = FoldWidth(typed);
    const auto first = folded.find_first_not_of(' ');
    // Blanks only, or an empty text, yield an empty key.
    if (first == std::string::npos) return {};
    // Trimming follows folding, so ideographic and no-break spaces at the ends go too.
    return folded.substr(first, folded.find_last_not_of(' ') - first + 1);
}

std::optional<std::int32_t> EntryPosition(const InputSpec& input, std::string_view text) {
    const std::int32_t position = input.entries.PositionOf(EntryKey(text));
    // A negative position from PositionOf means no entry has this key.
    if (position < 0) return std::nullopt;
    return position;
}

std::string_view EntryText(const InputSpec& input, std::int32_t position) { return input.entries.Shown(position); }

std::int32_t EntryCount(const InputSpec& input) { return input.entries.count; }

std::string EntryTexts(const InputSpec& input) {
    std::string texts;
    for (std::int32_t p = 0; p < input.entries.count; ++p) texts += (p ? ", " : "") + std::string(input.entries.Shown(p));
    return texts;
}

}  // namespace karvelo
