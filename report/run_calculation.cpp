#include "report/run_calculation.h"

#include <algorithm>
#include <string_view>

#include "calc/formula_text.h"
#include "calc/inputs_behind.h"
#include "calc/quantities.h"
#include "report/report.h"

namespace karvelo {
namespace {

CalcFailure FailureOf(const CalcError& e) {
    CalcFailure failure;
    failure.kind = e.kind();
    failure.quantity = e.quantity();
    failure.message = e.what();
    return failure;
}

// The inputs behind the quantity at fault: the calculation runs again on the
// record as it was, with a trace, which ends at the failing formula.
// The calculation runs again on the record as it was, with a trace. An
// error in a traced formula ends the trace; an error in the report's values
// names a record field or Ate; an input beyond a double, or ξb of a steel
// outside the table, names its printed symbol.
std::vector<std::string> DependsOn(const TBaseRec& before, const TBaseInput& input, const std::string& quantity) {
    TBaseRec again = before;
    TCalcValues values;
    Trace trace;
    try {
        Calculate(again, input, values, &trace);
    } catch (const CalcError&) {
        if (!trace.empty() && trace.back().error != ErrorKind::None) return InputFieldsBehind(trace, trace.size() - 1);
    }
    for (std::size_t i = trace.size(); i-- > 0;)
        if (trace[i].formula->name == quantity) return InputFieldsBehind(trace, i);
    for (const FormulaDef* f : kFormulas)
        if (f->ErrorQuantity() == quantity) {
            std::vector<std::string> fields;
            for (std::string_view name : FormulaOperands(f->formula)) fields.emplace_back(name);
            return fields;
        }
    if (const SymbolDef* s = FindSymbolPrinted(quantity)) return {std::string(s->name)};
    return {};
}

}  // namespace

std::vector<std::string> InputFieldsBehind(const Trace& trace, std::size_t entry) {
    std::vector<std::string> fields;
    if (entry >= trace.size()) return fields;
    // An operand of an entry is the value of the latest entry before it that
    // computed that name (a flange raised to b names the flange it read), or
    // else a value read from the inputs.
    std::vector<bool> visited(trace.size(), false);
    std::vector<std::size_t> pending{entry};
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        if (visited[at]) continue;
        visited[at] = true;
        for (const auto& [name, value] : trace[at].operands) {
            std::size_t source = at;
            while (source > 0 && trace[source - 1].formula->name != name) --source;
            if (source > 0)
                pending.push_back(source - 1);
            else if (std::find(fields.begin(), fields.end(), name) == fields.end())
                fields.emplace_back(name);
        }
    }
    return fields;
}

Outcome RunCalculation(TBaseRec& Base, const TBaseInput& input, const RunOptions& options) {
    Outcome outcome;
    const TBaseRec before = Base;  // for naming the inputs behind an error
    try {
        Calculate(Base, input, outcome.values, options.trace ? &outcome.trace : nullptr);
        if (options.reportText)
            outcome.reportText = FormatReport(Base, outcome.values.section.Ate, outcome.values.flexure.x);
        else
            CheckReportValues(Base, outcome.values.section.Ate, outcome.values.flexure.x);
        outcome.caption = outcome.values.flexure.ResultText;
    } catch (const CalcError& e) {
        outcome.error = FailureOf(e);
        outcome.error->dependsOn = DependsOn(before, input, e.quantity());
        for (const InputSpec* spec : InputsBehind(outcome.error->dependsOn, Base))
            outcome.error->inputs.emplace_back(spec->name);
    }
    return outcome;
}

}  // namespace karvelo
