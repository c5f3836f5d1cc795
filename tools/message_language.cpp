/*
 * Keeps the message language in one file-local variable, English until SetMessageLanguage sets it.
 */
#include "tools/message_language.h"

namespace karvelo::cli {
namespace {
Language chosen = Language::English;
}  // namespace

void SetMessageLanguage(Language language) { chosen = language; }
Language MessageLanguage() { return chosen; }

}  // namespace karvelo::cli
