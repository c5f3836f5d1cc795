// Karvelo against the beams worked out by hand (the same table that the
// verification notes for engineers are generated from).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "calc/input_catalogue.h"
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
        Trace trace;
        ASSERT_EQ(RunCalc(rec, verification::InputOf(beam), v, nullptr, &trace), ErrorKind::None);
        if (beam.path) {
            EXPECT_EQ(v.flexure.path, *beam.path) << verification::RoadText(trace.decisions);
        }
        if (!beam.resultText.empty()) {
            EXPECT_EQ(v.flexure.ResultText, beam.resultText);
        }
        for (const verification::Expected& e : beam.expected) {
            std::optional<double> actual = verification::QuantityValue(rec, v, trace, e.quantity);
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

// Whether the default beam's calculation would meet the beam's hand values as
// well: then they cannot tell whether the beam's changes were taken at all.
bool DefaultBeamMeetsTheHandValues(const WorkedBeam& beam) {
    if (beam.error != ErrorKind::None) return false;
    TBaseRec rec;
    TCalcValues v;
    Trace trace;
    if (RunCalc(rec, TBaseInput{}, v, nullptr, &trace) != ErrorKind::None) return false;
    if (beam.path && v.flexure.path != *beam.path) return false;
    if (!beam.resultText.empty() && v.flexure.ResultText != beam.resultText) return false;
    for (const verification::Expected& e : beam.expected) {
        std::optional<double> actual = verification::QuantityValue(rec, v, trace, e.quantity);
        if (!actual || !verification::AgreesToDigits(*actual, e.value)) return false;
    }
    return true;
}

// Every input of the catalogue is changed by some worked beam whose hand
// values tell the change, so that a formula that takes an input wrongly fails
// a worked beam. The identifier names the beam and enters no formula.
TEST(WorkedBeams, EveryInputIsVariedByABeamWhoseHandValuesShowIt) {
    const TBaseInput start;
    for (const InputSpec& spec : kInputs) {
        if (spec.name == "BaseNameEdit") continue;
        SCOPED_TRACE(spec.name);
        std::vector<std::string> varying, telling;
        for (const WorkedBeam& beam : verification::WorkedBeams()) {
            const TBaseInput in = verification::InputOf(beam);
            const bool varied = std::visit([&](auto member) { return in.*member != start.*member; }, spec.member);
            if (!varied) continue;
            varying.push_back(beam.id);
            if (!DefaultBeamMeetsTheHandValues(beam)) telling.push_back(beam.id);
        }
        EXPECT_FALSE(varying.empty()) << "no worked beam changes " << spec.name
                                      << ": add one, with values worked by hand, to verification/worked_beams.cpp";
        EXPECT_TRUE(varying.empty() || !telling.empty())
            << "the worked beams that change " << spec.name
            << " have hand values that the default beam meets as well: give one a value its change moves";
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
