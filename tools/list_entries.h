// The list entries of karvelo-calc's input: by their text or their position
// (calc/list_entries.h), and the note --verbose gives on a position.
#pragma once

#include <cstdint>
#include <string>

#include "calc/list_entries.h"
#include "messages/said.h"

namespace karvelo::cli {

using karvelo::EntryPosition;
using karvelo::EntryText;
using karvelo::EntryTexts;

// "note: key "CStr": position 4 is "C30"; …": what --verbose says of a
// position given as a number.
Said PositionNote(const Said& what, const InputSpec& input, std::int32_t position);

}  // namespace karvelo::cli
