#include "tools/list_entries.h"

namespace karvelo::cli {

std::string PositionNote(const std::string& what, const InputSpec& input, std::int32_t position) {
    const std::string_view text = EntryText(input, position);
    return "note: " + what + "position " + std::to_string(position) +
           (text.empty() ? " is no entry of the list"
                         : " is \"" + std::string(text) +
                               "\"; give the entry's text, which keeps its meaning "
                               "when the list gains an entry");
}

}  // namespace karvelo::cli
