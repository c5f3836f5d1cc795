/*
 * Tests SolveFlexure through RunCalc. In cases one and two, ecf equals ecfAllow and sigmacf reads
 * 2000. Paths decided before the cases (M 700, 1200 and -100) write neither, so they stay zero on
 * a fresh record and keep the previous run's values on a used one. CheckBox2 switches a capacity
 * rule on; for M 672 the rule only replaces the result text. With As 10000 the rule rejects a
 * depth above the balanced one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "calc/flexure.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::MatchesDigits;
using testing::RunCalc;
using testing::With;

TEST(SolveFlexure, StrainAndStressInCasesOneAndTwoAreTheAllowableOnes) {
    // Both moments, with As 1000 and CheckBox3 off, reach the cases named in the test.
    for (const char* M : {"300", "200"}) {
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, With([&](TBaseInput& i) { i.As0Str = "1000", i.MEdit = M, i.CheckBox3 = false; }), v),
                  ErrorKind::None);
        EXPECT_EQ(rec.ecf, rec.ecfAllow);
        EXPECT_TRUE(MatchesDigits(rec.sigmacf, "2000"));
    }
}

TEST(SolveFlexure, PathsBeforeTheCasesKeepThePreviousStrainAndStress) {
    for (const char* M : {"700", "1200", "-100"}) {
        SCOPED_TRACE(M);
        TBaseRec fresh;
        TCalcValues v;
        ASSERT_EQ(RunCalc(fresh, With([&](TBaseInput& i) { i.MEdit = M; }), v), ErrorKind::None);
        EXPECT_EQ(fresh.ecf, 0);
        EXPECT_EQ(fresh.sigmacf, 0);

        // The default run first puts nonzero ecf and sigmacf on the record, so keeping them is
        // visible.
        TBaseRec rec;
        ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
        const TBaseRec before = rec;
        ASSERT_EQ(RunCalc(rec, With([&](TBaseInput& i) { i.MEdit = M; }), v), ErrorKind::None);
        EXPECT_EQ(rec.ecf, before.ecf);
        EXPECT_EQ(rec.sigmacf, before.sigmacf);
    }
}

TEST(SolveFlexure, CapacityRuleChangesOnlyTheText) {
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MEdit = "672"; }), v), ErrorKind::None);
    // With the rule on, Acf and bcf are still worked out; only the text reports the section as
    // insufficient.
    EXPECT_EQ(v.flexure.ResultText, "截面不够");
    EXPECT_GT(rec.Acf, 0);
    EXPECT_TRUE(MatchesDigits(rec.bcf, "6764.89"));
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MEdit = "672", i.CheckBox2 = false; }), v), ErrorKind::None);
    // With the rule off, the same bcf of 6764.89 shows, rounded to whole millimetres.
    EXPECT_EQ(v.flexure.ResultText, "bcf=6765mm");
}

TEST(SolveFlexure, CapacityRuleRejectsADepthAboveTheBalancedOne) {
    // Mcf < 0, so no fibre; but fy·As/(fcm·b) = 310·10000/(16.5·500) = 375.8 mm > ξb·h0 = 280.16 mm.
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.As0Str = "10000", i.MEdit = "-200"; }), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(v.flexure.x0, "375.76"));
    EXPECT_EQ(v.flexure.ResultText, "截面不够");
    // No fibre is needed when Mcf < 0, so Acf and bcf stay zero while the text still rejects the
    // section.
    EXPECT_EQ(rec.Acf, 0);
    EXPECT_EQ(rec.bcf, 0);
}

}  // namespace
}  // namespace karvelo
