// The three ways of running karvelo-calc over a whole input. Each returns the
// exit status: 0 all calculations finished, 1 some stopped, 2 unusable input.
#pragma once

#include <ostream>
#include <string_view>

#include "tools/options.h"

namespace karvelo::cli {

// JSON Lines in; text (result text and report) or JSON objects out.
int RunJsonLines(std::string_view input, const Options& options, std::ostream& out, std::ostream& err);

// CSV in, CSV out.
int RunCsv(std::string_view input, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace karvelo::cli
