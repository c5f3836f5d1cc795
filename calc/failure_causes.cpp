#include "calc/failure_causes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "calc/calculation.h"
#include "calc/formula_text.h"
#include "calc/input_catalogue.h"
#include "calc/number_text.h"
#include "calc/quantities.h"

namespace karvelo {
namespace {

// The value of an input as the calculation reads it: a number text as the
// number read, a list or the radio group by the entry chosen.
std::string ValueRead(const InputSpec& spec, const TBaseInput& input) {
    auto shortest = [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    };
    switch (spec.kind) {
    case InputKind::Text: return input.*std::get<std::string TBaseInput::*>(spec.member);
    case InputKind::Number: {
        const std::string& text = input.*std::get<std::string TBaseInput::*>(spec.member);
        const ParsedNumber read = ParseNumber(text);
        return read.overflow ? text : shortest(read.value);  // beyond a double: as typed
    }
    case InputKind::Integer:
        return std::to_string(ParseInteger(input.*std::get<std::string TBaseInput::*>(spec.member)).value);
    case InputKind::Selection: {
        const std::int32_t position = input.*std::get<std::int32_t TBaseInput::*>(spec.member);
        const EntryList& list = spec.entries;
        // Any position past the rows reads the typed fields, as the "other" entry does.
        return position < 0 ? std::to_string(position)
                            : std::string(list.Shown(list.IsListed(position) ? position : list.OtherPosition()));
    }
    case InputKind::Radio: {
        const std::int32_t position = input.*std::get<std::int32_t TBaseInput::*>(spec.member);
        const std::string_view shown = spec.entries.Shown(position);
        return shown.empty() ? std::to_string(position) : std::string(shown);
    }
    case InputKind::CheckBox: return input.*std::get<bool TBaseInput::*>(spec.member) ? "true" : "false";
    }
    return {};
}

// `input` with the input of `spec` given another value: its start value, or
// where it holds that already, a neighbouring one (1 for a number, the next
// entry, the box flipped).
TBaseInput WithOtherValue(const TBaseInput& input, const InputSpec& spec) {
    TBaseInput other = input;
    if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) {
        const bool same = spec.kind == InputKind::Integer
                              ? ParseInteger(other.*(*text)).value == ParseInteger(spec.start).value
                              : ParseNumber(other.*(*text)).value == ParseNumber(spec.start).value;
        other.*(*text) = same ? (ParseNumber(spec.start).value == 1 ? "2" : "1") : std::string(spec.start);
    } else if (auto position = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) {
        other.*(*position) = other.*(*position) == spec.startPosition ? spec.startPosition + 1 : spec.startPosition;
    } else {
        auto box = std::get<bool TBaseInput::*>(spec.member);
        other.*box = !(other.*box);
    }
    return other;
}

}  // namespace

std::vector<std::string> DependsOn(const TBaseRec& before, const TBaseInput& input, const std::string& quantity) {
    TBaseRec again = before;
    TCalcValues values;
    Trace trace;
    try {
        Calculate(again, input, values, &trace);
    } catch (const CalcError&) {
        // An error in a traced formula ends the trace there.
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

std::vector<InputCause> CausesOf(const TBaseRec& before, const TBaseInput& input, const std::string& quantity,
                                 const std::vector<std::string>& inputs, const ValuesCheck& alsoCheck) {
    std::vector<InputCause> causes;
    for (const std::string& name : inputs) {
        const InputSpec* spec = FindInput(name);
        if (!spec || spec->kind == InputKind::Text) continue;
        TBaseRec again = before;
        TCalcValues values;
        bool same = false;
        try {
            Calculate(again, WithOtherValue(input, *spec), values, nullptr);
            if (alsoCheck) alsoCheck(again, values);
        } catch (const CalcError& e) {
            same = e.quantity() == quantity;
        }
        if (!same) causes.push_back({name, ValueRead(*spec, input)});
    }
    return causes;
}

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

}  // namespace karvelo
