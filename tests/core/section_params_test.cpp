/*
 * Checks ComputeSectionParams on records filled by ReadInputs: the cap on the allowable strain,
 * flange widths raised to the web, the choice of ψ, and what a failing full calculation leaves
 * behind. Most tests build a fresh TBaseRec for each case and change one input text through With.
 * The last test runs RunCalc twice on one record and compares the fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/read_inputs.h"
#include "calc/section_params.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::RunCalc;
using testing::With;

TEST(ComputeSectionParams, AllowableStrainIsCappedAtTwoThirdsOfTheUltimate) {
    TBaseRec rec;
    ReadInputs(rec, TBaseInput{});
    ComputeSectionParams(rec);
    EXPECT_EQ(rec.ecfAllow, 2 * rec.ecfu / 3);  // Km·εcfu = 0.0134929 is lowered
    EXPECT_LT(rec.ecfAllow, 0.01);
}

TEST(ComputeSectionParams, FlangeWidthsAreRaisedToTheWeb) {
    // Each case is the bf text, the bf1 text, then the two widths expected. Under the default
    // input anything narrower than 500, including 0 and negatives, comes out as 500.
    const std::tuple<const char*, const char*, double, double> cases[] = {
        {"500", "-300", 500, 500},  // as wide as the web stays; negative is raised
        {"0", "200", 500, 500},
        {"700", "800", 700, 800},
    };
    for (auto [bf, bf1, wantBf, wantBf1] : cases) {
        TBaseRec rec;
        ReadInputs(rec, With([&](TBaseInput& i) { i.bfEdit = bf, i.bf1Edit = bf1; }));
        ComputeSectionParams(rec);
        EXPECT_EQ(rec.bf, wantBf) << bf;
        EXPECT_EQ(rec.bf1, wantBf1) << bf1;
    }
}

// ψ as formed unless the beam is unloaded (0.2, no initial strain) or the
// option bounds it to 0.2…1.0; the option off leaves every loaded beam as it was.
TEST(ComputeSectionParams, PsiIsTakenAsFormedUnlessUnloadedOrBounded) {
    struct Case {
        const char* Mi;
        bool bounded;
        double psi;  // NaN: as the formula gives it, outside 0.2…1.0
    } cases[] = {
        {"0", false, 0.2},   {"0", true, 0.2},   {"40", false, NAN}, {"40", true, 0.2},
        {"900", false, NAN}, {"900", true, 1.0}, {"-50", false, NAN}, {"-50", true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Mi) + (c.bounded ? ", bounded" : ""));
        TBaseRec rec;
        ReadInputs(rec, With([&](TBaseInput& i) { i.MiEdit = c.Mi; }));
        // The braced last argument switches the bounding of ψ; both pointers are passed as null.
        ComputeSectionParams(rec, nullptr, nullptr, {c.bounded});
        // This is recomputed from the record's own fields in the same order, so the exact
        // comparison below holds only while the code forms ψ the same way.
        const double formed = 1.1 - 0.65 * rec.ftk / (rec.sigmasi * rec.rhote);
        if (std::isnan(c.psi)) {
            EXPECT_EQ(rec.psi, formed);
            EXPECT_TRUE(rec.psi < 0.2 || rec.psi > 1.0);
        } else {
            EXPECT_EQ(rec.psi, c.psi);
        }
        const bool unloaded = std::string(c.Mi) == "0";
        // Mi "0" is the only case with all three initial strains zero; "-50" counts as loaded.
        EXPECT_EQ(rec.esi == 0 && rec.eci == 0 && rec.ei == 0, unloaded);
        if (!unloaded) {
            EXPECT_DOUBLE_EQ(rec.esi, 10 * rec.psi * rec.Mi / (rec.eta * rec.Es * rec.As * 515));
        }
    }
}

TEST(ComputeSectionParams, FailureLeavesThePreviousCalculationsLaterFields) {
    TBaseRec rec;
    TCalcValues values;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, values), ErrorKind::None);
    // A copy of the successful run's record, so the fields past σsi can be checked as unchanged
    // after the failing run.
    const TBaseRec before = rec;
    EXPECT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.As0Str = "0", i.bEdit = "400"; }), values), ErrorKind::DivisionByZero);
    EXPECT_EQ(rec.b, 400);
    EXPECT_EQ(rec.As, 0);
    EXPECT_EQ(rec.rho, 0);  // written before σsi stopped
    EXPECT_EQ(rec.sigmasi, before.sigmasi);
    EXPECT_EQ(rec.psi, before.psi);
    EXPECT_EQ(rec.xicfb, before.xicfb);
    EXPECT_EQ(rec.Acf, before.Acf);
    EXPECT_EQ(rec.bcf, before.bcf);
    EXPECT_EQ(rec.Wscf, before.Wscf);
}

}  // namespace
}  // namespace karvelo
