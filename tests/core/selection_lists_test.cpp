// The selection lists: every entry reaches its table row and code through
// ReadInputs, the "other" entry, no selection and stray positions keep their
// codes and take the typed fields, and the consistency check finds a broken row.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "calc/read_inputs.h"
#include "materials/selection_lists.h"
#include "test_support.h"

namespace karvelo {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Typed property texts that no table row holds.
TBaseInput TypedInput() {
    TBaseInput in;
    in.fcstr = "31.5";
    in.ftkstr = "2.25";
    in.EcStr = "3.25";
    in.fystr = "299";
    in.EsStr = "1.95";
    in.fyvStr = "199";
    in.tcfEdit = "0.2";
    return in;
}

TBaseRec Read(const TBaseInput& in) {
    TBaseRec rec;
    ReadInputs(rec, in);
    return rec;
}

TEST(SelectionLists, EveryConcreteEntryReachesItsRow) {
    for (std::int32_t i = 0; i < kConcreteList.OtherPosition(); ++i) {
        const ConcreteRow& row = kConcreteList.rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.shown);
        TBaseInput in = TypedInput();
        in.CStr = i;
        const TBaseRec rec = Read(in);
        EXPECT_EQ(rec.ConcreteGrade, row.code);
        EXPECT_EQ(rec.fc, row.fc);
        EXPECT_EQ(rec.ftk, row.ftk);
        EXPECT_EQ(rec.fcm, row.fcm);
        EXPECT_EQ(rec.Ec, row.Ec);
    }
}

TEST(SelectionLists, EverySteelEntryReachesItsRowForMainBarsAndStirrups) {
    for (std::int32_t i = 0; i < kSteelList.OtherPosition(); ++i) {
        const SteelRow& row = kSteelList.rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.shown);
        TBaseInput in = TypedInput();
        in.SteelStr = i;
        in.SteelvStr = i;
        const TBaseRec rec = Read(in);
        EXPECT_EQ(rec.SteelType, row.code);
        EXPECT_EQ(rec.StirrupType, row.code);
        EXPECT_EQ(rec.fy, row.fy);
        EXPECT_EQ(rec.fyk, row.fyk);
        EXPECT_EQ(rec.Es, row.Es);
        EXPECT_EQ(rec.fyv, row.fy);
    }
}

TEST(SelectionLists, EveryFibreEntryReachesItsRow) {
    for (std::int32_t i = 0; i < kFibreMassList.OtherPosition(); ++i) {
        const FibreRow& row = kFibreMassList.rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.shown);
        TBaseInput in = TypedInput();
        in.WfStr = i;
        const TBaseRec rec = Read(in);
        EXPECT_EQ(rec.FibreMassIndex, row.code);
        EXPECT_EQ(rec.tcf, row.tcf);
        EXPECT_EQ(rec.Ecf, row.Ecf);
    }
}

// The two tests below pin today's positions on purpose: a grade, steel or
// fibre mass added or removed moves the entries after it, and with them the
// codes of the "other" entry and of stray positions, which the record holds
// and the report prints ("C65"). Elsewhere tests name entries by their text.
::testing::AssertionResult TodaysLists() {
    if (kConcreteList.EntryCount() == 12 && kSteelList.EntryCount() == 7 && kFibreMassList.EntryCount() == 5)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "a list has changed length (concrete " << kConcreteList.EntryCount() << ", steel "
           << kSteelList.EntryCount() << ", fibre " << kFibreMassList.EntryCount()
           << " entries; were 12, 7 and 5): this test pins today's positions and codes on purpose; "
              "check the new ones and write them here";
}

