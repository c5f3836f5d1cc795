// What made a calculation stop, in terms of its inputs: the record fields
// read from the inputs that the failing quantity depends on, and those inputs
// whose own value made it fail. The window and the command line name them so
// that the engineer knows what to change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/input_catalogue.h"
#include "calc/trace.h"

namespace karvelo {

// An input named as the cause of an error, with the value it had ("MiEdit", "0").
struct InputCause {
    std::string input;
    std::string value;
    bool operator==(const InputCause&) const = default;
};

// The record fields read from the inputs that the entry `entry` of `trace`
// depends on, through the entries before it.
std::vector<std::string> InputFieldsBehind(const Trace& trace, std::size_t entry);

// The record fields read from the inputs that `quantity` depends on, through
// the formulas this calculation took, each once: the calculation runs again on
// `before` with a trace, which ends at the failing formula. An error in the
// report's values names a record field or Ate; an input beyond a double, or
// ξb of a steel outside the table, names its printed symbol.
std::vector<std::string> DependsOn(const TBaseRec& before, const TBaseInput& input, const std::string& quantity);

// What is checked after the steps on a record and its values (the report's
// values, by the layer that forms the report); raises a CalcError.
using ValuesCheck = std::function<void(const TBaseRec&, const TCalcValues&)>;

// Of `inputs`, those whose own value made `quantity` fail, with the value the
// calculation read: each that, given another value (its start value, or a
// neighbouring one where it holds that), lets the calculation from `before`
// and then `alsoCheck` past `quantity` (it completes, or stops at another
// quantity). Text inputs are never a cause.
std::vector<InputCause> CausesOf(const TBaseRec& before, const TBaseInput& input, const std::string& quantity,
                                 const std::vector<std::string>& inputs, const ValuesCheck& alsoCheck);

}  // namespace karvelo
