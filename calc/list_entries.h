// The entries of the list an input chooses from (its catalogue row names it), by their text: "C30" for
// the concrete grade, "U形粘贴" for the wrap form. A text keeps its meaning
// when a list gains an entry; a position does not. A typed text is an entry
// when it is the entry's text once blanks at its ends are trimmed and its
// full-width forms folded (" Ｃ３５" is "C35"), in the window and in a beam
// file alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/input_catalogue.h"

namespace karvelo {

// `typed` as an entry's text is matched: full-width forms folded, the blanks
// at its ends (ideographic and no-break spaces among them) trimmed.
std::string EntryKey(std::string_view typed);

// The position of the entry that `text` names in the list (or radio group)
// that `input` chooses from; nullopt when it names none or there is no list.
std::optional<std::int32_t> EntryPosition(const InputSpec& input, std::string_view text);

// The text of the entry at `position`, empty when there is none there.
std::string_view EntryText(const InputSpec& input, std::int32_t position);

// The number of entries of `input`'s list, 0 when it has none.
std::int32_t EntryCount(const InputSpec& input);

// The entries of `input`'s list as "C15, C20, …", for a message.
std::string EntryTexts(const InputSpec& input);

}  // namespace karvelo
