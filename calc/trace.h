// The trace of a calculation: for each quantity it stores, the formula, the
// operand values it used and the result, or the error met instead. Recorded
// only when asked for; the verification notes and the calculation book print
// it rather than writing the formulas a second time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/decisions.h"
#include "calc/quantities.h"

namespace karvelo {

struct TraceEntry {
    const FormulaDef* formula = nullptr;
    std::vector<std::pair<std::string_view, double>> operands;  // in the order the formula names them
    double result = 0;                                           // the value stored, when no error
    ErrorKind error = ErrorKind::None;                           // the error that stopped the calculation
};

// The quantities in the order they were stored, and beside them the
// comparisons in the order they were made.
struct Trace : std::vector<TraceEntry> {
    std::vector<DecisionEntry> decisions;
};

// The latest entry that computed `name` ("x", "h0", "Acf"), or nullptr.
const TraceEntry* LastEntryFor(const Trace& trace, std::string_view name);

// The entry's formula read from its text with the operand values recorded;
// nullopt when the text names an operand the entry has no value for.
std::optional<double> Reevaluate(const TraceEntry& entry);

// Whether the formula text, read with the recorded operands, gives the value
// the calculation stored (to a few units in the last place, as ξb is
// evaluated in extended precision). An entry with an error agrees when the
// text stops on a value that is not finite too.
bool AgreesWithFormula(const TraceEntry& entry);

// Evaluates the steps' formulas through the checked arithmetic, raising the
// first error with the quantity's name, and records each into the trace when
// there is one. Without a trace it costs a test of a pointer.
class Tracer {
public:
    Tracer(Trace* trace, const TBaseRec& Base) : trace_(trace), base_(&Base) {}

    // The value of a formula, or its error raised naming the quantity.
    double Value(const FormulaDef& f, Num n) {
        if (trace_) Record(f, n);
        if (n.err != ErrorKind::None) RaiseArith(n.err, std::string(f.ErrorQuantity()));
        return n.v;
    }
    // A value given to the calculation rather than formed (a given design's
    // layer count, width, …), recorded under the formula that names it.
    double Given(const FormulaDef& f, double value) {
        if (trace_) {
            TraceEntry entry;
            entry.formula = &f;
            entry.operands.emplace_back(f.name, value);
            entry.result = value;
            trace_->push_back(std::move(entry));
        }
        return value;
    }
    // Whether `value relation limit` holds, as the row `d` states it; recorded
    // with both values when there is a trace.
    bool Decide(const DecisionDef& d, double value, double limit) {
        const bool holds = Compare(value, d.relation, limit);
        if (trace_) trace_->decisions.push_back({&d, value, limit, holds});
        return holds;
    }
    // Store a formula's value into a record field; the field is untouched on error.
    void Store(double& field, const FormulaDef& f, Num n) { field = Value(f, n); }

    bool Tracing() const { return trace_ != nullptr; }

private:
    // Operands are read as they are now, before the result is stored: a
    // record field by its name, a running value from its latest entry.
    void Record(const FormulaDef& f, Num n);

    Trace* trace_;
    const TBaseRec* base_;
};

}  // namespace karvelo
