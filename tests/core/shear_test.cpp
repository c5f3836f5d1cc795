/*
 * Exercises SolveShear through full calculations run by RunCalc, on the default beam and on single
 * input changes. Results are checked against written digits with MatchesDigits: Vbrc, the strip
 * quantities Wscf and Vbcf once V exceeds Vbrc, the limit on λ and its effect on εcfv, and the
 * anchorage length Ld. Some tests reuse one record across runs to show which fields carry over.
 * The last test uses a marked record to check that a zero strip height stops the calculation at
 * Wscf.
 */
#include <gtest/gtest.h>

#include "calc/shear.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::ExpectStoppedAt;
using testing::MarkedRecord;
using testing::MatchesDigits;
using testing::RunCalc;
using testing::With;

// The default V does not exceed Vbrc, so no strips are designed and both strip fields stay zero.
TEST(SolveShear, DefaultBeam) {
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
    EXPECT_EQ(rec.taucf, 0.5);
    EXPECT_TRUE(MatchesDigits(rec.Ld, "274.54"));
    EXPECT_EQ(rec.lambda, 3);
    EXPECT_TRUE(MatchesDigits(rec.ecfv, "0.0053333"));
    EXPECT_TRUE(MatchesDigits(rec.Vbrc, "525.06825"));
    EXPECT_EQ(rec.Wscf, 0);
    EXPECT_EQ(rec.Vbcf, 0);
}

// Vbcf at a strip ratio of 1 is what the strips carry when the ratio is the
// quotient (V − Vbrc)/Vbcf; read back from a calculation with V above Vbrc.
double VbcfAtRatioOne(const TBaseRec& rec) { return (rec.V - rec.Vbrc) / rec.Wscf; }

TEST(SolveShear, StripsDesignedForTheShearAboveVbrc) {
    struct Case {
        const char* label;
        std::function<void(TBaseInput&)> change;
        const char* Wscf;
        const char* VbcfAtOne;
    } cases[] = {
        {"V 700", [](TBaseInput& i) { i.VEdit = "700"; }, "2.06928", "84.5376"},
        {"V 700, hcf 300", [](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "300"; }, "2.75904", "63.4032"},
        {"closed wrap", [](TBaseInput& i) { i.VEdit = "700", i.RadioGroup1 = 0; }, nullptr, "99.456"},
        {"side strips", [](TBaseInput& i) { i.VEdit = "700", i.RadioGroup1 = 2; }, nullptr, "69.6192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, With(c.change), v), ErrorKind::None);
        if (c.Wscf) {
            EXPECT_TRUE(MatchesDigits(rec.Wscf, c.Wscf));
        }
        // By that definition, Wscf times this value is V − Vbrc. Raising hcf to 300 raises Wscf
        // from 2.06928 to 2.75904 and lowers this value from 84.5376 to 63.4032, and both products
        // are about 174.93 = 700 − 525.06825.
        EXPECT_TRUE(MatchesDigits(VbcfAtRatioOne(rec), c.VbcfAtOne));
        EXPECT_NEAR(rec.Vbcf, 700 - 525.06825, 1e-9);  // the strips carry V − Vbrc
        EXPECT_TRUE(MatchesDigits(rec.Vbrc, "525.06825"));
    }
}

TEST(SolveShear, ShearSpanRatioIsLimited) {
    // λ is held to 1.5…3: 3.5 drops to 3, and anything below 1.5, including 0, negatives and text
    // that does not parse, rises to 1.5.
    const std::pair<const char*, double> cases[] = {{"3.5", 3}, {"3", 3},   {"2.0", 2}, {"1.5", 1.5},
                                                    {"1.0", 1.5}, {"0", 1.5}, {"-2", 1.5}, {"abc", 1.5}};
    for (auto [text, lambda] : cases) {
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, With([&](TBaseInput& i) { i.lambdaEdit = text; }), v), ErrorKind::None);
        EXPECT_EQ(rec.lambda, lambda) << text;
        EXPECT_DOUBLE_EQ(rec.ecfv, (0.24 * lambda + 0.4) * rec.ecfu / 3) << text;
    }
    TBaseRec rec;
    TCalcValues v;
    // With the same record reused, λ text 1.0 gives λ 1.5 and εcfv = 0.76·εcfu/3 = 0.0036190, and
    // 2.0 gives 0.88·εcfu/3 = 0.0041905. Here εcfu/3 = 0.0047619, as in the default 1.12·0.0047619
    // = 0.0053333.
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.lambdaEdit = "1.0"; }), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(rec.ecfv, "0.0036190"));
    ASSERT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.lambdaEdit = "2.0"; }), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(rec.ecfv, "0.0041905"));
}

