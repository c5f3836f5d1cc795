/*
 * Turns a worked beam into input and judges the results against it. InputOf applies a row's change
 * to fresh start input. QuantityValue looks a name up among the section and flexure values, then
 * among the limits of traced decisions, then among the record's fields. AgreesToDigits compares a
 * value with an expected string to within half a unit of its last written digit. RoadText states
 * the flexural decisions a run took.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/paper_form.h"
#include "calc/quantities.h"
#include "calc/record_fields.h"
#include "verification/worked_beams.h"

namespace karvelo::verification {

// A null apply leaves the start input untouched, which is how a row such as B00 stands for the
// window's default beam.
TBaseInput InputOf(const WorkedBeam& beam) {
    TBaseInput in;
    if (beam.apply) beam.apply(in);
    return in;
}

std::optional<double> QuantityValue(const TBaseRec& rec, const TCalcValues& v, const Trace& trace,
                                    std::string_view q) {
    // A limit exists only for a comparison actually made on this run's road. If the run never
    // reached that decision, the result is nullopt, which the notes turn into NaN.
    const auto limitOf = [&](const DecisionDef& def) -> std::optional<double> {
        const DecisionEntry* d = FindDecision(trace.decisions, def);
        if (!d) return std::nullopt;  // not compared on this calculation's road
        return d->limit;
    };
    const SectionValues& s = v.section;
    const FlexureResult& f = v.flexure;
    if (q == "h0") return s.h0;
    if (q == "Ate") return s.Ate;
    if (q == "Mcf") return f.Mcf;
    if (q == "D") return f.D;
    if (q == "x") return f.x;
    if (q == "xLimit") return f.xLimit;
    if (q == "AcfSteel") return f.AcfSteel;
    if (q == "x0") return f.x0;
    if (q == "Mu0") return f.Mu0;
    if (q == "xicfbH") return limitOf(decision::xBelowXicfbH);
    if (q == "x0Limit") return limitOf(decision::x0AboveLimit);
    if (q == "Mu0Max") return limitOf(decision::MAboveMu0Max);
    if (q == "Vbcf(1)") return v.shear.VbcfAtRatioOne;
    // Names not matched above fall through to the record's fields. A name listed above is
    // therefore always read from the calculation values, even if the record also has it.
    if (const RecordField* field = FindRecordField(q)) return FieldValue(rec, *field);
    return std::nullopt;
}

// For example, "479.92e6" splits into mantissa "479.92" with 2 decimals and exponent 6, giving a
// tolerance of 0.5·10^(6−2) = 5000. A bare "500" or "0" gets 0.5, and "0.0249964" gets 0.5×10⁻⁷.
double Tolerance(const std::string& expected) {
    std::string mantissa = expected, exponent;
    if (auto e = expected.find_first_of("eE"); e != std::string::npos) {
        mantissa = expected.substr(0, e);
        exponent = expected.substr(e + 1);
    }
    int decimals = 0;
    if (auto p = mantissa.find('.'); p != std::string::npos) decimals = static_cast<int>(mantissa.size() - p - 1);
    const int exp10 = exponent.empty() ? 0 : std::atoi(exponent.c_str());
    return 0.5 * std::pow(10.0, exp10 - decimals);
}

bool AgreesToDigits(double actual, const std::string& expected) {
    const double want = std::strtod(expected.c_str(), nullptr);
    // The 1e-9 widening keeps a value that is exactly half a unit off from failing through binary
    // rounding. A NaN actual value never agrees.
    return std::fabs(actual - want) <= Tolerance(expected) * (1 + 1e-9);
}

std::string RoadText(const std::vector<DecisionEntry>& decisions) {
    auto symbol = [](std::string_view name) {
        const SymbolDef* s = FindSymbol(name);
        return std::string(s ? PaperSymbol(s->symbol) : name);
    };
    std::string text;
    const DecisionEntry* last = nullptr;
    for (const DecisionEntry& e : decisions) {
        // Decisions outside the flexural road are skipped. Each kept decision is stated as it came
        // out, with its relation negated when it did not hold, and the last one's consequence
        // closes the text.
        if (std::find(kFlexureRoad.begin(), kFlexureRoad.end(), e.def) == kFlexureRoad.end()) continue;
        last = &e;
        text += (text.empty() ? "" : ", ") + symbol(e.def->value) + " " +
                std::string(RelationText(e.holds ? e.def->relation : Negated(e.def->relation))) + " " +
                symbol(e.def->limit);
    }
    return last ? text + ": " + std::string(last->def->Consequence(last->holds)) : "none recorded";
}

}  // namespace karvelo::verification
