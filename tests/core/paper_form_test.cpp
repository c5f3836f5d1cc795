// The formulas as written on paper: every unit factor of the catalogue's
// texts is written out as a conversion, and each paper form gives, on its
// converted operands, the value the calculation stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "calc/formula_text.h"
#include "calc/paper_form.h"
#include "calc/quantities.h"
#include "calc/trace.h"
#include "materials/selection_lists.h"
#include "report/run_calculation.h"
#include "verification/worked_beams.h"

namespace karvelo {
namespace {

// The number literals of a formula text: "1e5", "0.00001", "10".
std::vector<std::string> Literals(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'));
        if (!starts) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
        if (j < text.size() && text[j] == 'e') {
            ++j;
            if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        }
        out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// A literal that converts units: one written with an exponent, a power of
// ten from 10 up or from 10⁻³ down (0.01 is a strain limit, not a unit), or
// 330, εcu with Es's 10⁵ folded in.
bool UnitFactor(const std::string& literal) {
    if (literal.find('e') != std::string::npos || literal == "330") return true;
    const double v = std::stod(literal);
    const double k = std::log10(v);
    return v > 0 && std::fabs(k - std::round(k)) < 1e-12 && (k >= 1 || k <= -3);
}

TEST(PaperForm, EveryUnitFactorIsWrittenAsAConversion) {
    EXPECT_TRUE(UnitFactor("1e5") && UnitFactor("0.00001") && UnitFactor("10") && UnitFactor("100") &&
                UnitFactor("0.001") && UnitFactor("1.4e-6"));
    EXPECT_FALSE(UnitFactor("0.01") || UnitFactor("0.0015") || UnitFactor("420000") || UnitFactor("1"));
    for (const FormulaDef* f : kFormulas) {
        SCOPED_TRACE(std::string(f->id) + ": " + std::string(f->formula));
        bool factor = false;
        for (const std::string& l : Literals(f->formula)) factor |= UnitFactor(l);
        const PaperForm* paper = PaperFormOf(f->id);
        EXPECT_EQ(factor, paper != nullptr);
        if (!paper) continue;
        for (const std::string& l : Literals(paper->formula)) EXPECT_FALSE(UnitFactor(l)) << l;
        const std::vector<std::string_view> own = FormulaOperands(f->formula);
        for (std::string_view operand : FormulaOperands(paper->formula))
            EXPECT_NE(std::find(own.begin(), own.end(), operand), own.end()) << operand << " is no operand";
    }
}

// The paper form on the operands in its units, against the stored result in
// the catalogue's unit.
void ExpectPaperFormsAgree(const Trace& trace, std::size_t& compared) {
    for (const TraceEntry& e : trace) {
        const PaperForm* paper = PaperFormOf(e.formula->id);
        if (!paper || e.error != ErrorKind::None) continue;
        SCOPED_TRACE(std::string(e.formula->id));
        const std::optional<double> v = EvaluateFormula(paper->formula, [&](std::string_view name) -> std::optional<double> {
            for (const auto& [operand, value] : e.operands)
                if (operand == name) {
                    const UnitConversion* c = ConversionOf(name);
                    return c ? value * std::pow(10.0, c->power) : value;
                }
            return std::nullopt;
        });
        ASSERT_TRUE(v.has_value());
        const double expected = e.result * std::pow(10.0, paper->resultPower);
        EXPECT_NEAR(*v, expected, 1e-9 * std::max(std::fabs(expected), std::fabs(*v)) + 1e-300);
        ++compared;
    }
}

TEST(PaperForm, GivesTheValueTheCalculationStored) {
    std::size_t compared = 0;
    for (const verification::WorkedBeam& beam : verification::WorkedBeams()) {
        SCOPED_TRACE(beam.id);
        TBaseRec rec;
        RunOptions options;
        options.trace = true;
        ExpectPaperFormsAgree(RunCalculation(rec, verification::InputOf(beam), options).trace, compared);
    }
    for (const verification::WorkedCheck& w : verification::WorkedChecks()) {
        SCOPED_TRACE(w.id);
        ExpectPaperFormsAgree(verification::RunCheck(w).trace, compared);
    }
    // ξb of a typed steel, which no worked beam types.
    TBaseInput typed;
    typed.SteelStr = kSteelList.OtherPosition();
    typed.fystr = "300";
    typed.EsStr = "2.0";
    TBaseRec rec;
    RunOptions options;
    options.trace = true;
    const Trace trace = RunCalculation(rec, typed, options).trace;
    ASSERT_NE(LastEntryFor(trace, "xib"), nullptr);
    ExpectPaperFormsAgree(trace, compared);
    EXPECT_GT(compared, 100u);
}

TEST(PaperForm, SymbolsAsEngineersWriteThem) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"bf'", "b′f"}, {"fy'", "f′y"}, {"hf'", "h′f"}, {"2as'", "2a′s"}, {"xLimit", "[x]"},
        {"AcfSteel", "Acf,s"}, {"Vbcf(1)", "Vbcf,1"}, {"Mcf", "Mc"}, {"ρte", "ρte"}, {"h0", "h0"},
    };
    for (const auto& [printed, paper] : cases) {
        EXPECT_EQ(PaperSymbol(printed), paper) << printed;
        EXPECT_TRUE(IsPaperSymbol(paper)) << paper;
    }
    EXPECT_FALSE(IsPaperSymbol("bf'"));
    EXPECT_FALSE(IsPaperSymbol("xLimit"));
    EXPECT_FALSE(SymbolMeaning("D").empty());  // a symbol the letters alone do not name
    EXPECT_TRUE(SymbolMeaning("h0").empty());
}

}  // namespace
}  // namespace karvelo
