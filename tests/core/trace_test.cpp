// The quantity catalogue and the trace: every formula text reads as the code
// computes it, tracing changes nothing, and a stopped calculation names the
// inputs behind the quantity at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calc/formula_text.h"
#include "materials/selection_lists.h"
#include "calc/quantities.h"
#include "calc/record_fields.h"
#include "calc/trace.h"
#include "materials/selection_lists.h"
#include "report/run_calculation.h"
#include "test_support.h"
#include "verification/worked_beams.h"

namespace karvelo {
namespace {

using verification::WorkedBeam;

Outcome Traced(TBaseRec& rec, const TBaseInput& input) {
    RunOptions options;
    options.trace = true;
    return RunCalculation(rec, input, options);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FormulaText, OperandsValuesAndRendering) {
    EXPECT_EQ(FormulaOperands("(bf1 - b) * hf1 / (b * h0)"), (std::vector<std::string_view>{"bf1", "b", "hf1", "h0"}));
    EXPECT_EQ(FormulaOperands("max(min(lambda, 3), 1.5) + sqrt(D) - 1e5"),
              (std::vector<std::string_view>{"lambda", "D"}));

    auto values = [](std::string_view n) -> std::optional<double> {
        if (n == "a") return 7.0;
        if (n == "b") return 2.0;
        return std::nullopt;
    };
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"a - b - 1", 4.0},          // left to right
        {"a / b / 2", 1.75},         // left to right
        {"a - b * 3", 1.0},          // precedence
        {"-a + 10", 3.0},            // sign
        {"1.1 - 0.65 * b", 1.1 - 0.65 * 2.0},
        {"1e6 * a / (b * 4)", 1e6 * 7.0 / 8.0},
        {"sqrt(a * a)", 7.0},
        {"min(a, b, 0.5)", 0.5},
        {"max(min(a, 3), 1.5)", 3.0},
        {"a * c", std::nullopt},     // unknown operand
        {"(a", std::nullopt},        // not a formula
        {"a b", std::nullopt},
    };
    // An operation that is not finite stops the formula, as the steps' checked
    // arithmetic does, even where later operations would give a finite value.
    EXPECT_TRUE(std::isnan(*EvaluateFormula("a / (b - 2)", values)));
    EXPECT_TRUE(std::isnan(*EvaluateFormula("1 / (a * 1e308 * 1e308)", values)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EvaluateFormula(c.text, values), c.value);
    }

    auto symbol = [](std::string_view n) { return std::string(FindSymbol(n)->symbol); };
    EXPECT_EQ(RenderFormula(formula::psi.formula, symbol), "1.1 − 0.65·ftk / (σsi·ρte)");
    EXPECT_EQ(RenderFormula(formula::x.formula, symbol), "h − √(D)");
    EXPECT_EQ(RenderFormula("-1", symbol), "−1");
}

TEST(QuantityCatalogue, FormulasNameKnownSymbolsOnce) {
    std::set<std::string_view> ids;
    for (const FormulaDef* f : kFormulas) {
        SCOPED_TRACE(std::string(f->id));
        EXPECT_TRUE(ids.insert(f->id).second) << "duplicate id";
        EXPECT_NE(FindSymbol(f->name), nullptr) << "no symbol for what it computes";
        for (std::string_view operand : FormulaOperands(f->formula))
            EXPECT_NE(FindSymbol(operand), nullptr) << "no symbol for operand " << operand;
        EXPECT_TRUE(EvaluateFormula(f->formula, [](std::string_view) { return 1.0; }).has_value())
            << "the text is not a formula";
    }
    // Every record field has a printed symbol.
    for (const RecordField& field : kRecordFields) EXPECT_NE(FindSymbol(field.name), nullptr) << field.name;
}

