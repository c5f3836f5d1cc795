// The three ways of running karvelo-calc over a whole input, each reading
// the input a line at a time and printing each result as its line is
// calculated. Each returns the exit status (see kUsage).
#pragma once

#include <ostream>
#include <stdexcept>

#include "tools/options.h"
#include "tools/output.h"

namespace karvelo::cli {

enum ExitStatus { kAllFinished = 0, kSomeStopped = 1, kUnusable = 2, kOutputFailed = 3, kOutOfMemory = 4 };

// Memory ran out while line `line` was read or calculated.
struct OutOfMemory {
    long line;
};

// JSON Lines in; text (result text and report) or JSON objects out.
// Raises InputFailure, OutputError or OutOfMemory.
int RunJsonLines(const Options& options, Output& out, std::ostream& err);

// CSV in, CSV out.
int RunCsv(const Options& options, Output& out, std::ostream& err);

// A reader's message on standard error: "line N: …", or "karvelo-calc: …"
// for one about the whole input (its encoding).
struct InputError;
void PrintMessage(std::ostream& err, const InputError& message);

// The warnings of a line's input (numbers read in part) on standard error.
struct InputItem;
void PrintWarnings(const InputItem& item, std::ostream& err);

// What a run has met so far, and the exit status that follows.
struct RunState {
    bool stopped = false, unusable = false;
    int Status() const { return unusable ? kUnusable : stopped ? kSomeStopped : kAllFinished; }
};

}  // namespace karvelo::cli
