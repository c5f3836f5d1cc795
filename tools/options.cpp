#include "tools/options.h"

#include <string_view>

namespace karvelo::cli {

const char* const kUsage =
    "usage: karvelo-calc [--json [--write-report] | --csv [--write-report]] [FILE|-]\n"
    "\n"
    "Runs the beam calculation for each input set of FILE (standard input when\n"
    "FILE is \"-\" or missing).\n"
    "\n"
    "  (default)       JSON Lines in, one object per line with input members as\n"
    "                  keys; the calculations run one after another on one record,\n"
    "                  like pressing Calculate again and again; {\"reset\": true}\n"
    "                  starts a zeroed record. Prints each result text and report\n"
    "                  and writes the report file in the current directory.\n"
    "  --json          JSON Lines in, one JSON object per calculation out.\n"
    "  --csv           CSV in (a header row of input members, one beam per row, each\n"
    "                  on a fresh record), one CSV row per beam out.\n"
    "  --write-report  with --json or --csv: write the report file as well.\n"
    "\n"
    "Exit status: 0 all calculations finished, 1 some stopped with an error\n"
    "(\"line N: message\" on standard error), 2 unusable input or command line.\n";

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool sourceGiven = false;
    bool json = false, csv = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--write-report") {
            options.writeReport = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (sourceGiven) {
            error = "more than one input file";
            return std::nullopt;
        } else {
            options.source = arg;
            sourceGiven = true;
        }
    }
    if (json && csv) {
        error = "--json and --csv cannot be combined";
        return std::nullopt;
    }
    options.mode = json ? OutputMode::Json : csv ? OutputMode::Csv : OutputMode::Text;
    return options;
}

}  // namespace karvelo::cli
