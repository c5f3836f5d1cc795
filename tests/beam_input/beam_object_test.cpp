// The one reader of a beam's JSON object, which the window's beam files and
// karvelo-calc's JSON lines share: any layout, list entries by text or
// position, and what it says of input it cannot use, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include "beam_input/beam_object.h"
#include "calc/composed_text.h"
#include "calc/input_catalogue.h"
#include "calc/list_entries.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

const BeamObjectRules kWindow{.positionsInList = true, .resetObject = false};
const BeamObjectRules kCommandLine{.positionsInList = false, .resetObject = true};

TBaseInput Read(std::string_view bytes, const BeamObjectRules& rules = kWindow) {
    auto read = ReadBeamObject(bytes, rules);
    if (auto* fault = std::get_if<BeamFault>(&read)) {
        ADD_FAILURE() << FaultMessage(*fault, Language::English);
        return {};
    }
    return std::get<BeamObject>(read).input;
}

BeamFault FaultOf(std::string_view bytes, const BeamObjectRules& rules = kWindow) {
    auto read = ReadBeamObject(bytes, rules);
    if (auto* fault = std::get_if<BeamFault>(&read)) return *fault;
    ADD_FAILURE() << "read without a fault: " << bytes;
    return {};
}

TEST(BeamObject, AnyLayoutOfOneObjectReadsTheSame) {
    TBaseInput expected;
    expected.BaseNameEdit = "KL-1", expected.CStr = kConcreteList.Position("C35"), expected.MEdit = "480";
    expected.CheckBox2 = false;
    const char* layouts[] = {
        R"({"BaseNameEdit":"KL-1","CStr":"C35","MEdit":"480","CheckBox2":false})",
        "{\n    \"BaseNameEdit\": \"KL-1\",\n    \"CStr\": \"C35\",\n    \"MEdit\": \"480\",\n"
        "    \"CheckBox2\": false\n}\n",
        "\xEF\xBB\xBF\r\n\t{ \"BaseNameEdit\" : \"KL-1\" , \"CStr\" : \"C35\",\r\n\"MEdit\":\"480\",\"CheckBox2\":false }\r\n\r\n",
    };
    for (const char* bytes : layouts) {
        SCOPED_TRACE(bytes);
        EXPECT_TRUE(Read(bytes) == expected);
        EXPECT_TRUE(Read(bytes, kCommandLine) == expected);
    }
}

// The given design's keys are rows of the catalogue like the others: read
// as texts in both programs, refused as another type is, with their caption.
TEST(BeamObject, GivenDesignKeysReadAsEveryInput) {
    TBaseInput expected;
    expected.ncfgEdit = "2", expected.bcfgEdit = "300", expected.nvEdit = "1", expected.wvEdit = "100",
    expected.svEdit = "250";
    const char* bytes = R"({"ncfgEdit":"2","bcfgEdit":"300","nvEdit":"1","wvEdit":"100","svEdit":"250"})";
    EXPECT_TRUE(Read(bytes) == expected);
    EXPECT_TRUE(Read(bytes, kCommandLine) == expected);
    const BeamFault fault = FaultOf(R"({"ncfgEdit":2})");
    EXPECT_EQ(fault.kind, BeamFault::Kind::NotText);
    EXPECT_EQ(fault.key, "ncfgEdit");
    EXPECT_NE(FaultMessage(fault, Language::Chinese).find(FindInput("ncfgEdit")->caption), std::string::npos)
        << FaultMessage(fault, Language::Chinese);
}

// The grade table with one more row after its last, as a new grade is
// added: five above the highest grade listed, whatever that is.
constexpr std::int32_t kNewGrade = kConcreteTable.back().code + 5;
constexpr ComposedText kNewGradeText = Compose({"C", Digits(kNewGrade).view()});
constexpr auto kGradesWithNewRow = [] {
    std::array<ConcreteRow, kConcreteTable.size() + 1> rows{};
    std::copy(kConcreteTable.begin(), kConcreteTable.end(), rows.begin());
    rows.back() = {kNewGrade, kNewGradeText.view(), 3.05, 38.5, 42.5, 3.8};
    return rows;
}();
constexpr SelectionList<ConcreteRow> kGradesWithNewRowList{kGradesWithNewRow, kConcreteList.other, kConcreteList.factor,
                                                        kConcreteList.offset};
