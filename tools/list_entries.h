// The entries of the lists an input chooses from, by their text: "C30" for
// the concrete grade, "U形粘贴" for the wrap form. A text keeps its meaning
// when a list gains an entry; a position does not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/input_catalogue.h"

namespace karvelo::cli {

// The position of the entry shown as `text` in the list (or radio group)
// that `input` chooses from; nullopt when it has no such entry or no list.
std::optional<std::int32_t> EntryPosition(const InputSpec& input, std::string_view text);

// The text of the entry at `position`, empty when there is none there.
std::string_view EntryText(const InputSpec& input, std::int32_t position);

// The entries of `input`'s list as "C15, C20, …", for a message.
std::string EntryTexts(const InputSpec& input);

// "note: key "CStr": position 4 is "C30"; …": what --verbose says of a
// position given as a number.
std::string PositionNote(const std::string& what, const InputSpec& input, std::int32_t position);

}  // namespace karvelo::cli
