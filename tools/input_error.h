// An input line or row that cannot be used: the run stops before any
// calculation, with exit status 2.
#pragma once

#include <string>
#include <vector>

namespace karvelo::cli {

struct InputError {
    long line = 0;  // 1-based line of the input file
    std::string message;
};

using InputErrors = std::vector<InputError>;

// "line N: message"
std::string Describe(const InputError& e);

}  // namespace karvelo::cli
