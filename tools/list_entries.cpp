/*
 * Builds the --verbose note on a list position: the entry text the position names, or that it
 * names no entry.
 */
#include "tools/list_entries.h"

namespace karvelo::cli {

Said PositionNote(const Said& what, const InputSpec& input, std::int32_t position) {
    const std::string_view text = EntryText(input, position);
    if (text.empty()) return Say(Message::PositionNoEntry, {what, std::to_string(position)});
    return Say(Message::PositionIsEntry, {what, std::to_string(position), std::string(text)});
}

}  // namespace karvelo::cli
