#include <gtest/gtest.h>

#include <optional>

#include "calc/flexure.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::ExpectStoppedAt;
using testing::MarkedRecord;
using testing::MatchesDigits;
using testing::RunCalc;
using testing::With;

TEST(SolveFlexure, DefaultBeamStepByStep) {
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
    const FlexureResult& f = v.flexure;
    EXPECT_EQ(f.Mcf, 552291450.0);
    EXPECT_TRUE(MatchesDigits(f.D, "155222.3"));
    EXPECT_TRUE(MatchesDigits(f.x, "156.02"));
    EXPECT_TRUE(MatchesDigits(f.xLimit, "224.128"));
    EXPECT_TRUE(MatchesDigits(rec.xicfb * rec.h, "112.20"));
    EXPECT_EQ(f.path, FlexurePath::Case3);
    EXPECT_TRUE(MatchesDigits(rec.ecf, "0.0058888"));
    EXPECT_TRUE(MatchesDigits(rec.sigmacf, "1236.7"));
    EXPECT_TRUE(MatchesDigits(rec.Acf, "84.63"));
    EXPECT_TRUE(MatchesDigits(f.AcfSteel, "-807.3"));
    EXPECT_TRUE(MatchesDigits(rec.bcf, "762.45"));
    EXPECT_EQ(f.ResultText, "bcf=762mm");
    EXPECT_TRUE(MatchesDigits(f.x0, "129.15"));
    EXPECT_TRUE(MatchesDigits(f.Mu0 / 1e6, "479.92"));
    EXPECT_TRUE(MatchesDigits(1.4e-6 * f.Mu0, "671.88"));
}

// The default beam with one input changed; "unchanged" widths are those of the
// calculation before.
struct Row {
    const char* label;
    std::function<void(TBaseInput&)> change;
    FlexurePath path;
    const char* x;    // nullptr: not computed (0)
    const char* Acf;
    const char* bcf;  // nullptr: unchanged
    const char* text;
};

TEST(SolveFlexure, TheBeamWithOneInputChanged) {
    using P = FlexurePath;
    const Row rows[] = {
        {"Ms 600", [](TBaseInput& i) { i.MsEdit = "600"; }, P::Case3, "156.02", "499.77", "4502.43", "bcf=4502mm"},
        {"M 671", [](TBaseInput& i) { i.MEdit = "671"; }, P::Case3, "212.92", "743.95", "6702.29", "bcf=6702mm"},
        {"M 672", [](TBaseInput& i) { i.MEdit = "672"; }, P::Case3, "213.32", "750.90", "6764.89", "截面不够"},
        {"M 700", [](TBaseInput& i) { i.MEdit = "700"; }, P::DepthAboveLimit, "224.59", "-1", nullptr, "截面不够"},
        {"M 700 without the depth limit", [](TBaseInput& i) { i.MEdit = "700", i.CheckBox1 = false; }, P::Case3,
         "224.59", "967.30", "8714.44", "截面不够"},
        {"M 1200", [](TBaseInput& i) { i.MEdit = "1200"; }, P::NegativeDiscriminant, nullptr, "-1", nullptr,
         "截面不够"},
        {"M 300", [](TBaseInput& i) { i.MEdit = "300"; }, P::Case2, "88.96", "-191.28", nullptr, "截面不够"},
        {"M 100", [](TBaseInput& i) { i.MEdit = "100"; }, P::Case1, "34.36", "-399.44", nullptr, "截面不够"},
        {"As 1000, M 300, no steel rule", [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "300", i.CheckBox3 = false; },
         P::Case2, "81.38", "158.98", "1432.25", "bcf=1432mm"},
        {"As 1000, M 200, no steel rule", [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200", i.CheckBox3 = false; },
         P::Case1, "53.74", "49.71", "447.83", "bcf=448mm"},
        {"As 1000, M 200", [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200"; }, P::Case1, "53.74", "1365.93",
         "12305.69", "bcf=12306mm"},
        {"As 1000, M 120", [](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "120"; }, P::Case1, "32.69", "-27.96",
         nullptr, "截面不够"},
        {"M -100", [](TBaseInput& i) { i.MEdit = "-100"; }, P::NoFibreNeeded, nullptr, "0", "0", "bcf=0mm"},
        {"M -100, Ms 600", [](TBaseInput& i) { i.MEdit = "-100", i.MsEdit = "600"; }, P::NoFibreNeeded, nullptr,
         "499.77", "4502.43", "bcf=4502mm"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        for (bool afterDefault : {false, true}) {
            TBaseRec rec;
            TCalcValues v;
            if (afterDefault) ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
            const double bcfBefore = rec.bcf;
            ASSERT_EQ(RunCalc(rec, With(r.change), v), ErrorKind::None);
            EXPECT_EQ(v.flexure.path, r.path);
            if (r.x) {
                EXPECT_TRUE(MatchesDigits(v.flexure.x, r.x));
            } else {
                EXPECT_EQ(v.flexure.x, 0);
            }
            EXPECT_TRUE(MatchesDigits(rec.Acf, r.Acf));
            if (r.bcf) {
                EXPECT_TRUE(MatchesDigits(rec.bcf, r.bcf));
            } else {
                EXPECT_EQ(rec.bcf, bcfBefore);
            }
            EXPECT_EQ(v.flexure.ResultText, r.text);
        }
    }
}

TEST(SolveFlexure, DiscriminantOfTheTooLargeMoment) {
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MEdit = "1200"; }), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(v.flexure.D, "-27444.4"));
}