static_assert(ConcreteFault(kGradesWithNewRowList).empty());

TEST(BeamObject, AGradeAddedToTheTableChangesNoSavedBeam) {
    // The catalogue as it would be with the longer table.
    auto inputs = kCalculationInputs;
    InputSpec& grade = *std::find_if(inputs.begin(), inputs.end(), [](const InputSpec& s) { return s.name == "CStr"; });
    grade.entries = EntriesOf<kGradesWithNewRowList>();
    const BeamObjectRules withNewRow{.positionsInList = true, .resetObject = false, .inputs = inputs};
    const InputSpec& today = *FindInput("CStr");

    // A beam saved today with "其它" and its own fc opens as "其它" again,
    // its code still the one that reads the typed fc, no grade's.
    const std::string saved = R"({"CStr":")" + std::string(EntryText(today, today.entries.OtherPosition())) +
                              R"(","fcstr":"20"})";
    auto read = ReadBeamObject(saved, withNewRow);
    ASSERT_TRUE(std::holds_alternative<BeamObject>(read));
    const std::int32_t position = std::get<BeamObject>(read).input.CStr;
    EXPECT_EQ(position, kGradesWithNewRowList.OtherPosition());
    EXPECT_EQ(grade.entries.Shown(position), kConcreteList.other);
    EXPECT_FALSE(kGradesWithNewRowList.IsTableCode(grade.entries.code(position)));
    // A listed grade keeps its row.
    auto c30 = ReadBeamObject(R"({"CStr":"C30"})", withNewRow);
    ASSERT_TRUE(std::holds_alternative<BeamObject>(c30));
    EXPECT_EQ(grade.entries.Shown(std::get<BeamObject>(c30).input.CStr), "C30");

    // By its old position the same beam would now be the new grade: what
    // writing entries by their text avoids.
    auto byPosition =
        ReadBeamObject(R"({"CStr":)" + std::to_string(today.entries.OtherPosition()) + "}", withNewRow);
    ASSERT_TRUE(std::holds_alternative<BeamObject>(byPosition));
    EXPECT_EQ(grade.entries.Shown(std::get<BeamObject>(byPosition).input.CStr), kNewGradeText.view());
}

TEST(BeamObject, ListEntriesByTextOrPosition) {
    const std::int32_t c35 = kConcreteList.Position("C35");
    EXPECT_EQ(Read(R"({"CStr":"C35"})").CStr, c35);
    EXPECT_EQ(Read(R"({"CStr":)" + std::to_string(c35) + "}").CStr, c35);  // as the window wrote it before
    EXPECT_EQ(Read(R"({"CStr":" Ｃ３５　"})").CStr, c35);  // blanks and full-width forms as typed
    EXPECT_EQ(Read(R"({"CStr":-1})").CStr, -1);
    EXPECT_EQ(Read(R"({"RadioGroup1":"U形粘贴"})").RadioGroup1, EntryPosition(*FindInput("RadioGroup1"), "U形粘贴"));
    // The command line takes any position, which the record holds as its code; the window only its list's.
    EXPECT_EQ(Read(R"({"CStr":40})", kCommandLine).CStr, 40);
    EXPECT_EQ(FaultOf(R"({"CStr":40})").kind, BeamFault::Kind::PositionOutside);

    // Where the position was given as a number, for karvelo-calc --verbose.
    auto read = ReadBeamObject(R"({"CStr":4,"SteelStr":"Ⅱ级","MEdit":"1"})", kCommandLine);
    const auto& given = std::get<BeamObject>(read).given;
    ASSERT_EQ(given.size(), 3u);
    for (const BeamObject::Given& g : given) EXPECT_EQ(g.byPosition, g.spec->name == "CStr") << g.spec->name;
}

