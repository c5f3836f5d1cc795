/*
 * Checks four properties of the calculation, each through the default input changed by `With`.
 * Running the same input twice on one record reaches the same record. Four fields (ecf, sigmacf,
 * bcf, phi) keep whatever the previous calculation left on a path that does not write them. The
 * section and flexure values come back even when a later step stops. A thrown CalcError names the
 * kind of error and the quantity. RunCalc reports an ErrorKind, while Calculate throws.
 */
#include <gtest/gtest.h>

#include "test_support.h"

namespace karvelo {
namespace {

using testing::RunCalc;
using testing::With;

TEST(Calculation, TheSameInputTwiceGivesTheSameRecord) {
    const TBaseInput inputs[] = {
        TBaseInput{},
        With([](TBaseInput& i) { i.MEdit = "700"; }),
        With([](TBaseInput& i) { i.MEdit = "-100", i.MsEdit = "600"; }),
        With([](TBaseInput& i) { i.RadioGroup1 = -1, i.VEdit = "700"; }),
    };
    for (const TBaseInput& in : inputs) {
        TBaseRec rec;
        TCalcValues first, second;
        // The default beam runs first, so each input meets a record already written by another
        // calculation, as in use.
        ASSERT_EQ(RunCalc(rec, TBaseInput{}, first), ErrorKind::None);
        ASSERT_EQ(RunCalc(rec, in, first), ErrorKind::None);
        // The record after one run of `in` is the reference; the second run must leave it
        // unchanged as a whole.
        const TBaseRec once = rec;
        ASSERT_EQ(RunCalc(rec, in, second), ErrorKind::None);
        EXPECT_EQ(rec, once);
        EXPECT_EQ(first.flexure.ResultText, second.flexure.ResultText);
        EXPECT_EQ(first.flexure.x, second.flexure.x);
    }
}

TEST(Calculation, ValuesLeftFromThePreviousCalculation) {
    // A fresh record and one that has seen the default beam differ after the
    // same calculation only in the fields that the road did not write.
    const auto M700NoWrap = [](TBaseInput& i) { i.MEdit = "700", i.RadioGroup1 = -1; };
    TBaseRec fresh, used;
    TCalcValues v;
    ASSERT_EQ(RunCalc(fresh, With(M700NoWrap), v), ErrorKind::None);
    ASSERT_EQ(RunCalc(used, TBaseInput{}, v), ErrorKind::None);
    const TBaseRec afterDefault = used;
    ASSERT_EQ(RunCalc(used, With(M700NoWrap), v), ErrorKind::None);

    // Every field in kRecordFields is compared. The four stale fields must be zero on the fresh
    // record and keep the default run's value on the used one; every other field must match
    // between the two.
    for (const RecordField& f : kRecordFields) {
        const std::string name(f.name);
        const bool stale = name == "ecf" || name == "sigmacf" || name == "bcf" || name == "phi";
        if (stale) {
            EXPECT_EQ(FieldValue(fresh, f), 0) << name;
            EXPECT_EQ(FieldValue(used, f), FieldValue(afterDefault, f)) << name;
        } else {
            EXPECT_EQ(FieldValue(fresh, f), FieldValue(used, f)) << name;
        }
    }
    // With MEdit 700 and RadioGroup1 -1, the path taken writes Acf as -1.
    EXPECT_EQ(used.Acf, -1);
}

TEST(Calculation, HandsOnTheRunningValues) {
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
    EXPECT_EQ(v.section.h0, 515);
    EXPECT_EQ(v.section.Ate, 137500);
    EXPECT_EQ(v.flexure.ResultText, "bcf=762mm");

    // A stop in the shear step still leaves x and the section values.
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "0"; }), v), ErrorKind::DivisionByZero);
    // The division by zero stops the shear step after the section and flexure steps, so h0 and x
    // still hold their values.
    EXPECT_EQ(v.section.h0, 515);
    EXPECT_TRUE(testing::MatchesDigits(v.flexure.x, "156.02"));
}

TEST(Calculation, ErrorMessagesNameTheKindAndTheQuantity) {
    try {
        TBaseRec rec;
        TCalcValues v;
        // An As0Str of 0 makes Calculate throw instead of returning an ErrorKind.
        Calculate(rec, With([](TBaseInput& i) { i.As0Str = "0"; }), v);
        FAIL() << "no error";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "division by zero in σsi");
    }
}

}  // namespace
}  // namespace karvelo
