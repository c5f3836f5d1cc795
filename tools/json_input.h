// Input sets as JSON Lines: one object per line (or over several lines, as a
// pretty-printed beam file holds it; beam_input/beam_object.h reads it) whose keys are TBaseInput
// members (texts as strings, list entries by their text or their position,
// check boxes as booleans); a missing key keeps the window's start value. The line
// {"reset": true} starts a new, zeroed record. Blank lines are skipped. A line
// with a NUL byte or with a key given twice is unusable.
#pragma once

#include <string_view>
#include <vector>

#include "calc/input_catalogue.h"
#include "tools/input_error.h"

namespace karvelo::cli {

struct JsonStep {
    long line = 0;
    bool reset = false;  // otherwise: calculate `input`
    TBaseInput input;
    InputErrors warnings;  // number texts not read whole; the step still runs
    InputErrors notes;     // list positions given as numbers (--verbose)
    bool named = false;    // an object that is no reset line: input.BaseNameEdit is its identifier, also where
                           // the line is unusable for another key
};

// Incomplete: the text opens an object that it does not close; with the lines
// after it, it may (a beam file pretty-printed over many lines).
enum class LineRead { Blank, Step, Unusable, Incomplete };

// One line: a step, nothing (a blank line) or the reason it is unusable
// (`error` is set for an incomplete one as well).
LineRead ReadJsonLine(long number, std::string_view line, JsonStep& step, InputError& error);

// The steps of the whole input, a line at a time; every unusable line (an
// incomplete one too) adds to `errors`.
std::vector<JsonStep> ReadJsonLines(std::string_view text, InputErrors& errors);

}  // namespace karvelo::cli