TEST(SolveFlexure, StrainAndStressInCasesOneAndTwoAreTheAllowableOnes) {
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
    EXPECT_EQ(v.flexure.ResultText, "截面不够");
    EXPECT_GT(rec.Acf, 0);
    EXPECT_TRUE(MatchesDigits(rec.bcf, "6764.89"));
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MEdit = "672", i.CheckBox2 = false; }), v), ErrorKind::None);
    EXPECT_EQ(v.flexure.ResultText, "bcf=6765mm");
}

TEST(SolveFlexure, CapacityRuleRejectsADepthAboveTheBalancedOne) {
    // Mcf < 0, so no fibre; but fy·As/(fcm·b) = 310·10000/(16.5·500) = 375.8 mm > ξb·h0 = 280.16 mm.
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.As0Str = "10000", i.MEdit = "-200"; }), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(v.flexure.x0, "375.76"));
    EXPECT_EQ(v.flexure.ResultText, "截面不够");
    EXPECT_EQ(rec.Acf, 0);
    EXPECT_EQ(rec.bcf, 0);
}

struct Failure {
    const char* label;
    std::function<void(TBaseInput&)> change;
    ErrorKind kind;
    const char* quantity;
    const char* field;  // the first field of the calculation left unwritten
};

TEST(SolveFlexure, InputsThatStopTheCalculation) {
    const auto div0 = ErrorKind::DivisionByZero;
    const Failure failures[] = {
        {"fc 0", [](TBaseInput& i) { i.CStr = 11, i.fcstr = "0"; }, div0, "D", "ecf"},
        {"[εcf] 0 in case 1", [](TBaseInput& i) { i.ncfStr = "2", i.WfStr = 4, i.tcfEdit = "1", i.MEdit = "100"; },
         div0, "Acf", "Acf"},
        {"[εcf] 0 in case 2", [](TBaseInput& i) { i.ncfStr = "2", i.WfStr = 4, i.tcfEdit = "1", i.MEdit = "300"; },
         div0, "Acf", "Acf"},
        {"ξcfb 2 in case 2", [](TBaseInput& i) { i.MiEdit = "120", i.WfStr = 4, i.tcfEdit = "2.3047673639086965"; },
         div0, "Acf", "Acf"},
        {"x 0 in case 3", [](TBaseInput& i) { i.aasstr = "0", i.MEdit = "0", i.ncfStr = "10", i.WfStr = 3; }, div0,
         "εcf", "ecf"},
        {"εcf 0 in case 3",
         [](TBaseInput& i) { i.MiEdit = "1600", i.MEdit = "512.83341934615419", i.CheckBox1 = false; }, div0, "Acf",
         "Acf"},
        {"h 0 with the steel rule", [](TBaseInput& i) { i.hEdit = "0", i.bfEdit = "700", i.hfEdit = "150"; }, div0,
         "AcfSteel", "bcf"},
        {"no layers", [](TBaseInput& i) { i.ncfStr = "0"; }, div0, "bcf", "bcf"},
        {"no sheet thickness", [](TBaseInput& i) { i.WfStr = 4, i.tcfEdit = "0"; }, div0, "bcf", "bcf"},
        {"width beyond int64", [](TBaseInput& i) { i.WfStr = 4, i.tcfEdit = "1e-20"; }, ErrorKind::InvalidOperation,
         "bcf", "taucf"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.label);
        TBaseRec rec = MarkedRecord();
        TCalcValues v;
        std::string quantity;
        EXPECT_EQ(RunCalc(rec, With(f.change), v, &quantity), f.kind);
        EXPECT_EQ(quantity, f.quantity);
        if (std::string(f.quantity) == "AcfSteel") {
            // D < 0 gave Acf −1 before the steel rule; εcf and σcf were skipped.
            EXPECT_EQ(rec.Acf, -1);
            EXPECT_TRUE(testing::IsMarked(rec, testing::Field("ecf")));
            EXPECT_TRUE(testing::IsMarked(rec, testing::Field("bcf")));
            EXPECT_TRUE(testing::IsMarked(rec, testing::Field("taucf")));
        } else {
            ExpectStoppedAt(rec, f.field);
        }
    }
}

}  // namespace
}  // namespace karvelo
