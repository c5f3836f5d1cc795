// An input line or row that cannot be used: the run stops before any
// calculation, with exit status 2.
#pragma once

#include <string>
#include <vector>

#include "messages/said.h"

namespace karvelo::cli {

struct InputError {
    long line = 0;  // 1-based line of the input file
    Said message;  // the output files carry its English
};

using InputErrors = std::vector<InputError>;

// "line N: message" in the language of the messages
std::string Describe(const InputError& e);

}  // namespace karvelo::cli
