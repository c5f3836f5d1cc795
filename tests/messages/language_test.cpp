// The user's language from the locale's names.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "messages/language.h"

namespace karvelo {
namespace {

// The cases treat a name as Chinese by its language part alone: "zh" decides whatever territory,
// codeset or none follows, while "zh" after "@" in a German locale does not, and an empty name
// falls to English.
TEST(Language, OfLocaleName) {
    struct Case {
        const char* locale;
        Language language;
    } cases[] = {
        {"zh_CN.UTF-8", Language::Chinese}, {"zh_TW.Big5", Language::Chinese}, {"zh_SG", Language::Chinese},
        {"zh", Language::Chinese},          {"C.UTF-8", Language::English},    {"C", Language::English},
        {"POSIX", Language::English},       {"en_GB.UTF-8", Language::English}, {"", Language::English},
        {"de_CH.UTF-8@zh", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

#ifndef _WIN32
// Sets the three variables for a test and puts them back after it.
class Environment : public testing::Test {
protected:
    // Only variables that are set get a slot filled; an empty slot tells TearDown to unset that
    // variable again.
    void SetUp() override {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_[Index(name)] = value;
    }
    // Overwriting with the saved value, or unsetting, keeps one test's variables from reaching the
    // next test or the rest of the process.
    void TearDown() override {
        for (const char* name : kNames)
            if (const auto& value = saved_[Index(name)]) setenv(name, value->c_str(), 1);
            else unsetenv(name);
    }
    // nullptr: unset.
    void Set(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        // Each case sets or unsets all three, so nothing from the previous case stays in force.
        for (int i = 0; i < 3; ++i)
            if (values[i]) setenv(kNames[i], values[i], 1);
            else unsetenv(kNames[i]);
    }

private:
    // The order matches Set's parameters and Index's slots, so kNames[i] and saved_[i] name the
    // same variable.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Any name other than LC_ALL and LC_MESSAGES maps to slot 2; only the names in kNames are
    // passed here.
    static int Index(const char* name) { return std::string(name) == "LC_ALL" ? 0 : std::string(name) == "LC_MESSAGES" ? 1 : 2; }
    std::optional<std::string> saved_[3];
};

// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty decides.
TEST_F(Environment, UserLanguageFromTheFirstSetVariable) {
    struct Case {
        const char *all, *messages, *lang;
        Language language;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
        {nullptr, nullptr, "C.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, Language::English},
        {"C.UTF-8", nullptr, "zh_CN.UTF-8", Language::English},
        {"zh_CN.UTF-8", "en_US.UTF-8", "C", Language::Chinese},
        {"", "zh_TW.UTF-8", "C.UTF-8", Language::Chinese},
        {"", "", "zh_CN.GB18030", Language::Chinese},
        {nullptr, "C", "zh_CN.UTF-8", Language::English},
    };
    // For example, with LC_ALL empty and LC_MESSAGES "zh_TW.UTF-8", the empty LC_ALL is skipped
    // and Chinese wins over LANG "C.UTF-8"; with LC_ALL unset and LC_MESSAGES "C", English is
    // decided before LANG is reached.
    for (const Case& c : cases) {
        Set(c.all, c.messages, c.lang);
        EXPECT_EQ(UserLanguage(), c.language) << "LC_ALL=" << (c.all ? c.all : "(unset)")
                                              << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)")
                                              << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}
#endif

}  // namespace
}  // namespace karvelo
