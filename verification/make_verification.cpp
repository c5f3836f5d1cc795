// Writes the verification notes for engineers (docs/verification.md) from the
// table of worked beams: for each beam its inputs, its calculation as the
// trace records it (each formula with the values it used), the worked values,
// Karvelo's values and the difference.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/formula_text.h"
#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "calc/paper_form.h"
#include "calc/quantities.h"
#include "calc/trace.h"
#include "calc/calculation.h"
#include "report/run_calculation.h"
#include "verification/worked_beams.h"

namespace {

using namespace karvelo;
using namespace karvelo::verification;

// Six significant digits; large values in full rather than with an exponent,
// small ones (strains) as a power of ten: "9.71171×10⁻⁵".
std::string G(double v) {
    // Values from 10⁶ up to 10¹⁵ print whole with no decimals (552291450), and strains below 10⁻³
    // print as a power of ten. Everything else, including 0, NaN and values beyond 10¹⁵, goes
    // through %.6g.
    char buf[64];
    if (std::fabs(v) >= 1e6 && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else if (v != 0 && std::fabs(v) < 1e-3 && std::fabs(v) >= 1e-300) {
        // For example, 9.71171e-5 prints first as "9.71171e-05". The mantissa is cut at the 'e',
        // and trailing zeros and a bare point are dropped, so 1e-4 leaves "1". The exponent "-05"
        // is read as −5 and written back as a superscript 5.
        std::snprintf(buf, sizeof buf, "%.5e", v);
        std::string mantissa(buf, std::strchr(buf, 'e'));
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
        static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        std::string text = mantissa + "×10⁻";
        // The superscript minus is written once before the digits, because this branch only sees
        // magnitudes below 10⁻³ and so only negative exponents.
        for (char d : std::to_string(-std::atoi(std::strchr(buf, 'e') + 1))) text += kSuperscript[d - '0'];
        return text;
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    return buf;
}

// Negative values are bracketed so that a substituted formula reads h − (−35) rather than h − −35.
std::string Paren(double v) { return v < 0 ? "(" + G(v) + ")" : G(v); }

// The symbol of an operand name as written on paper ("as1" → "a′s").
std::string PaperSymbolOf(std::string_view name) {
    // A name with no symbol entry is shown as it stands.
    const SymbolDef* s = FindSymbol(name);
    return std::string(s ? PaperSymbol(s->symbol) : name);
}

// A worked quantity's name as written on paper: "esi" → "εsi", "xLimit" →
// "[x]", the capacity limit by its symbol.
std::string QuantityLabel(std::string_view key) {
    // The capacity limit takes its text from kMu0MaxSymbol. Other keys go through the symbol table
    // first and otherwise straight through PaperSymbol.
    if (key == "Mu0Max") return std::string(kMu0MaxSymbol.view());
    if (FindSymbol(key)) return PaperSymbolOf(key);
    return std::string(PaperSymbol(key));
}

// An operand's value in the paper form's unit: "(2.1×10⁵)", "(515×10⁶)", "1.005".
std::string InPaperUnit(std::string_view name, double v) {
    // Only names with a unit conversion are changed. A positive power is written as a factor
    // beside the unchanged value; a zero or negative power scales the value, which is then shown
    // plainly. Names without a conversion fall back to Paren.
    const UnitConversion* c = ConversionOf(name);
    if (!c) return Paren(v);
    if (c->power > 0) return "(" + G(v) + TimesTenTo(c->power) + ")";
    return Paren(v * std::pow(10.0, c->power));
}

// One line per quantity the calculation stored, as it traced it: the symbol,
// the formula as written on paper (in N and mm where the program's text
// carries unit factors), the formula with the values it used, and the result.
void TraceLine(std::ostream& o, const TraceEntry& e) {
    // Where this formula id has a paper form, that form replaces both the formula text and the way
    // operand values are shown.
    const SymbolDef* symbol = FindSymbol(e.formula->name);
    const PaperForm* paper = PaperFormOf(e.formula->id);
    const std::string_view text = paper ? paper->formula : e.formula->formula;
    // Operands are matched by name against what the trace recorded. A name in the formula text
    // that the trace did not record renders as "?".
    auto valueOf = [&e, paper](std::string_view name) {
        for (const auto& [operand, value] : e.operands)
            if (operand == name) return paper ? InPaperUnit(name, value) : Paren(value);
        return std::string("?");
    };
    // The same text is rendered twice, once with symbols and once with values, so the two versions
    // line up term by term.
    const std::string formula = RenderFormula(text, PaperSymbolOf);
    std::string substituted = RenderFormula(text, valueOf);
    const std::string_view shown = PaperSymbol(symbol->symbol);
    o << "- " << shown;
    // Equal texts are written only once. An input with no formula shows just its symbol, and a
    // formula whose substituted text matches its symbolic text skips the copy.
    if (formula != shown) o << " = " << formula;
    if (substituted != formula) o << " = " << substituted;
    // A formula that stopped the run ends its line with the error kind in bold, and no result is
    // shown.
    if (e.error != ErrorKind::None) {
        o << ": **" << ErrorKindName(e.error) << "**\n";
        return;
    }
    // When the substituted text already is the value, as for a plain input, only the unit is
    // added, so the number is not printed twice.
    if (e.operands.empty() && substituted == G(e.result)) {
        o << (symbol->unit.empty() ? "" : " ") << symbol->unit << "\n";
        return;
    }
    // With a paper form that states a power, the result appears twice: once with that power of ten
    // and the paper unit, and once in the symbol's own unit.
    if (paper && paper->resultPower != 0)
        o << " = " << G(e.result) << TimesTenTo(paper->resultPower) << " " << paper->resultUnit;
    o << " = " << G(e.result) << (symbol->unit.empty() ? "" : " ") << symbol->unit << "\n";
}

void TracedCalculation(std::ostream& o, const Trace& trace) {
    // The starting step is only a placeholder; first forces a heading before the first entry
    // whatever its step is.
    CalcStep step = CalcStep::Section;
    bool first = true;
    for (const TraceEntry& e : trace) {
        // A heading is written each time the step changes, so a step that comes back after another
        // one gets a second heading.
        if (first || e.formula->step != step) {
            step = e.formula->step;
            o << (first ? "" : "\n") << "*" << CalcStepName(step) << "*\n\n";
            first = false;
        }
        TraceLine(o, e);
    }
}

// The window's start values, from the input catalogue.
void StartValues(std::ostream& o) {
    // One table row per catalogue entry, in catalogue order.
    o << "| input | what it is | start value |\n|---|---|---|\n";
    for (const InputSpec& in : kInputs) {
        // Check boxes show ticked or not ticked, and other inputs show their start text. The
        // symbol is prefixed and the unit appended only where the catalogue gives them.
        std::string start = in.kind == InputKind::CheckBox ? (in.startPosition ? "ticked" : "not ticked")
                                                           : std::string(in.start);
        if (!in.symbol.empty()) start = std::string(PaperSymbol(in.symbol)) + " = " + start;
        if (!in.unit.empty()) start += " " + std::string(in.unit);
        o << "| `" << in.name << "` | " << in.caption << " | " << start << " |\n";
    }
    o << "\n";
}

std::string Difference(double actual, const std::string& expected) {
    // strtod also reads exponents such as 479.92e6. A NaN actual value gives a NaN difference.
    const double d = actual - std::strtod(expected.c_str(), nullptr);
    char buf[64];
    // Two significant digits are enough to show the size of a gap, and an exact match prints as 0.
    std::snprintf(buf, sizeof buf, "%.2g", d);
    return d == 0 ? "0" : buf;
}

std::string Karvelo(double v) {
    char buf[64];
    // Ten significant digits show the program's value to more places than the worked one, so the
    // rounding behind the agreement is visible.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

Outcome TracedRun(const WorkedBeam& beam, TBaseRec& rec) {
    RunOptions options;
    // Tracing is switched on so that the notes can print each formula with its operands, and the
    // road from the recorded decisions.
    options.trace = true;
    return RunCalculation(rec, InputOf(beam), options);
}

void Completed(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    const Outcome outcome = TracedRun(beam, rec);  // the table's beams complete; the tests hold that
    const TCalcValues& v = outcome.values;
    // The road lists the flexural decisions this run took. The worked result text is added only
    // when the row gives one.
    o << "Road: " << RoadText(outcome.trace.decisions) << ". Result text: \"" << v.flexure.ResultText << "\"";
    if (!beam.resultText.empty()) o << " (worked: \"" << beam.resultText << "\")";
    o << ".\n\n";
    o << "The calculation as Karvelo traced it, each formula with the values it used (6 significant digits):\n\n";
    TracedCalculation(o, outcome.trace);
    o << "\n| quantity | worked value | Karvelo | difference | agrees |\n|---|---|---|---|---|\n";
    for (const Expected& e : beam.expected) {
        // A quantity that QuantityValue cannot find becomes NaN. It prints as nan and is marked as
        // not agreeing.
        const double actual = QuantityValue(rec, v, outcome.trace, e.quantity).value_or(NAN);
        o << "| " << QuantityLabel(e.quantity) << " | " << e.value << " | " << Karvelo(actual) << " | " << Difference(actual, e.value)
          << " | " << (AgreesToDigits(actual, e.value) ? "yes" : "**no**") << " |\n";
    }
}

void Stopped(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    const Outcome outcome = TracedRun(beam, rec);
    o << "Expected: the calculation stops with " << ErrorKindName(beam.error) << " in " << PaperSymbol(beam.errorQuantity)
      << "; nothing after that step runs, no result text and no report.\n\n";
    // A row that expected a stop but ran to the end is reported only as completing.
    if (!outcome.Stopped()) {
        o << "Karvelo: completes.\n";
        return;
    }
    o << "Karvelo: " << outcome.error->message << ".";
    // The input names carried by the error are set in code font, matching how the start-value
    // table names inputs.
    if (!outcome.error->inputs.empty()) {
        o << " The inputs behind it:";
        for (const std::string& name : outcome.error->inputs) o << " `" << name << "`";
        o << ".";
    }
    o << "\n";
    // The last formula is repeated only when its traced entry carries an error. A stop raised
    // without such an entry gets no formula line.
    if (!outcome.trace.empty() && outcome.trace.back().error != ErrorKind::None) {
        o << "\nThe formula that stopped it:\n\n";
        TraceLine(o, outcome.trace.back());
    }
}

// The unit conversions of the formulas as written, said once.
std::string UnitsSentence() {
    std::string text = "Formulas are written in N and mm, as on paper: ";
    bool first = true;
    // Each conversion adds one clause: the symbol, the unit it is held in, and the unit the
    // formulas take it in.
    for (const UnitConversion& c : UnitConversions()) {
        const SymbolDef* s = FindSymbol(c.name);
        text += std::string(first ? "" : ", ") + std::string(s->symbol) + " (held in " + std::string(s->unit) +
                ") is taken in " + std::string(c.unit);
        first = false;
    }
    return text + "; a shear or moment formed in N or N·mm is then given in kN or kN·m (1 kN = 10³ N, 1 kN·m = 10⁶ "
                  "N·mm). The program's own texts of these formulas carry the factors instead.";
}

}  // namespace

int main() {
    // The whole document is built in memory and written to standard output in one piece at the
    // end.
    std::ostringstream o;
    o << "# Karvelo verification notes\n\n"
      << "Each beam below is the default beam of the window (the start values below) with the changes listed,\n"
      << "calculated on a fresh record. The worked values were calculated by hand to the digits shown; \"agrees\"\n"
      << "means that Karvelo's value reads as the worked value to those digits (within half a unit of the last\n"
      << "digit). Each calculation is shown as Karvelo traced it: every formula as the program states it, with the\n"
      << "values it used, so that it can be checked line by line.\n\n"
      << UnitsSentence() << "\n\n"
      << "These notes are generated by `make-verification` from the same table that the test suite checks\n"
      << "(`verification/worked_beams.cpp`); a test fails when they are out of date.\n\n";
    o << "## The default beam's start values\n\n";
    StartValues(o);
    // Beams appear in table order. Each gets its id, title and changes, followed by the hand
    // working when the row has any.
    for (const WorkedBeam& beam : WorkedBeams()) {
        o << "## " << beam.id << " — " << beam.title << "\n\nChanges: " << beam.changes << ".\n\n";
        if (!beam.working.empty()) {
            o << "Worked by hand:\n\n";
            for (const std::string& step : beam.working) o << "- " << step << "\n";
            o << "\n";
        }
        // A row with no expected error is run as completing, and any other row as stopping.
        if (beam.error == ErrorKind::None)
            Completed(o, beam);
        else
            Stopped(o, beam);
        o << "\n";
    }
    o << "# Checks of a given design\n\n"
      << "A given sheet (layers and width) and shear strips (layers, width, spacing, wrap form) on a worked beam:\n"
      << "what the strengthened section carries by the rules of the design (the sheet's own strain limits, the\n"
      << "case by the depth x of the moment carried, the options), the anchorage of that sheet and the shear of\n"
      << "those strips, and every check.\n\n";
    for (const WorkedCheck& w : WorkedChecks()) {
        o << "## " << w.id << " — " << w.title << "\n\nChanges: " << w.changes << ". Given: " << w.given << ".\n\n";
        if (!w.working.empty()) {
            o << "Worked by hand:\n\n";
            for (const std::string& step : w.working) o << "- " << step << "\n";
            o << "\n";
        }
        // A check takes a given design instead of solving for one, and it is judged only from its
        // own trace.
        const CheckRun r = RunCheck(w);
        o << "The check as Karvelo traced it (6 significant digits):\n\n";
        TracedCalculation(o, r.trace);
        o << "\nChecks:";
        // Only decisions of the check kind are listed. Each is written in the direction that means
        // satisfied, then marked met or not met by how it came out.
        for (const DecisionEntry& e : r.trace.decisions) {
            if (e.def->kind != DecisionKind::Check) continue;
            o << " " << PaperSymbolOf(e.def->value) << " "
              << RelationText(e.def->holdsIsSatisfied ? e.def->relation : Negated(e.def->relation)) << " "
              << PaperSymbolOf(e.def->limit)
              << (e.Satisfied() ? " (met);" : " (**not met**);");
        }
        o << " verdict: " << (r.check.satisfied ? "met" : "not met") << " (worked: "
          << (w.satisfied ? "met" : "not met") << ").\n\n";
        o << "| quantity | worked value | Karvelo | difference | agrees |\n|---|---|---|---|---|\n";
        for (const Expected& e : w.expected) {
            // The last trace entry for the quantity is used, so a quantity traced more than once
            // is judged by its final value. A quantity with no entry is NaN.
            const TraceEntry* entry = LastEntryFor(r.trace, e.quantity);
            const double actual = entry ? entry->result : NAN;
            o << "| " << PaperSymbolOf(e.quantity) << " | " << e.value << " | " << Karvelo(actual) << " | "
              << Difference(actual, e.value) << " | " << (AgreesToDigits(actual, e.value) ? "yes" : "**no**") << " |\n";
        }
        o << "\n";
    }
    // The exit status is 0 even when rows disagree; disagreement shows only in the text, as
    // **no**.
    std::cout << o.str();
    return 0;
}
