// A stopped calculation as the command line words it: the message, then what
// to change.
#pragma once

#include <string>
#include <vector>

#include "messages/said.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

// The message of a stopped calculation followed by the keys of the inputs
// that the quantity at fault depends on: "division by zero in ψ; inputs:
// CStr, aasstr, As0Str, bEdit, hEdit, bfEdit, hfEdit, MiEdit".
Said MessageNamingInputs(const Said& message, const std::vector<std::string>& inputs);

// The failure's message; where inputs whose value alone made it are known,
// those with their values ("…; cause: MiEdit = 0"), else the inputs behind
// it. An io failure names no input.
Said MessageNamingInputs(const CalcFailure& failure);

}  // namespace karvelo::cli
