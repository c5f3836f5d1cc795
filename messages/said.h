// A message as karvelo-calc says it, in English and in Chinese at once: the
// English goes into the output files (CSV, JSON, the book), which read the
// same whatever the user's language, and the user's language to standard
// error.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "messages/catalogue.h"
#include "messages/language.h"

namespace karvelo {

struct Said {
    std::string english, chinese;

    Said() = default;
    // A text the same in both languages: a name, a number, quoted input.
    Said(std::string same) : english(same), chinese(std::move(same)) {}
    Said(const char* same) : Said(std::string(same)) {}
    Said(std::string inEnglish, std::string inChinese)
        : english(std::move(inEnglish)), chinese(std::move(inChinese)) {}

    const std::string& In(Language language) const { return language == Language::Chinese ? chinese : english; }
    bool operator==(const Said&) const = default;
};

Said operator+(const Said& a, const Said& b);

// The catalogue's message `id` with its placeholders {1}, {2}, … filled by
// `args` in each language. The number of `args` is the entry's own.
Said Say(Message id, std::initializer_list<Said> args = {});

// `items` joined with the list separator of each language (", " / "、").
Said JoinedList(const std::vector<Said>& items);

}  // namespace karvelo