// Every worked beam, traced: the trace changes neither record nor outcome,
// each formula read from its text gives the value stored, the stored fields
// hold the traced results, and a stopped calculation's trace ends with the
// error that stopped it.
TEST(Trace, EveryFormulaReadsAsTheCodeComputesIt) {
    std::set<std::string_view> seen;
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        SCOPED_TRACE(beam.id + " " + beam.title);
        const TBaseInput input = verification::InputOf(beam);
        TBaseRec plain = testing::MarkedRecord(), traced = testing::MarkedRecord();
        const Outcome a = RunCalculation(plain, input);
        const Outcome b = Traced(traced, input);
        EXPECT_EQ(plain, traced);
        EXPECT_EQ(a.caption, b.caption);
        EXPECT_EQ(a.reportText, b.reportText);
        EXPECT_EQ(a.Stopped(), b.Stopped());
        EXPECT_TRUE(a.trace.empty());
        if (b.trace.empty()) {  // stopped while reading the inputs
            EXPECT_TRUE(b.Stopped());
            continue;
        }

        for (std::size_t i = 0; i < b.trace.size(); ++i) {
            const TraceEntry& e = b.trace[i];
            SCOPED_TRACE(std::string(e.formula->id));
            seen.insert(e.formula->id);
            EXPECT_TRUE(AgreesWithFormula(e)) << "formula gives " << Reevaluate(e).value_or(NAN) << ", stored "
                                              << e.result;
            for (const auto& [name, value] : e.operands) EXPECT_FALSE(std::isnan(value)) << name << " unresolved";
            EXPECT_TRUE(e.error == ErrorKind::None || i + 1 == b.trace.size());
        }
        if (beam.error == ErrorKind::None) {
            // The last value traced for a record field is what the field holds.
            for (const RecordField& field : kRecordFields)
                if (const TraceEntry* e = LastEntryFor(b.trace, field.name)) {
                    EXPECT_EQ(e->result, FieldValue(traced, field)) << field.name;
                }
            EXPECT_EQ(LastEntryFor(b.trace, "x") ? LastEntryFor(b.trace, "x")->result : 0.0, b.values.flexure.x);
        } else {
            ASSERT_TRUE(b.Stopped());
            if (b.trace.back().error != ErrorKind::None) {
                EXPECT_EQ(b.trace.back().error, b.error->kind);
                EXPECT_EQ(b.trace.back().formula->ErrorQuantity(), b.error->quantity);
            }
        }
    }
    // The worked checks of a given design, the same way.
    for (const verification::WorkedCheck& w : verification::WorkedChecks()) {
        SCOPED_TRACE(w.id + " " + w.title);
        const verification::CheckRun r = verification::RunCheck(w);
        for (const TraceEntry& e : r.trace) {
            SCOPED_TRACE(std::string(e.formula->id));
            seen.insert(e.formula->id);
            EXPECT_TRUE(AgreesWithFormula(e)) << "formula gives " << Reevaluate(e).value_or(NAN) << ", stored " << e.result;
            for (const auto& [name, value] : e.operands) EXPECT_FALSE(std::isnan(value)) << name << " unresolved";
        }
    }
    // The worked beams and checks between them take every formula of the catalogue.
    // ξb's formula needs a typed steel (its own test below); the moment at
    // x = ξcfb·h only where rounding puts the case-2 depth there, which the
    // continuity of the cases at that depth otherwise rules out.
    for (const FormulaDef* f : kFormulas)
        if (f != &formula::xib && f != &formula::xgAtXicfbH) {
            EXPECT_TRUE(seen.count(f->id)) << f->id << " never traced by a worked beam";
        }
}

// A comparison whose row states its limit as a number is made against that
// number: the limit is written once, in the row, and a step that compared
// with a number of its own would record it here.
TEST(Trace, NumberLimitsAreTheRowsOwn) {
    std::set<std::string_view> seen;
    auto check = [&seen](const std::vector<DecisionEntry>& decisions) {
        for (const DecisionEntry& e : decisions)
            if (e.def->HasBound()) {
                seen.insert(e.def->id);
                EXPECT_EQ(e.limit, e.def->Bound()) << e.def->id;
            }
    };
    for (const WorkedBeam& beam : verification::WorkedBeams()) {
        SCOPED_TRACE(beam.id);
        TBaseRec rec;
        check(Traced(rec, verification::InputOf(beam)).trace.decisions);
    }
    for (const verification::WorkedCheck& w : verification::WorkedChecks()) check(verification::RunCheck(w).trace.decisions);
    for (const DecisionDef* d : kDecisions)
        if (d->HasBound()) {
            EXPECT_TRUE(seen.count(d->id)) << d->id << " never compared by a worked beam";
        }
}