// The codes the record holds (and the report prints) for every kind of
// position, and the typed texts wherever the position is no listed entry.
TEST(SelectionLists, CodesOfOtherNoSelectionAndStrayPositions) {
    ASSERT_TRUE(TodaysLists());
    struct Case {
        std::int32_t position, concrete, steel, fibre;
    } cases[] = {
        {0, 10, 1, 0},
        {3, 25, 4, 3},
        {4, 30, 5, 4},  // fibre "其他"
        {6, 40, 7, 6},  // steel "其它"
        {10, 60, 11, 10},
        {11, 65, 12, 11},  // concrete "其它"
        {12, 70, 13, 12},
        {-1, 5, 0, -1},  // no selection, typed text
        {-2, 0, -1, -2},
        {kMax, -2147483643, kMin, kMax},  // 5·(2^31 − 1) + 10 wraps
        {kMin, kMin + 10, kMin + 1, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        TBaseInput in = TypedInput();
        in.CStr = in.SteelStr = in.SteelvStr = in.WfStr = c.position;
        const TBaseRec rec = Read(in);
        EXPECT_EQ(rec.ConcreteGrade, c.concrete);
        EXPECT_EQ(rec.SteelType, c.steel);
        EXPECT_EQ(rec.StirrupType, c.steel);
        EXPECT_EQ(rec.FibreMassIndex, c.fibre);
        if (!kConcreteList.IsListed(c.position)) {
            EXPECT_EQ(rec.fc, 31.5);
            EXPECT_EQ(rec.ftk, 2.25);
            EXPECT_EQ(rec.Ec, 3.25);
            EXPECT_EQ(rec.fcm, 5.5);
        }
        if (!kSteelList.IsListed(c.position)) {
            EXPECT_EQ(rec.fy, 299);
            EXPECT_EQ(rec.Es, 1.95);
            EXPECT_EQ(rec.fyv, 199);
            EXPECT_EQ(rec.fyk, 235);
        }
        if (!kFibreMassList.IsListed(c.position)) {
            EXPECT_EQ(rec.tcf, 0.2);
        }
    }
}

TEST(SelectionLists, EntriesAsShown) {
    ASSERT_TRUE(TodaysLists());
    EXPECT_EQ(kConcreteList.EntryCount(), 12);
    EXPECT_EQ(kConcreteList.Shown(4), "C30");
    EXPECT_EQ(kConcreteList.Shown(11), "其它");
    EXPECT_EQ(kSteelList.Shown(6), "其它");
    EXPECT_EQ(kFibreMassList.Shown(4), "其他");
    EXPECT_EQ(kConcreteList.PositionOf("C30"), 4);
    EXPECT_EQ(kSteelList.PositionOf("Ⅱ级"), 1);
    EXPECT_EQ(kFibreMassList.PositionOf("其他"), 4);
    EXPECT_EQ(kSteelList.PositionOf("Ⅳ级"), -1);
    EXPECT_EQ(kConcreteList.Position("C30"), 4);
    EXPECT_THROW(kSteelList.Position("Ⅳ级"), std::invalid_argument);
}

TEST(SelectionLists, WrapFormsGivePhiAndLeaveItOtherwise) {
    const double phis[] = {1.0, 0.85, 0.7};
    for (std::int32_t i = 0; i < 3; ++i) {
        TBaseInput in;
        in.RadioGroup1 = i;
        EXPECT_EQ(Read(in).phi, phis[i]) << kWrapForms[static_cast<std::size_t>(i)].shown;
    }
    for (std::int32_t i : {-1, 3, kMax}) {
        TBaseRec rec;
        rec.phi = 0.5;
        TBaseInput in;
        in.RadioGroup1 = i;
        ReadInputs(rec, in);
        EXPECT_EQ(rec.phi, 0.5) << i;
    }
}

// --- the consistency check, on broken lists --------------------------------

constexpr ConcreteRow kGoodGrades[] = {{10, "C10", 0.9, 5.0, 5.5, 1.75}, {15, "C15", 1.2, 7.5, 8.5, 2.2}};
constexpr ConcreteRow kGradeShownWrong[] = {{10, "C10", 0.9, 5.0, 5.5, 1.75}, {15, "C16", 1.2, 7.5, 8.5, 2.2}};
constexpr ConcreteRow kGradeShownShort[] = {{10, "C1", 0.9, 5.0, 5.5, 1.75}};
constexpr ConcreteRow kGradeShownLong[] = {{10, "C110", 0.9, 5.0, 5.5, 1.75}};
constexpr ConcreteRow kGradeCodeClash[] = {{10, "C10", 0.9, 5.0, 5.5, 1.75}, {10, "C10", 1.2, 7.5, 8.5, 2.2}};
// After C10 and C15 the "other" entry's position 2 gives 5·2 + 10 = 20.
constexpr ConcreteRow kGradeOnOtherCode[] = {{10, "C10", 0.9, 5.0, 5.5, 1.75}, {20, "C20", 1.5, 10, 11, 2.55}};
// No selection gives 5·(−1) + 10 = 5.
constexpr ConcreteRow kGradeOnNoSelection[] = {{5, "C5", 0.5, 2.5, 3, 1.5}, {10, "C10", 0.9, 5.0, 5.5, 1.75}};
constexpr SteelRow kSteelShownTwice[] = {{1, "Ⅰ级", 210, 235, 2.1, 0.614}, {2, "Ⅰ级", 310, 335, 2.0, 0.544}};
constexpr SteelRow kSteelShownAsOther[] = {{1, "其它", 210, 235, 2.1, 0.614}};
constexpr FibreRow kFibreUnnamed[] = {{0, "", 0.111, 2.1}};

TEST(SelectionListConsistency, TheCatalogueIsConsistent) {
    EXPECT_EQ(ConcreteFault(kConcreteList), "");
    EXPECT_EQ(ListFault(kSteelList), "");
    EXPECT_EQ(ListFault(kFibreMassList), "");
}

TEST(SelectionListConsistency, FindsEachKindOfBrokenRow) {
    using Concrete = SelectionList<ConcreteRow>;
    EXPECT_EQ(ConcreteFault(Concrete{kGoodGrades, "其它", 5, 10}), "");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeShownWrong, "其它", 5, 10}), "a grade is not shown as C and its code");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeShownShort, "其它", 5, 10}), "a grade is not shown as C and its code");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeShownLong, "其它", 5, 10}), "a grade is not shown as C and its code");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeCodeClash, "其它", 5, 10}), "two rows have the same code");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeOnOtherCode, "其它", 5, 10}), "the other entry's code is a table code");
    EXPECT_EQ(ConcreteFault(Concrete{kGradeOnNoSelection, "其它", 5, 10}), "no selection gives a table code");
    EXPECT_EQ(ConcreteFault(Concrete{kGoodGrades, "", 5, 10}), "the other entry has no text");
    EXPECT_EQ(ListFault(SelectionList<SteelRow>{kSteelShownTwice, "其它", 1, 1}), "two entries are shown alike");
    EXPECT_EQ(ListFault(SelectionList<SteelRow>{kSteelShownAsOther, "其它", 1, 1}),
              "an entry is shown like the other entry");
    EXPECT_EQ(ListFault(SelectionList<FibreRow>{kFibreUnnamed, "其他", 1, 0}), "an entry has no text");
}

// A grade added out of the step of five: its own position gives its code, and
// the one stray position that the rule would map onto it gives the "other"
// entry's code instead, so that only the listed entry reaches the row.
constexpr ConcreteRow kGradeOutOfStep[] = {{10, "C10", 0.9, 5.0, 5.5, 1.75}, {85, "C85", 3.2, 38, 42, 3.9}};

TEST(SelectionListConsistency, OnlyAListedEntryReachesATableCode) {
    constexpr SelectionList<ConcreteRow> list{kGradeOutOfStep, "其它", 5, 10};
    static_assert(ConcreteFault(list).empty());
    EXPECT_EQ(list.CodeAt(1), 85);
    EXPECT_EQ(list.CodeAt(2), 20);   // "其它"
    EXPECT_EQ(list.CodeAt(15), 20);  // 5·15 + 10 would be 85
    EXPECT_EQ(list.CodeAt(16), 90);
    EXPECT_EQ(list.CodeAt(-1), 5);
}

}  // namespace
}  // namespace karvelo
