// Karvelo against the beams worked out by hand (the same table that the
// verification notes for engineers are generated from).
#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"
#include "verification/worked_beams.h"

namespace karvelo {
namespace {

using testing::ExpectStoppedAt;
using testing::IsMarked;
using testing::MarkedRecord;
using testing::RunCalc;
using verification::WorkedBeam;

TEST(WorkedBeams, CompletedCalculationsAgreeWithTheHandValues) {
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        if (beam.error != ErrorKind::None) continue;
        SCOPED_TRACE(beam.id + " " + beam.title);
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, verification::InputOf(beam), v), ErrorKind::None);
        if (beam.path) {
            EXPECT_EQ(v.flexure.path, *beam.path) << verification::PathName(v.flexure.path);
        }
        if (!beam.resultText.empty()) {
            EXPECT_EQ(v.flexure.ResultText, beam.resultText);
        }
        for (const verification::Expected& e : beam.expected) {
            std::optional<double> actual = verification::QuantityValue(rec, v, e.quantity);
            ASSERT_TRUE(actual.has_value()) << e.quantity;
            EXPECT_TRUE(verification::AgreesToDigits(*actual, e.value))
                << e.quantity << " = " << testing::MatchesDigits(*actual, e.value).message();
        }
        if (beam.path == FlexurePath::NoFibreNeeded || beam.path == FlexurePath::NegativeDiscriminant) {
            EXPECT_EQ(v.flexure.x, 0);  // no compression depth is computed on these roads
        }
    }
}

TEST(WorkedBeams, RoadsWithoutAWidthKeepThePreviousOne) {
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        if (!beam.bcfUnchanged) continue;
        SCOPED_TRACE(beam.id);
        TBaseRec rec;
        TCalcValues v;
        ASSERT_EQ(RunCalc(rec, verification::InputOf(beam), v), ErrorKind::None);
        EXPECT_EQ(rec.bcf, 0);
        ASSERT_EQ(RunCalc(rec, TBaseInput{}, v), ErrorKind::None);
        const double before = rec.bcf;
        ASSERT_EQ(RunCalc(rec, verification::InputOf(beam), v), ErrorKind::None);
        EXPECT_EQ(rec.bcf, before);
    }
}

TEST(WorkedBeams, StoppedCalculationsFailWhereTheHandCalculationDoes) {
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        if (beam.error == ErrorKind::None) continue;
        SCOPED_TRACE(beam.id + " " + beam.title);
        TBaseRec rec = MarkedRecord();
        TCalcValues v;
        std::string quantity;
        EXPECT_EQ(RunCalc(rec, verification::InputOf(beam), v, &quantity), beam.error);
        EXPECT_EQ(quantity, beam.errorQuantity);
        if (!beam.stoppedAt.empty()) ExpectStoppedAt(rec, beam.stoppedAt);
    }
}

TEST(WorkedBeams, SteelRuleDivisionAfterANegativeDiscriminant) {
    // h 0 with a tension flange: D < 0 gives Acf −1 and skips εcf and σcf;
    // the steel rule then divides by Ecf·h = 0.
    const auto& beams = verification::WorkedBeams();
    auto it = std::find_if(beams.begin(), beams.end(), [](const WorkedBeam& b) { return b.errorQuantity == "AcfSteel"; });
    ASSERT_NE(it, beams.end());
    TBaseRec rec = MarkedRecord();
    TCalcValues v;
    ASSERT_EQ(RunCalc(rec, verification::InputOf(*it), v), ErrorKind::DivisionByZero);
    EXPECT_EQ(rec.Acf, -1);
    for (const char* name : {"ecf", "sigmacf", "bcf", "taucf"}) EXPECT_TRUE(IsMarked(rec, testing::Field(name))) << name;
}

}  // namespace
}  // namespace karvelo
