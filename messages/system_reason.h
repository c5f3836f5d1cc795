// The reason behind a failed system call, as the C library words it for an
// error number, in the given language.
#pragma once

#include <string>

#include "messages/language.h"

namespace karvelo {

// English: the C library's own text. Chinese: the C library's text in Chinese
// whatever the locale the program runs in, or, where the system has none, a
// Chinese text of the commonest reasons; on Windows the C library's text.
std::string SystemReason(int systemError, Language language);

}  // namespace karvelo
