// Karvelo against the beams worked out by hand (the same table that the
// verification notes for engineers are generated from).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "calc/input_catalogue.h"
#include "calc/material_sources.h"
#include "calc/trace.h"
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

// The record fields an input gives a value: the one it feeds, and for a list
// the material properties its entry chooses.
std::set<std::string_view> FieldsOf(const InputSpec& spec) {
    std::set<std::string_view> fields{spec.feeds};
    for (const MaterialSource& source : kMaterialSources)
        if (source.code == spec.feeds) fields.insert(source.field);
    return fields;
}

// The quantities of `trace` whose values a hand value of `expected` is
// formed from, itself included: what moves when one of them does.
std::set<std::string_view> BehindTheHandValues(const Trace& trace, const std::vector<verification::Expected>& expected) {
    std::set<std::string_view> behind;
    for (const verification::Expected& e : expected) behind.insert(e.quantity);
    for (auto entry = trace.rbegin(); entry != trace.rend(); ++entry)
        if (behind.count(entry->formula->name))
            for (const auto& [operand, value] : entry->operands) behind.insert(operand);
    return behind;
}

// Every formula that reads an input is traced by a worked beam (or check)
// that changes that input and has a hand value the formula's result goes
// into. An input taken into a formula where it does not belong then meets
// a hand value worked without it: multiplied wrongly into Vbcf1, a new
// shear input moves Wscf away from the value worked by hand.
TEST(WorkedBeams, EveryFormulaReadingAnInputMovesAHandValueOfABeamThatChangesIt) {
    const TBaseInput start;
    struct Worked {
        std::string id;
        TBaseInput input;
        Trace trace;
        std::set<std::string_view> behind;
    };
    std::vector<Worked> worked;
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        if (beam.error != ErrorKind::None) continue;
        Worked w{beam.id, verification::InputOf(beam), {}, {}};
        TBaseRec rec;
        TCalcValues v;
        RunCalc(rec, w.input, v, nullptr, &w.trace);
        w.behind = BehindTheHandValues(w.trace, beam.expected);
        worked.push_back(std::move(w));
    }
    for (const verification::WorkedCheck& check : verification::WorkedChecks()) {
        Worked w{check.id, start, verification::RunCheck(check).trace, {}};
        if (check.apply) check.apply(w.input);
        w.behind = BehindTheHandValues(w.trace, check.expected);
        worked.push_back(std::move(w));
    }
    for (const InputSpec& spec : kInputs) {
        if (spec.feeds.empty() || spec.kind == InputKind::Text) continue;
        const std::set<std::string_view> fields = FieldsOf(spec);
        std::set<std::string_view> reading, moving;  // formula ids
        for (const Worked& w : worked) {
            const bool varied = std::visit([&](auto member) { return w.input.*member != start.*member; }, spec.member);
            for (const TraceEntry& e : w.trace) {
                const bool reads = std::any_of(e.operands.begin(), e.operands.end(),
                                               [&](const auto& operand) { return fields.count(operand.first) > 0; });
                if (!reads) continue;
                reading.insert(e.formula->id);
                if (varied && w.behind.count(e.formula->name)) moving.insert(e.formula->id);
            }
        }
        for (std::string_view id : reading) {
            EXPECT_TRUE(moving.count(id)) << "formula " << id << " reads " << spec.name
                                          << ", but no worked beam that changes " << spec.name
                                          << " has a hand value it goes into";
        }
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
