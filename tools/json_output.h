// One calculation as a JSON object:
// {"caption": …, "report": …, "error": null or {"kind", "message"},
//  "record": {BaseName, the 62 numeric fields, h0, Ate, x}}.
#pragma once

#include <string>

#include "calc/base_rec.h"
#include "tools/run_calc.h"

namespace karvelo::cli {

// A double in the shortest text that reads back to the same bits; null for a
// value JSON cannot hold.
std::string JsonNumber(double value);

std::string OutcomeJson(const CalcOutcome& outcome, const TBaseRec& Base);

}  // namespace karvelo::cli
