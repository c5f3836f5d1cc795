// The input catalogue against TBaseInput: every member once, in order, with
// a kind that fits its type, and the start values a default input holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"

namespace karvelo {
namespace {

std::size_t OffsetOf(const InputMember& member) {
    static const TBaseInput probe;
    const char* base = reinterpret_cast<const char*>(&probe);
    return std::visit(
        [&](auto pointer) {
            return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*pointer)) - base);
        },
        member);
}

std::size_t SizeOf(const InputMember& member) {
    return std::visit([](auto pointer) { return sizeof(TBaseInput{}.*pointer); }, member);
}

// The members follow one another in declaration order with no gap a member
// could hide in, and fill the whole record: none is missing, none is there twice.
TEST(InputCatalogue, CoversEveryMemberOnceInOrder) {
    std::size_t end = 0;
    for (const InputSpec& spec : kCalculationInputs) {
        SCOPED_TRACE(spec.name);
        const std::size_t offset = OffsetOf(spec.member);
        EXPECT_GE(offset, end);
        EXPECT_LT(offset - end, SizeOf(spec.member)) << "a gap before this member";
        end = offset + SizeOf(spec.member);
    }
    EXPECT_LE(sizeof(TBaseInput) - end, alignof(TBaseInput) - 1) << "members after the last input";
}

// A row's name is its member's token (KARVELO_INPUT), so what is left to
// hold is that every row is found by that name, as the command line, the beam
// files and the window look it up, and that a field only shown is no input.
TEST(InputCatalogue, EveryInputIsFoundByItsName) {
    for (const InputSpec& spec : kCalculationInputs) EXPECT_EQ(FindCalculationInput(spec.name), &spec) << spec.name;
    for (const InputSpec& spec : kShownOnlyInputs) {
        EXPECT_EQ(FindCalculationInput(spec.name), nullptr) << spec.name;
        EXPECT_TRUE(std::get<std::string TBaseInput::*>(spec.member) == nullptr) << spec.name;
    }
    EXPECT_TRUE(FindCalculationInput("bEdit")->member == InputMember(&TBaseInput::bEdit));
    EXPECT_EQ(FindCalculationInput("no such input"), nullptr);
}

TEST(InputCatalogue, KindsFitTheMembersAndEveryInputHasACaption) {
    std::set<std::string_view> names;
    for (const InputSpec& spec : kCalculationInputs) {
        SCOPED_TRACE(spec.name);
        EXPECT_TRUE(names.insert(spec.name).second) << "named twice";
        EXPECT_FALSE(spec.caption.empty());
        switch (spec.kind) {
        case InputKind::Text:
        case InputKind::Number:
        case InputKind::Integer:
            EXPECT_TRUE(std::holds_alternative<std::string TBaseInput::*>(spec.member));
            break;
        case InputKind::Selection:
        case InputKind::Radio:
            EXPECT_TRUE(std::holds_alternative<std::int32_t TBaseInput::*>(spec.member));
            break;
        case InputKind::CheckBox: EXPECT_TRUE(std::holds_alternative<bool TBaseInput::*>(spec.member)); break;
        }
        if (spec.kind == InputKind::Number || spec.kind == InputKind::Integer) {
            EXPECT_FALSE(spec.symbol.empty());
        }
    }
    for (const InputSpec& spec : kShownOnlyInputs) {
        EXPECT_EQ(FindInput(spec.name), &spec) << spec.name;
        EXPECT_TRUE(names.insert(spec.name).second) << spec.name << " is also an input";
    }
}

// The book's words name inputs of the catalogue, each once.
TEST(InputCatalogue, BookTermsNameInputs) {
    std::set<std::string_view> named;
    for (const auto& [name, term] : kBookTerms) {
        const InputSpec* spec = FindCalculationInput(name);
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_TRUE(named.insert(name).second) << name << " twice";
        EXPECT_EQ(BookTerm(*spec), term);
    }
}

// The window as it starts (the default input) and what it feeds.
TEST(InputCatalogue, DefaultInputHoldsTheStartValues) {
    const TBaseInput in;
    EXPECT_EQ(in.BaseNameEdit, "XX工程 J-1");
    EXPECT_EQ(kConcreteList.Shown(in.CStr), "C30");
    EXPECT_EQ(kSteelList.Shown(in.SteelStr), "Ⅱ级");
    EXPECT_EQ(kSteelList.Shown(in.SteelvStr), "Ⅰ级");
    EXPECT_EQ(kFibreMassList.Shown(in.WfStr), "200");
    EXPECT_EQ(in.RadioGroup1, 1);  // "U形粘贴"
    EXPECT_EQ(in.bEdit, "500");
    EXPECT_EQ(in.ftkstr, "1.50");
    EXPECT_EQ(in.ncfStr, "1");
    EXPECT_TRUE(in.CheckBox1 && in.CheckBox2 && in.CheckBox3);
    EXPECT_FALSE(in.CheckBox4);  // ψ as formed unless asked
    EXPECT_EQ(FindInput("EcfEdit")->start, "2.1");
    for (const InputSpec& spec : kGivenDesignInputs) EXPECT_EQ(spec.start, "") << spec.name;
    EXPECT_FALSE(HasGivenDesign(in));  // the program designs
    const TBaseInput zeroed{TBaseInput::Zeroed{}};
    EXPECT_TRUE(zeroed.bEdit.empty() && zeroed.CStr == 0 && !zeroed.CheckBox1);
}

}  // namespace
}  // namespace karvelo
