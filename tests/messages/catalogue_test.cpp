// The catalogue of messages: every message in both languages, the two texts
// taking the same values, and the values filled in where they belong.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "messages/catalogue.h"
#include "messages/failure_said.h"
#include "messages/said.h"

namespace karvelo {
namespace {

bool HasNonAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

// Each entry: its English and its Chinese, the Chinese really Chinese (not
// the English copied: some character beyond ASCII), both using exactly the
// placeholders {1} … {n} of the entry's count; each at its own position and
// with its own name.
TEST(MessageCatalogue, EveryMessageInBothLanguagesWithTheSamePlaceholders) {
    const auto catalogue = MessageCatalogue();
    ASSERT_FALSE(catalogue.empty());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const MessageEntry& entry = catalogue[i];
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(static_cast<std::size_t>(entry.id), i) << "out of the order of Message";
        EXPECT_TRUE(names.insert(entry.name).second) << "name given twice";
        EXPECT_FALSE(entry.english.empty()) << "no English";
        EXPECT_FALSE(entry.chinese.empty()) << "no Chinese";
        EXPECT_TRUE(HasNonAscii(entry.chinese)) << "the Chinese is no Chinese: " << entry.chinese;
        std::vector<int> expected;
        for (std::size_t n = 1; n <= entry.placeholders; ++n) expected.push_back(static_cast<int>(n));
        EXPECT_EQ(PlaceholdersOf(entry.english), expected) << entry.english;
        EXPECT_EQ(PlaceholdersOf(entry.chinese), expected) << entry.chinese;
    }
}

TEST(MessageCatalogue, PlaceholdersAreFoundAndFilled) {
    EXPECT_EQ(PlaceholdersOf("{2} then {1}, {2} again"), (std::vector<int>{1, 2}));
    EXPECT_EQ(PlaceholdersOf("a JSON object {…}, {x}, {0}, {12"), (std::vector<int>{}));
    EXPECT_EQ(Filled("{2} before {1}", {"a", "b"}), "b before a");
    EXPECT_EQ(Filled("{…} and {1}", {"{2}"}), "{…} and {2}") << "a value is not filled again";
}

TEST(MessageCatalogue, SayFillsEachLanguageWithItsOwnValues) {
    const Said line = Say(Message::Line, {"3", Say(Message::OutOfMemory)});
    EXPECT_EQ(line.english, "line 3: out of memory");
    EXPECT_EQ(line.chinese, "第 3 行：内存不足");
    EXPECT_EQ(line.In(Language::Chinese), line.chinese);
    EXPECT_EQ(JoinedList({"CStr", "EcStr"}), Said("CStr, EcStr", "CStr、EcStr"));
    EXPECT_THROW(Say(Message::Line, {"3"}), std::logic_error) << "a value short";
    EXPECT_THROW(Say(Message::OutOfMemory, {"3"}), std::logic_error) << "a value too many";
}

// The window takes its words for a stopped calculation from here ("计算 %1 时
// 除数为零，计算中止。"); the command line's English stays the calculation's own.
TEST(MessageCatalogue, StoppedCalculationInTheWordsOfBoth) {
    struct Case {
        ErrorKind kind;
        const char* chinese;
    } cases[] = {
        {ErrorKind::DivisionByZero, "计算 ψ 时除数为零"},
        {ErrorKind::InvalidOperation, "计算 ψ 时出现无效运算（如 0/0，或取整超出整数范围）"},
        {ErrorKind::Overflow, "计算 ψ 时数值溢出"},
        {ErrorKind::Io, "报告文件“ψ”无法写入或读取"},
    };
    for (const Case& c : cases) {
        const Said said = FailureSaid(c.kind, "ψ");
        EXPECT_EQ(said.english, CalcError(c.kind, "ψ").what());
        EXPECT_EQ(said.chinese, c.chinese);
    }
}

}  // namespace
}  // namespace karvelo
