// One calculation as a JSON object:
// {"caption": …, "report": …, "error": null or {"kind", "message"},
//  "record": {BaseName, the 62 numeric fields, h0, Ate, x}};
// on the command line each input line's object also carries "line" and "warnings".
#pragma once

#include <string>

#include "calc/base_rec.h"
#include "tools/input_error.h"
#include "report/run_calculation.h"

namespace karvelo::cli {

// A double in the shortest text that reads back to the same bits; null for a
// value JSON cannot hold.
std::string JsonNumber(double value);

std::string OutcomeJson(const Outcome& outcome, const TBaseRec& Base);

// The object of input line `line`: its number in front, the outcome, and
// the warnings of its input behind ("warnings": [] when there are none).
std::string LineJson(long line, const Outcome& outcome, const TBaseRec& Base, const InputErrors& warnings);
// {"line": N, "caption": null, "report": null,
//  "error": {"kind": "input", "message": …}, "warnings": []}: a line that cannot be used.
std::string UnusableLineJson(long line, const std::string& message);
// {"line": N, "reset": true}
std::string ResetLineJson(long line);

}  // namespace karvelo::cli
