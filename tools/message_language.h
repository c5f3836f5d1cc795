// The language of karvelo-calc's messages, chosen once at start from the
// user's (messages/language.h); English until then, and for the output
// files always.
#pragma once

#include <string>

#include "messages/language.h"
#include "messages/said.h"

namespace karvelo::cli {

using karvelo::MessageLanguage;
using karvelo::SetMessageLanguage;

// `said` in the language of the messages.
inline const std::string& Text(const Said& said) { return said.In(MessageLanguage()); }

}  // namespace karvelo::cli
