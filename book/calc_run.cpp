/*
 * Runs one calculation with tracing on and gathers what the book prints into a BookCalc.
 * RunForBook copies the record, runs once on the caller's record, and for a finished run reruns
 * from that copy with 1, 2, … layers through RunWithLayers. It then takes the scheme from the
 * engineer's given design (CheckGiven) or from the first passing layer run (CheckScheme). StepsOf
 * turns trace entries into printable steps with symbols and units. The layer reruns work on
 * copies, so only the first run changes the caller's record.
 */
#include "book/calc_run.h"

#include <cmath>

#include "calc/flexure.h"
#include "calc/paper_form.h"
#include "calc/record_fields.h"
#include "report/run_calculation.h"

namespace karvelo::book {
namespace {

// Falls back to the name itself where the symbol table has no entry for it.
std::string SymbolOf(std::string_view name) {
    const SymbolDef* s = FindSymbol(name);
    return std::string(s ? PaperSymbol(s->symbol) : name);
}

RunOptions Traced() {
    RunOptions options;
    options.trace = true;
    options.reportText = false;  // the report's values are checked, its text is not needed
    return options;
}

// Only the last trace entry for the name counts: a quantity never stored, or whose latest storing
// failed, is not computed.
bool StoredWithoutError(const Trace& trace, std::string_view name) {
    const TraceEntry* e = LastEntryFor(trace, name);
    return e && e->error == ErrorKind::None;
}

// Works on copies of the pre-run record and of the input, changing only ncfStr, so each layer
// count is independent of the others and of the caller's record.
LayerRun RunWithLayers(const TBaseRec& before, const TBaseInput& input, int ncf) {
    TBaseInput in = input;
    in.ncfStr = std::to_string(ncf);
    TBaseRec rec = before;
    const Outcome o = RunCalculation(rec, in, Traced());
    LayerRun run;
    run.ncf = ncf;
    run.completed = o.caption.has_value();
    if (run.completed) run.caption = *o.caption;
    run.Km = rec.Km, run.ecfAllow = rec.ecfAllow, run.ecf = rec.ecf, run.Acf = rec.Acf, run.bcf = rec.bcf;
    run.ecfComputed = StoredWithoutError(o.trace, "ecf");
    run.bcfComputed = StoredWithoutError(o.trace, "bcf");
    // Where the bcfFitsSoffit comparison was never made, fits stays false.
    const DecisionEntry* fit = FindDecision(o.trace.decisions, decision::bcfFitsSoffit);
    run.fits = fit && fit->Satisfied();
    const DecisionEntry* km = FindDecision(o.trace.decisions, decision::KmPositive);
    run.kmPositive = !km || km->Satisfied();  // a run that stopped before its checks is shown as it ended
    // Any failed check recorded here makes CheckScheme skip this run.
    for (const DecisionEntry& d : o.trace.decisions)
        if (d.Failed()) run.failed.emplace_back(d.def->title);
    run.record = rec;
    run.h0 = o.values.section.h0;
    return run;
}

// The smallest layer count whose run passes every check with a sheet that
// fits, checked as built; nullopt where there is none.
std::optional<SchemeCheck> CheckScheme(const std::vector<LayerRun>& layers, const TBaseInput& input) {
    // The runs are in order ncf = 1, 2, …, so the first run that passes is the smallest count.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LayerRun& run = layers[i];
        if (!run.completed || run.caption == kSectionInsufficient || !run.failed.empty() || !run.bcfComputed ||
            !(run.Acf > 0) || !run.fits)
            continue;
        SchemeCheck s;
        s.layer = i;
        const TBaseRec& r = run.record;
        s.design.ncf = run.ncf;
        // Rounded up to whole increments, e.g. bcf 143 mm → ceil(14.3) = 15 → 150 mm.
        s.design.bcf = std::ceil(run.bcf / kSchemeWidthIncrement) * kSchemeWidthIncrement;
        s.stripsNeeded = r.Wscf > 0;
        if (s.stripsNeeded) {
            // The run's Wscf is formed for strips of its own layers.
            s.design.stripLayers = run.ncf;
            s.design.stripWidth = kStripWidth;
            const bool tooWide = FailsBound(decision::WscfAtMostOne, r.Wscf);
            // Rounding the spacing down keeps the strip ratio at least Wscf, e.g. Wscf 0.3 → 100 /
            // 0.3 = 333.3 → 330 mm. Where the WscfAtMostOne bound fails, the spacing is left
            // unrounded and comes out below the strip width.
            s.design.stripSpacing = !tooWide
                                        ? std::floor(kStripWidth / r.Wscf / kSchemeWidthIncrement) * kSchemeWidthIncrement
                                        : kStripWidth / r.Wscf;
            s.design.phi = r.phi;
            if (tooWide) {
                // For example, Wscf 1.4 with 2 layers → ceil(2.8) = 3 layers; a count above
                // kMaxSchemeLayers gives 0.
                const int fit = static_cast<int>(std::ceil(r.Wscf * run.ncf));
                s.stripLayersThatFit = fit <= kMaxSchemeLayers ? fit : 0;
            }
        }
        try {
            s.check = CheckDesign(r, run.h0, s.design, FlexureOptionsOf(input), &s.trace);
        } catch (const CalcError&) {
            continue;  // an arithmetic error in the check: this count gives no scheme
        }
        return s;
    }
    return std::nullopt;
}

// The given design, checked on the calculation as entered (the check reads
// nothing that the layer count changes).
std::optional<SchemeCheck> CheckGiven(const std::vector<LayerRun>& layers, const GivenCheck& given) {
    if (!given.check) return std::nullopt;
    SchemeCheck s;
    s.given = true;
    // layers.size() marks that no layer run has the given count.
    s.layer = layers.size();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].ncf == given.design.ncf) s.layer = i;
    s.design = given.design;
    s.stripsNeeded = given.design.stripLayers > 0;
    s.check = *given.check;
    s.trace = given.trace;
    return s;
}

}  // namespace