// ξb of a steel outside the table is the formula's, in extended precision.
TEST(Trace, XibOfATypedSteelIsTraced) {
    TBaseInput input;
    input.SteelStr = kSteelList.OtherPosition();  // fy and Es typed
    input.fystr = "300";
    input.EsStr = "2.0";
    TBaseRec rec;
    const Outcome outcome = Traced(rec, input);
    const TraceEntry* xib = LastEntryFor(outcome.trace, "xib");
    ASSERT_NE(xib, nullptr);
    EXPECT_EQ(xib->result, rec.xib);
    EXPECT_TRUE(AgreesWithFormula(*xib));
}

// The start input with `change` made, calculated on a fresh record.
Outcome RunChanged(void (*change)(TBaseInput&)) {
    TBaseInput input;
    change(input);
    TBaseRec rec;
    return RunCalculation(rec, input);
}

// A stopped calculation names the record fields read from the inputs that
// the quantity at fault depends on, through the formulas it took.
TEST(Trace, StoppedCalculationNamesTheInputsBehindTheQuantity) {
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        const char* quantity;
        std::vector<std::string> among;     // must be named
        std::vector<std::string> notAmong;  // must not be named
    } cases[] = {
        {"As 0", [](TBaseInput& i) { i.As0Str = "0"; }, "σsi", {"Mi", "As", "h", "as"}, {"M", "V", "Ms", "ftk"}},
        {"h equal to as", [](TBaseInput& i) { i.hEdit = "35"; }, "γf'", {"bf1", "b", "hf1", "h", "as"}, {"Mi"}},
        {"no web", [](TBaseInput& i) { i.bEdit = "0"; }, "γf'", {"b"}, {}},
        {"an input beyond a double", [](TBaseInput& i) { i.MsEdit = "1e400"; }, "Ms", {"Ms"}, {"M"}},
        {"a height with no integer text", [](TBaseInput& i) { i.hEdit = "1e19"; }, "h", {"h"}, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = RunChanged(c.change);
        ASSERT_TRUE(outcome.Stopped());
        EXPECT_EQ(outcome.error->quantity, c.quantity);
        for (const std::string& name : c.among) EXPECT_TRUE(Contains(outcome.error->dependsOn, name)) << name;
        for (const std::string& name : c.notAmong) EXPECT_FALSE(Contains(outcome.error->dependsOn, name)) << name;
        // Only record fields read from the inputs are named.
        for (const std::string& name : outcome.error->dependsOn) EXPECT_NE(FindRecordField(name), nullptr) << name;
    }
}

// Of those inputs, a stop names the ones whose value alone made it, with the
// value read: each, given another value, gets the calculation past the
// quantity. Where none alone does, it names none.
TEST(Trace, StoppedCalculationNamesTheInputsWhoseValueMadeIt) {
    using Cause = CalcFailure::Cause;
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        std::vector<Cause> causes;
    } cases[] = {
        {"As 0: Mi 0 would stop there too", [](TBaseInput& i) { i.As0Str = "0"; }, {{"As0Str", "0"}}},
        {"0/0 in σsi: As, not Mi", [](TBaseInput& i) { i.MiEdit = "0", i.As0Str = "0.0"; }, {{"As0Str", "0"}}},
        {"h equal to as", [](TBaseInput& i) { i.hEdit = "35"; }, {{"aasstr", "35"}, {"hEdit", "35"}}},
        {"b 0 and h0 0 together", [](TBaseInput& i) { i.bEdit = "0", i.hEdit = "35"; }, {}},
        {"an input beyond a double, as typed", [](TBaseInput& i) { i.MsEdit = "1e400"; }, {{"MsEdit", "1e400"}}},
        {"concrete other with no modulus",
         [](TBaseInput& i) { i.CStr = kConcreteList.OtherPosition(), i.EcStr = ""; },
         {{"CStr", "其它"}, {"EcStr", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = RunChanged(c.change);
        ASSERT_TRUE(outcome.Stopped());
        EXPECT_EQ(outcome.error->causes, c.causes);
        for (const Cause& cause : outcome.error->causes) EXPECT_TRUE(Contains(outcome.error->inputs, cause.input));
    }
}

}  // namespace
}  // namespace karvelo
