#include "book/calc_run.h"

#include "calc/record_fields.h"
#include "report/run_calculation.h"

namespace karvelo::book {
namespace {

std::string SymbolOf(std::string_view name) {
    const SymbolDef* s = FindSymbol(name);
    return std::string(s ? s->symbol : name);
}

}  // namespace

BookCalc RunForBook(TBaseRec& Base, const TBaseInput& input) {
    RunOptions options;
    options.trace = true;
    options.reportText = false;  // the report's values are checked, its text is not needed
    Outcome outcome = RunCalculation(Base, input, options);

    BookCalc c;
    c.input = input;
    c.record = Base;
    c.values = outcome.values;
    c.completed = outcome.caption.has_value();
    if (c.completed) c.caption = *outcome.caption;
    if (outcome.error) {
        c.errorKind = outcome.error->kind;
        c.errorQuantity = outcome.error->quantity;
        c.errorMessage = outcome.error->message;
        c.errorInputKeys = outcome.error->inputs;
        for (const std::string& name : outcome.error->dependsOn)
            for (const RecordField& f : kRecordFields)
                if (f.name == name) c.errorInputs.push_back({name, SymbolOf(name), FieldValue(Base, f)});
    }
    c.steps.reserve(outcome.trace.size());
    for (const TraceEntry& e : outcome.trace) {
        StepEntry s;
        s.step = e.formula->step;
        s.name = e.formula->name;
        const SymbolDef* sym = FindSymbol(e.formula->name);
        s.symbol = sym ? std::string(sym->symbol) : s.name;
        s.unit = sym ? std::string(sym->unit) : std::string();
        s.formula = e.formula->formula;
        for (const auto& [name, value] : e.operands) s.operands.push_back({std::string(name), SymbolOf(name), value});
        s.result = e.result;
        s.error = e.error;
        c.steps.push_back(std::move(s));
    }
    return c;
}

}  // namespace karvelo::book