// One StepEntry per trace entry, in the same order; symbols and units come from the symbol table,
// with the name and an empty unit where there is no entry.
std::vector<StepEntry> StepsOf(const Trace& trace) {
    std::vector<StepEntry> steps;
    steps.reserve(trace.size());
    for (const TraceEntry& e : trace) {
        StepEntry s;
        s.step = e.formula->step;
        s.name = e.formula->name;
        const SymbolDef* sym = FindSymbol(e.formula->name);
        s.symbol = sym ? std::string(PaperSymbol(sym->symbol)) : s.name;
        s.unit = sym ? std::string(sym->unit) : std::string();
        s.id = e.formula->id;
        s.formula = e.formula->formula;
        for (const auto& [name, value] : e.operands) s.operands.push_back({std::string(name), SymbolOf(name), value});
        s.result = e.result;
        s.error = e.error;
        steps.push_back(std::move(s));
    }
    return steps;
}

const DecisionEntry* Decided(const BookCalc& calc, const DecisionDef& def) {
    return FindDecision(calc.Decisions(), def);
}

BookCalc RunForBook(TBaseRec& Base, const TBaseInput& input) {
    // Taken before the run changes Base, because every layer rerun must start from the record as
    // the calculation found it.
    const TBaseRec before = Base;
    Outcome outcome = RunCalculation(Base, input, Traced());

    BookCalc c;
    c.input = input;
    c.record = Base;
    c.before = before;
    // Values are read from Base after the run, and names that are not record fields are skipped.
    if (outcome.error)
        for (const std::string& name : outcome.error->dependsOn)
            if (const RecordField* f = FindRecordField(name))
                c.errorInputs.push_back({name, SymbolOf(name), FieldValue(Base, *f)});
    if (outcome.Finished()) {
        // The scheme's layer table stops where Km is no longer positive.
        for (int n = 1; n <= kMaxSchemeLayers; ++n) {
            LayerRun run = RunWithLayers(before, input, n);
            if (!run.kmPositive) break;
            const bool stopped = !run.completed;
            c.layers.push_back(std::move(run));
            if (stopped) break;
        }
        c.given = CheckGivenDesign(Base, outcome.values.section.h0, input);
        c.scheme = c.given ? CheckGiven(c.layers, *c.given) : CheckScheme(c.layers, input);
    }
    // Steps are read from the trace before the outcome is moved into c.
    c.steps = StepsOf(outcome.trace);
    c.outcome = std::move(outcome);
    return c;
}

}  // namespace karvelo::book
