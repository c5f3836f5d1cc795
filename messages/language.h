// The language the programs speak to their user: the window always in
// Chinese, karvelo-calc in the user's own when it is Chinese and in English
// otherwise.
#pragma once

#include <string_view>

namespace karvelo {

enum class Language { English, Chinese };

// The language of a locale name as the environment gives it ("zh_CN.UTF-8",
// "zh_TW", "zh" are Chinese; "C.UTF-8", "en_GB", "" are English).
Language LanguageOfLocale(std::string_view locale);

// The user's language, decided once at start: on Windows the user's display
// language; elsewhere the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty, the order in which the C library looks for the language of
// its messages.
Language UserLanguage();

// The language the messages are given in, chosen once at start
// (karvelo-calc: the user's; the window: Chinese); English until then. Output
// files take the English whatever it is.
void SetMessageLanguage(Language language);
Language MessageLanguage();

}  // namespace karvelo
