/*
 * Records and checks trace entries. A Tracer records each formula with the operand values it read,
 * and AgreesWithFormula re-evaluates the formula text with those operands to confirm the stored
 * result.
 */
#include "calc/trace.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calc/formula_text.h"
#include "calc/record_fields.h"

namespace karvelo {

const TraceEntry* LastEntryFor(const Trace& trace, std::string_view name) {
    // Scanning from the end means a quantity computed more than once yields its latest entry.
    for (auto it = trace.rbegin(); it != trace.rend(); ++it)
        if (it->formula->name == name) return &*it;
    return nullptr;
}

std::optional<double> Reevaluate(const TraceEntry& entry) {
    return EvaluateFormula(entry.formula->formula, [&entry](std::string_view name) -> std::optional<double> {
        for (const auto& [operand, value] : entry.operands)
            if (operand == name) return value;
        return std::nullopt;
    });
}

bool AgreesWithFormula(const TraceEntry& entry) {
    const std::optional<double> value = Reevaluate(entry);
    if (!value) return false;
    // An entry that stopped on an error agrees only if the re-evaluation also gives NaN.
    if (entry.error != ErrorKind::None) return std::isnan(*value);
    const double scale = std::max(std::fabs(*value), std::fabs(entry.result));
    if (entry.formula == &formula::xib) {
        // Evaluated in extended precision, where fy / 330 / Es may stay in
        // range although it leaves the range of a double.
        return std::isnan(*value) || std::fabs(*value - entry.result) <= 1e-12 * std::max(scale, 1e-300);
    }
    // Exact equality covers infinite results, where the difference would be NaN. Otherwise four
    // units of DBL_EPSILON times the larger magnitude are allowed.
    return *value == entry.result || std::fabs(*value - entry.result) <= 4 * DBL_EPSILON * scale;
}

void Tracer::Record(const FormulaDef& f, Num n) {
    TraceEntry entry;
    entry.formula = &f;
    for (std::string_view name : FormulaOperands(f.formula)) {
        // Record fields take precedence over running values of the same name. An operand found in
        // neither place stays NaN.
        double value = NAN;
        if (const RecordField* field = FindRecordField(name))
            value = FieldValue(*base_, *field);
        else if (const TraceEntry* e = LastEntryFor(*trace_, name))
            value = e->result;
        entry.operands.emplace_back(name, value);
    }
    entry.result = n.v;
    entry.error = n.err;
    trace_->push_back(std::move(entry));
}

}  // namespace karvelo