TEST(BeamObject, WhatCannotBeUsedIsSaidInBothLanguages) {
    struct Case {
        const char* bytes;
        BeamFault::Kind kind;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"", BeamFault::Kind::Empty, "the input is empty", "文件是空的"},
        {" \r\n\t\n", BeamFault::Kind::Empty, "the input is empty", "文件是空的"},
        {"{\"bEdit\": \"500\",\n \"hEdit\"", BeamFault::Kind::EndsEarly, "the object ends early, after byte 25",
         "文件在第 25 字节后提前结束"},
        {"{\"bEdit\": \n", BeamFault::Kind::EndsEarly, "not valid JSON: the object ends early", "提前结束"},
        {"{\"bEdit\": \"5\"} x", BeamFault::Kind::NotJson, "not valid JSON: ", "第 16 字节处有误"},
        {"{}\n{}", BeamFault::Kind::NotJson, "not valid JSON: ", "一个文件只能有一根梁的输入"},
        {"[1]", BeamFault::Kind::NotAnObject, "expected a JSON object, got array", "文件中是数组"},
        {"{\"bEdit\": \"\xC1\xBA\"}", BeamFault::Kind::NotUtf8, "not UTF-8 text at byte 12", "UTF-8"},
        {"{\"bEdit\": \"\0\"}", BeamFault::Kind::Nul, "a NUL byte at column 12", "空字符"},
        {"{\"MEdit\": \"1\", \"MEdit\": \"2\"}", BeamFault::Kind::KeyTwice, "key \"MEdit\" appears twice",
         "键 \"MEdit\" 出现了两次"},
        {"{\"MEdt\": \"1\"}", BeamFault::Kind::UnknownKey, "unknown key \"MEdt\"", "未知的键 \"MEdt\""},
        {"{\"bEdit\": 500}", BeamFault::Kind::NotText, "key \"bEdit\": expected a string, got number",
         "应为文本（带引号），文件中是数"},
        {"{\"CStr\": \"C31\"}", BeamFault::Kind::NotEntry, "key \"CStr\": \"C31\" is no entry of the list (C10, C15,",
         "\"C31\" 不是列表中的一项（C10, C15,"},
        {"{\"CStr\": 4.5}", BeamFault::Kind::NotPosition, "key \"CStr\": expected an entry's text or an integer position",
         "应为列表中一项的文本或 -1 到 "},
        {"{\"CheckBox1\": 1}", BeamFault::Kind::NotFlag, "key \"CheckBox1\": expected true or false", "应为 true 或 false"},
        {"{\"reset\": true}", BeamFault::Kind::UnknownKey, "unknown key \"reset\"", "未知的键 \"reset\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string_view bytes = c.kind == BeamFault::Kind::Nul ? std::string_view(c.bytes, 14) : c.bytes;
        const BeamFault fault = FaultOf(bytes);
        EXPECT_EQ(fault.kind, c.kind);
        EXPECT_NE(FaultMessage(fault, Language::English).find(c.english), std::string::npos)
            << FaultMessage(fault, Language::English);
        EXPECT_NE(FaultMessage(fault, Language::Chinese).find(c.chinese), std::string::npos)
            << FaultMessage(fault, Language::Chinese);
    }
    // The key's caption in Chinese, so that the engineer finds the control.
    EXPECT_EQ(FaultMessage(FaultOf("{\"CStr\": true}"), Language::Chinese).rfind("键 \"CStr\"（砼强度等级） ", 0), 0u);
}

TEST(BeamObject, ResetObjectOnlyWhereAsked) {
    auto read = ReadBeamObject(R"({"reset": true})", kCommandLine);
    ASSERT_TRUE(std::holds_alternative<BeamObject>(read));
    EXPECT_TRUE(std::get<BeamObject>(read).reset);
    EXPECT_EQ(FaultOf(R"({"reset": true, "bEdit": "1"})", kCommandLine).kind, BeamFault::Kind::BadReset);
}

}  // namespace
}  // namespace karvelo
