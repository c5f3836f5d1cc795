// The command line of karvelo-calc.
#pragma once

#include <optional>
#include <string>

namespace karvelo::cli {

enum class OutputMode { Text, Json, Csv };

struct Options {
    OutputMode mode = OutputMode::Text;
    bool writeReport = false;  // --write-report; the text mode always writes the report file
    bool help = false;
    std::string source = "-";  // a file name, or "-" for standard input
};

extern const char* const kUsage;

// nullopt and the reason in `error` for a command line that cannot be used.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace karvelo::cli
