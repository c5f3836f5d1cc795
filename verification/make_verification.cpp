// Writes the verification notes for engineers (docs/verification.md) from the
// table of worked beams: for each beam its inputs, its calculation as the
// trace records it (each formula with the values it used), the worked values,
// Karvelo's values and the difference.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/formula_text.h"
#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "calc/quantities.h"
#include "calc/trace.h"
#include "calc/calculation.h"
#include "report/run_calculation.h"
#include "verification/worked_beams.h"

namespace {

using namespace karvelo;
using namespace karvelo::verification;

// Six significant digits; large values in full rather than with an exponent.
std::string G(double v) {
    char buf[64];
    if (std::fabs(v) >= 1e6 && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string Paren(double v) { return v < 0 ? "(" + G(v) + ")" : G(v); }

// One line per quantity the calculation stored, as it traced it: the symbol,
// the formula, the formula with the values it used, and the result.
void TraceLine(std::ostream& o, const TraceEntry& e) {
    const SymbolDef* symbol = FindSymbol(e.formula->name);
    auto symbolOf = [](std::string_view name) { return std::string(FindSymbol(name)->symbol); };
    auto valueOf = [&e](std::string_view name) {
        for (const auto& [operand, value] : e.operands)
            if (operand == name) return Paren(value);
        return std::string("?");
    };
    const std::string formula = RenderFormula(e.formula->formula, symbolOf);
    const std::string substituted = RenderFormula(e.formula->formula, valueOf);
    o << "- " << symbol->symbol << " = " << formula;
    if (substituted != formula) o << " = " << substituted;
    if (e.error != ErrorKind::None) {
        o << ": **" << ErrorKindName(e.error) << "**\n";
        return;
    }
    if (e.operands.empty() && substituted == G(e.result)) {
        o << (symbol->unit.empty() ? "" : " ") << symbol->unit << "\n";
        return;
    }
    o << " = " << G(e.result) << (symbol->unit.empty() ? "" : " ") << symbol->unit << "\n";
}

void TracedCalculation(std::ostream& o, const Trace& trace) {
    CalcStep step = CalcStep::Section;
    bool first = true;
    for (const TraceEntry& e : trace) {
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
    o << "| input | what it is | start value |\n|---|---|---|\n";
    for (const InputSpec& in : kInputs) {
        std::string start = in.kind == InputKind::CheckBox ? (in.startPosition ? "ticked" : "not ticked")
                                                           : std::string(in.start);
        if (!in.symbol.empty()) start = std::string(in.symbol) + " = " + start;
        if (!in.unit.empty()) start += " " + std::string(in.unit);
        o << "| `" << in.name << "` | " << in.caption << " | " << start << " |\n";
    }
    o << "\n";
}

std::string Difference(double actual, const std::string& expected) {
    const double d = actual - std::strtod(expected.c_str(), nullptr);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2g", d);
    return d == 0 ? "0" : buf;
}

std::string Karvelo(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

Outcome TracedRun(const WorkedBeam& beam, TBaseRec& rec) {
    RunOptions options;
    options.trace = true;
    return RunCalculation(rec, InputOf(beam), options);
}

void Completed(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    const Outcome outcome = TracedRun(beam, rec);  // the table's beams complete; the tests hold that
    const TCalcValues& v = outcome.values;
    o << "Road: " << RoadText(outcome.trace.decisions) << ". Result text: \"" << v.flexure.ResultText << "\"";
    if (!beam.resultText.empty()) o << " (worked: \"" << beam.resultText << "\")";
    o << ".\n\n";
    o << "The calculation as Karvelo traced it, each formula with the values it used (6 significant digits):\n\n";
    TracedCalculation(o, outcome.trace);
    o << "\n| quantity | worked value | Karvelo | difference | agrees |\n|---|---|---|---|---|\n";
    for (const Expected& e : beam.expected) {
        const double actual = QuantityValue(rec, v, outcome.trace, e.quantity).value_or(NAN);
        o << "| " << e.quantity << " | " << e.value << " | " << Karvelo(actual) << " | " << Difference(actual, e.value)
          << " | " << (AgreesToDigits(actual, e.value) ? "yes" : "**no**") << " |\n";
    }
}

void Stopped(std::ostream& o, const WorkedBeam& beam) {
    TBaseRec rec;
    const Outcome outcome = TracedRun(beam, rec);
    o << "Expected: the calculation stops with " << ErrorKindName(beam.error) << " in " << beam.errorQuantity
      << "; nothing after that step runs, no result text and no report.\n\n";
    if (!outcome.Stopped()) {
        o << "Karvelo: completes.\n";
        return;
    }
    o << "Karvelo: " << outcome.error->message << ".";
    if (!outcome.error->inputs.empty()) {
        o << " The inputs behind it:";
        for (const std::string& name : outcome.error->inputs) o << " `" << name << "`";
        o << ".";
    }
    o << "\n";
    if (!outcome.trace.empty() && outcome.trace.back().error != ErrorKind::None) {
        o << "\nThe formula that stopped it:\n\n";
        TraceLine(o, outcome.trace.back());
    }
}

}  // namespace

int main() {
    std::ostringstream o;
    o << "# Karvelo verification notes\n\n"
      << "Each beam below is the default beam of the window (the start values below) with the changes listed,\n"
      << "calculated on a fresh record. The worked values were calculated by hand to the digits shown; \"agrees\"\n"
      << "means that Karvelo's value reads as the worked value to those digits (within half a unit of the last\n"
      << "digit). Each calculation is shown as Karvelo traced it: every formula as the program states it, with the\n"
      << "values it used, so that it can be checked line by line.\n\n"
      << "These notes are generated by `make-verification` from the same table that the test suite checks\n"
      << "(`verification/worked_beams.cpp`); a test fails when they are out of date.\n\n";
    o << "## The default beam's start values\n\n";
    StartValues(o);
    for (const WorkedBeam& beam : WorkedBeams()) {
        o << "## " << beam.id << " — " << beam.title << "\n\nChanges: " << beam.changes << ".\n\n";
        if (!beam.working.empty()) {
            o << "Worked by hand:\n\n";
            for (const std::string& step : beam.working) o << "- " << step << "\n";
            o << "\n";
        }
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
        const CheckRun r = RunCheck(w);
        o << "The check as Karvelo traced it (6 significant digits):\n\n";
        TracedCalculation(o, r.trace);
        o << "\nChecks:";
        for (const DecisionEntry& e : r.trace.decisions) {
            if (e.def->kind != DecisionKind::Check) continue;
            o << " " << FindSymbol(e.def->value)->symbol << " "
              << RelationText(e.def->holdsIsSatisfied ? e.def->relation : Negated(e.def->relation)) << " "
              << (FindSymbol(e.def->limit) ? std::string(FindSymbol(e.def->limit)->symbol) : std::string(e.def->limit))
              << (e.Satisfied() ? " (met);" : " (**not met**);");
        }
        o << " verdict: " << (r.check.satisfied ? "met" : "not met") << " (worked: "
          << (w.satisfied ? "met" : "not met") << ").\n\n";
        o << "| quantity | worked value | Karvelo | difference | agrees |\n|---|---|---|---|---|\n";
        for (const Expected& e : w.expected) {
            const TraceEntry* entry = LastEntryFor(r.trace, e.quantity);
            const double actual = entry ? entry->result : NAN;
            o << "| " << FindSymbol(e.quantity)->symbol << " | " << e.value << " | " << Karvelo(actual) << " | "
              << Difference(actual, e.value) << " | " << (AgreesToDigits(actual, e.value) ? "yes" : "**no**") << " |\n";
        }
        o << "\n";
    }
    std::cout << o.str();
    return 0;
}