TEST(SolveShear, NoStripsWhereConcreteAndStirrupsSuffice) {
    // V exactly equal to Vbrc, negative or zero leaves both strip fields zero.
    for (const char* V : {"525.06825", "-50", "0"}) {
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, With([&](TBaseInput& i) { i.VEdit = V; }), v), ErrorKind::None);
        EXPECT_EQ(rec.Wscf, 0) << V;
        EXPECT_EQ(rec.Vbcf, 0) << V;
    }
}

TEST(SolveShear, VbrcAndLdAreIndependentOfEachOthersInputs) {
    TBaseRec a, b;
    TCalcValues v;
    ASSERT_EQ(RunCalc(a, TBaseInput{}, v), ErrorKind::None);
    // The fibre count, λ, V and strip height change, yet Vbrc stays. The next run changes the wrap
    // form instead of the count, and Ld stays.
    ASSERT_EQ(RunCalc(b, With([](TBaseInput& i) { i.ncfStr = "2", i.lambdaEdit = "1.7", i.VEdit = "900", i.hcfStr = "250"; }),
                  v),
              ErrorKind::None);
    EXPECT_EQ(a.Vbrc, b.Vbrc);
    TBaseRec c;
    ASSERT_EQ(RunCalc(c, With([](TBaseInput& i) { i.lambdaEdit = "1.7", i.VEdit = "900", i.hcfStr = "250", i.RadioGroup1 = 0; }),
                  v),
              ErrorKind::None);
    EXPECT_EQ(a.Ld, c.Ld);
}

TEST(SolveShear, AnchorageWithoutFibreIsZero) {
    const std::function<void(TBaseInput&)> changes[] = {
        [](TBaseInput& i) { i.MEdit = "700"; },                   // Acf −1
        [](TBaseInput& i) { i.MEdit = "300"; },                   // negative case result
        [](TBaseInput& i) { i.MEdit = "-100", i.CheckBox3 = false; },  // Acf 0
    };
    for (const auto& change : changes) {
        TBaseRec rec;
        TCalcValues v;
        // A successful default run first leaves a non-zero Ld in the record, so a zero afterwards
        // shows that the changed run wrote it.
        ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
        ASSERT_EQ(RunCalc(rec, With(change), v), ErrorKind::None);
        EXPECT_LE(rec.Acf, 0);
        EXPECT_EQ(rec.Ld, 0);
    }
}

TEST(SolveShear, AnchorageOfARaisedAreaUsesTheLastStrain) {
    // M −100 with Ms 600: the steel rule raises Acf 0; εcf is the previous one.
    const auto raised = [](TBaseInput& i) { i.MEdit = "-100", i.MsEdit = "600"; };
    TBaseRec rec;
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, With(raised), v), ErrorKind::None);
    EXPECT_EQ(rec.Ld, 0);  // εcf 0 before any case was reached
    // The default run leaves its εcf in the record, and the raised run then gives the default
    // beam's Ld from it.
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
    ASSERT_EQ(RunCalc(rec, With(raised), v), ErrorKind::None);
    EXPECT_TRUE(MatchesDigits(rec.Ld, "274.54"));  // 1e5·Ecf·εcf·ncf·tcf / τcf
}

TEST(SolveShear, StripsWithoutHeightCannotCarryTheShear) {
    // Marked so that ExpectStoppedAt can tell written fields from untouched ones.
    TBaseRec rec = MarkedRecord();
    TCalcValues v;
    std::string quantity;
    EXPECT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "0"; }), v, &quantity),
              ErrorKind::DivisionByZero);
    EXPECT_EQ(quantity, "Wscf");
    EXPECT_EQ(rec.Vbcf, 0);  // at ratio 1, written before the quotient
    ExpectStoppedAt(rec, "Wscf");
}

}  // namespace
}  // namespace karvelo
