/*
 * Tests CheckDesign, which takes a record RunCalc has already calculated, its h0 and a given
 * design (sheet layers and width, strip layers, width and spacing, phi). It returns the case
 * reached, Mu, the ratios and a verdict, and records each formula and decision in a Trace. Check
 * runs these two steps in that order. The tests compare hand-worked checks value by value, make a
 * chosen decision fail, feed random beams their own designed sheet back, and re-evaluate every
 * traced formula from its text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "calc/design_check.h"
#include "calc/review_checks.h"
#include "materials/selection_lists.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::MatchesDigits;
using testing::RunCalc;
using testing::With;

// One checked beam: the calculated record, its running values, the check and the trace the check
// filled.
struct Checked {
    TBaseRec rec;
    TCalcValues values;
    DesignCheck check;
    Trace trace;
};

Checked Check(const TBaseInput& in, const GivenDesign& given) {
    Checked c;
    // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; a failed run still
    // goes on to the check.
    EXPECT_EQ(RunCalc(c.rec, in, c.values), ErrorKind::None);
    c.check = CheckDesign(c.rec, c.values.section.h0, given, FlexureOptionsOf(in), &c.trace);
    return c;
}

// The worked checks of verification/: each value as worked by hand, the case and the verdict.
TEST(CheckDesign, CarriesWhatTheHandWorkingGives) {
    for (const verification::WorkedCheck& w : verification::WorkedChecks()) {
        SCOPED_TRACE(w.id);
        const verification::CheckRun r = verification::RunCheck(w);
        EXPECT_EQ(r.check.path, w.path);
        EXPECT_EQ(r.check.satisfied, w.satisfied);
        for (const verification::Expected& e : w.expected) {
            // A quantity may be traced more than once; the last entry is the one compared, digit
            // by digit, with the hand value.
            const TraceEntry* entry = LastEntryFor(r.trace, e.quantity);
            ASSERT_NE(entry, nullptr) << e.quantity;
            EXPECT_TRUE(MatchesDigits(entry->result, e.value)) << e.quantity;
        }
    }
}

// What each check rejects, and that a sound design passes.
TEST(CheckDesign, EachCheckRejectsItsFault) {
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        GivenDesign given;
        // A case with no change runs the default beam; only the given design differs.
        const DecisionDef* fails;  // nullptr: every check met
    } cases[] = {
        {"sound", nullptr, {2, 390, 2, 100, 200, 0.85}, nullptr},
        {"too narrow a sheet", nullptr, {2, 370, 2, 100, 200, 0.85}, &decision::MWithinMug},
        {"two layers wider than the soffit", nullptr, {2, 520, 1, 100, 200, 0.85}, &decision::bcfgFitsSoffit},
        {"strips edge to edge and more", [](TBaseInput& i) { i.VEdit = "900"; }, {2, 390, 2, 250, 200, 0.85},
         &decision::WscfgAtMostOne},
        {"too little shear", [](TBaseInput& i) { i.VEdit = "700"; }, {2, 390, 1, 100, 200, 0.85},
         &decision::VWithinCapacity},
        {"strips higher than the beam", [](TBaseInput& i) { i.hcfStr = "900"; }, {2, 390, 1, 100, 200, 0.85},
         &decision::hcfWithinH},
        {"one layer wider than the soffit", nullptr, {1, 800, 1, 100, 200, 0.85}, &decision::bcfgFitsSoffit},
        {"steel stress under Ms", [](TBaseInput& i) { i.MsEdit = "600"; }, {2, 390, 1, 100, 200, 0.85},
         &decision::AcfgAtLeastSteel},
        {"too many layers", nullptr, {20, 40, 1, 100, 200, 0.85}, &decision::KmgPositive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked r = Check(c.change ? With(c.change) : TBaseInput{}, c.given);
        std::vector<const DecisionDef*> failed;
        // Every decision the trace records as failed is collected, to find the one the case
        // targets.
        for (const DecisionEntry& e : r.trace.decisions)
            if (e.Failed()) failed.push_back(e.def);
        // Other checks may fail alongside the target; a sound design must have no failed decision
        // at all.
        EXPECT_EQ(r.check.satisfied, c.fails == nullptr);
        if (c.fails) EXPECT_NE(std::find(failed.begin(), failed.end(), c.fails), failed.end());
        else EXPECT_TRUE(failed.empty());
    }
}

// The design's own sheet, checked, carries M, on random beams in every case;
// its own strips carry V. Where the required area jumps between cases 1 and
// 2 the sheet may carry more than M, never less.
TEST(CheckDesign, InvertsTheDesignOnRandomBeams) {
    // A fixed seed keeps the 4000 random beams the same on every run.
    std::mt19937 rng(20261214);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto text = [](double v) { return std::to_string(v); };
    std::map<FlexurePath, int> exact, tried;
    for (int n = 0; n < 4000; ++n) {
        TBaseInput in;
        const double b = uniform(200, 600), h = uniform(300, 900), as = uniform(25, 60);
        // As runs from 300 mm² up to 3 % of b·h.
        const double As = uniform(300, 0.03 * b * h);
        in.bEdit = text(b), in.hEdit = text(h), in.aasstr = text(as), in.As0Str = text(As);
        // M scales with b·h². For example, b 500, h 550 and a factor of 0.1 give
        // 0.1·15·500·302500/1e6 ≈ 226.9.
        in.MEdit = text(uniform(0.02, 0.4) * 15 * b * h * h / 1e6);
        // Every seventh beam has Mi "0"; the others have up to half of M.
        in.MiEdit = n % 7 == 0 ? "0" : text(uniform(0, 0.5) * std::stod(in.MEdit));
        in.ncfStr = std::to_string(1 + n % 5);
        in.CStr = static_cast<std::int32_t>(n % 6);
        in.VEdit = text(uniform(100, 1200));
        in.CheckBox1 = n % 2 == 0, in.CheckBox3 = false, in.CheckBox4 = n % 3 == 0;
        TBaseRec rec;
        TCalcValues values;
        // Beams whose calculation stops are skipped, as are those without a sheet or outside cases
        // 1 to 3.
        if (RunCalc(rec, in, values) != ErrorKind::None) continue;
        const FlexurePath path = values.flexure.path;
        if (rec.Acf <= 0 || (path != FlexurePath::Case1 && path != FlexurePath::Case2 && path != FlexurePath::Case3))
            continue;
        // The design's own sheet, with strips of width Wscf·100 at a spacing of 100, so that width
        // over spacing equals Wscf.
        const GivenDesign own{rec.ncf, rec.bcf, rec.ncf, rec.Wscf > 0 ? rec.Wscf * 100 : 0, 100, rec.phi};
        // The capacity limit is on, the bar stress limit is off, and the depth limit follows
        // CheckBox1, as in the design.
        const DesignCheck c = CheckDesign(rec, values.section.h0, own, {.depthLimit08 = in.CheckBox1, .capacityLimit = true, .barStressLimit = false});
        SCOPED_TRACE("beam " + std::to_string(n));
        ++tried[path];
        // The relative tolerance of 1e-9 allows for rounding when Mu is worked back from the
        // sheet.
        EXPECT_GE(c.Mu, rec.M * (1 - 1e-9));
        const bool sameCase = (path == FlexurePath::Case1 && c.path == CheckCase::Case1) ||
                              (path == FlexurePath::Case2 && c.path == CheckCase::Case2) ||
                              (path == FlexurePath::Case3 && c.path == CheckCase::Case3);
        // When the check reaches the case the design took, Mu and x must reproduce M and the
        // design's x.
        if (sameCase) {
            EXPECT_NEAR(c.Mu, rec.M, 1e-9 * std::fabs(rec.M) + 1e-9);
            EXPECT_NEAR(c.x, values.flexure.x, 1e-7 * rec.h);
            ++exact[path];
        } else {
            // Only the jump between cases 1 and 2 lets a sheet carry more.
            EXPECT_EQ(path, FlexurePath::Case1);
            // Any other outcome must be a case 1 design whose sheet the check reads as case 2.
            EXPECT_EQ(c.path, CheckCase::Case2);
        }
        // Only when V exceeds Vbrc do the strips carry shear, and then the design's own strips are
        // used to exactly 1.
        if (rec.V > rec.Vbrc) {
            EXPECT_NEAR(c.VRatio, 1, 1e-9);
        }
    }
    // At least 20 exact matches per case, so that no case passes only because few beams reached
    // it.
    for (FlexurePath path : {FlexurePath::Case1, FlexurePath::Case2, FlexurePath::Case3}) {
        SCOPED_TRACE(static_cast<int>(path));
        EXPECT_GE(exact[path], 20) << "of " << tried[path];
    }
}

// Every formula of the check reads from its text with the operands traced.
TEST(CheckDesign, TracedFormulasAgreeWithTheirText) {
    // The unary + turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (auto change : {+[](TBaseInput&) {},
                        +[](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "300", i.CheckBox3 = false; },
                        +[](TBaseInput& i) { i.As0Str = "1000", i.MEdit = "200", i.CheckBox3 = false; }}) {
        const Checked r = Check(With(change), {2, 400, 2, 100, 200, 1.0});
        ASSERT_FALSE(r.trace.empty());
        // Each entry's formula, evaluated from its text with the traced operands, must give the
        // traced result.
        for (const TraceEntry& e : r.trace) EXPECT_TRUE(AgreesWithFormula(e)) << e.formula->id;
    }
}

}  // namespace
}  // namespace karvelo
