// The command line of karvelo-calc.
#pragma once

#include <optional>
#include <string>

#include "messages/language.h"

namespace karvelo::cli {

enum class OutputMode { Text, Json, Csv };

struct Options {
    OutputMode mode = OutputMode::Text;
    bool writeReport = false;  // --write-report (with --json); the text mode always writes the report file
    std::optional<std::string> reportDir;  // --report-dir DIR: a report per calculation there instead
    bool verbose = false;
    bool strict = false;       // --strict: a number read in part makes its line unusable
    bool help = false;
    bool version = false;
    std::string source = "-";  // a file name, or "-" for standard input
    std::string bookPath;      // --book OUT.pdf; "-" for standard output
    std::string figuresDir;    // --figures DIR
    std::string bookInfoPath;  // --book-info FILE
    bool png = false;          // --png: the figures as PNG as well
};

extern const char* const kUsage;
extern const char* const kUsageChinese;
// The --help text in `language`.
const char* Usage(Language language);
extern const char* const kVersion;

// nullopt and the reason in `error` for a command line that cannot be used.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace karvelo::cli
