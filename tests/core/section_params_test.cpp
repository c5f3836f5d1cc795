#include <gtest/gtest.h>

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

TEST(ComputeSectionParams, FailureLeavesThePreviousCalculationsLaterFields) {
    TBaseRec rec;
    TCalcValues values;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, values), ErrorKind::None);
    const TBaseRec before = rec;
    EXPECT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MiEdit = "0", i.bEdit = "400"; }), values), ErrorKind::DivisionByZero);
    EXPECT_EQ(rec.b, 400);
    EXPECT_EQ(rec.Mi, 0);
    EXPECT_NE(rec.sigmasi, before.sigmasi);  // σsi is 0 now, the last field written
    EXPECT_EQ(rec.sigmasi, 0);
    EXPECT_EQ(rec.psi, before.psi);
    EXPECT_EQ(rec.xicfb, before.xicfb);
    EXPECT_EQ(rec.Acf, before.Acf);
    EXPECT_EQ(rec.bcf, before.bcf);
    EXPECT_EQ(rec.Wscf, before.Wscf);
}

}  // namespace
}  // namespace karvelo
