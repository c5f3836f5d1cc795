/*
 * Keeps the message language in one file-scope variable, English until SetMessageLanguage changes
 * it. UserLanguage works out the user's language afresh each time it is called; it does not set
 * the chosen language itself.
 */
#include "messages/language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace karvelo {
namespace {
Language chosen = Language::English;
}  // namespace

void SetMessageLanguage(Language language) { chosen = language; }
Language MessageLanguage() { return chosen; }

Language LanguageOfLocale(std::string_view locale) {
    return locale.starts_with("zh") ? Language::Chinese : Language::English;
}

Language UserLanguage() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? Language::Chinese : Language::English;
#else
    // The first variable that is set and not empty decides, even when it names a locale that is
    // not Chinese: LC_ALL=C with LANG=zh_CN.UTF-8 gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return LanguageOfLocale(value);
    return Language::English;
#endif
}

}  // namespace karvelo
