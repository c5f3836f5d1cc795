#include "tools/options.h"

#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

namespace karvelo::cli {

const char* const kVersion = "karvelo-calc " KARVELO_VERSION "\n";

const char* const kUsage =
    "usage: karvelo-calc [--json [--write-report] | --csv] [--report-dir DIR] [--strict] [--verbose] [--] [FILE|-]\n"
    "       karvelo-calc [--csv] [--book OUT.pdf|-] [--figures DIR [--png]] [--strict] [--] [FILE|-]\n"
    "       karvelo-calc --help | --version\n"
    "\n"
    "Runs the beam calculation for each input set of FILE (standard input when\n"
    "FILE is \"-\" or missing), printing each result as soon as its line is read.\n"
    "\n"
    "  (default)         JSON Lines in, one object per line with input members as\n"
    "                    keys; the calculations run one after another on one record,\n"
    "                    like pressing Calculate again and again; {\"reset\": true}\n"
    "                    starts a zeroed record. Prints each result text and report\n"
    "                    and writes the report file in the current directory.\n"
    "  --json            JSON Lines in, one JSON object per input line out, with its\n"
    "                    \"line\" and \"warnings\" (an unusable line: its \"error\").\n"
    "  --write-report    with --json: write the report file as well.\n"
    "  --csv             CSV in (UTF-8, GBK or UTF-16 with its mark; \",\", tab or \";\"\n"
    "                    between cells; a header row of input members, one beam per\n"
    "                    row, each on a fresh record), one CSV row per beam out\n"
    "                    (UTF-8 with byte-order mark, as Excel opens it).\n"
    "  --report-dir DIR  a GBK report per calculation in DIR, named by line and\n"
    "                    identifier (\"12_L-1.txt\"), instead of the report file.\n"
    "  --strict          a number read only in part (\"3,437\" as 3) makes its line\n"
    "                    unusable instead of a warning.\n"
    "  --verbose         say which encoding the input was read in, and note list\n"
    "                    entries given by position (\"CStr\": \"C30\" keeps its meaning).\n"
    "  --book OUT.pdf    write the calculation book (\"-\": to standard output): one\n"
    "                    chapter per calculation, the lines not calculated listed.\n"
    "  --book-info FILE  the book's title block and basis from a JSON object: project,\n"
    "                    number, firm, design, check, review, approve (texts) and\n"
    "                    basis (a list of texts: the codes the engineer applies).\n"
    "  --figures DIR     write each calculation's section and strain figures as SVG\n"
    "                    (and as PNG with --png) into DIR (\"12_L-1-section.svg\").\n"
    "  --                the next argument is the file, even if it starts with \"-\".\n"
    "Options take their value as \"--book F\" or \"--book=F\"; each is given once.\n"
    "Every file is written whole or not at all; a line over 16 MiB is unusable.\n"
    "\n"
    "Examples:\n"
    "  echo '{\"MEdit\": \"600\", \"CStr\": \"C30\"}' | karvelo-calc\n"
    "  karvelo-calc --json beams.jsonl > results.jsonl\n"
    "  karvelo-calc --csv floor.csv > results.csv\n"
    "  karvelo-calc --csv --report-dir reports floor.csv > results.csv\n"
    "  karvelo-calc --csv --book floor.pdf floor.csv\n"
    "\n"
    "Exit status: 0 all calculations finished; 1 some stopped with an error\n"
    "(\"line N: message\" on standard error); 2 unusable input or command line\n"
    "(usable lines still run); 3 the output could not be written; 4 out of memory.\n";

namespace {

// Where an option goes in Options: a flag set, or its value kept. The
// output modes (none here) are decided after all options are read.
using OptionTarget =
    std::variant<std::monostate, bool Options::*, std::string Options::*, std::optional<std::string> Options::*>;

// The options of the command line: those that take a value name it.
struct OptionSpec {
    std::string_view name, shortName;
    const char* value;  // what the value is, for "--x needs …"; nullptr for none
    OptionTarget target;
};
const OptionSpec kOptionSpecs[] = {
    {"--json", "", nullptr, {}},
    {"--csv", "", nullptr, {}},
    {"--write-report", "", nullptr, &Options::writeReport},
    {"--report-dir", "", "a directory", &Options::reportDir},
    {"--verbose", "-v", nullptr, &Options::verbose},
    {"--strict", "", nullptr, &Options::strict},
    {"--book", "", "a file name", &Options::bookPath},
    {"--figures", "", "a folder name", &Options::figuresDir},
    {"--book-info", "", "a file name", &Options::bookInfoPath},
    {"--png", "", nullptr, &Options::png},
    {"--help", "-h", nullptr, &Options::help},
    {"--version", "", nullptr, &Options::version},
};

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool sourceGiven = false, optionsEnd = false;
    bool json = false, csv = false;
    std::vector<std::string_view> seen;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (optionsEnd || arg.size() <= 1 || arg[0] != '-') {
            if (sourceGiven) {
                error = "more than one input file";
                return std::nullopt;
            }
            options.source = arg;
            sourceGiven = true;
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // "--name=value" or "--name value"
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : kOptionSpecs)
            if (name == s.name || (!s.shortName.empty() && name == s.shortName)) spec = &s;
        if (spec == nullptr) {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (std::find(seen.begin(), seen.end(), spec->name) != seen.end()) {
            error = std::string(spec->name) + " is given twice";
            return std::nullopt;
        }
        seen.push_back(spec->name);
        std::string value;
        if (spec->value != nullptr) {
            if (equals != std::string_view::npos) {
                value = std::string(arg.substr(equals + 1));
            } else if (i + 1 < argc) {
                value = argv[++i];
            }
            if (value.empty()) {
                error = std::string(spec->name) + " needs " + spec->value;
                return std::nullopt;
            }
        } else if (equals != std::string_view::npos) {
            error = std::string(spec->name) + " takes no value";
            return std::nullopt;
        }
        if (const auto* flag = std::get_if<bool Options::*>(&spec->target))
            options.*(*flag) = true;
        else if (const auto* text = std::get_if<std::string Options::*>(&spec->target))
            options.*(*text) = value;
        else if (const auto* optional = std::get_if<std::optional<std::string> Options::*>(&spec->target))
            options.*(*optional) = value;
        else
            (spec->name == "--json" ? json : csv) = true;
    }
    if (json && csv) {
        error = "--json and --csv cannot be combined";
        return std::nullopt;
    }
    if (options.writeReport && csv) {
        error =
            "--write-report goes with --json only; --report-dir DIR writes a "
            "report per beam";
        return std::nullopt;
    }
    if (options.writeReport && options.reportDir) {
        error = "--write-report and --report-dir cannot be combined";
        return std::nullopt;
    }
    const bool book = !options.bookPath.empty() || !options.figuresDir.empty();
    if (book && (json || options.writeReport || options.reportDir)) {
        error = "--book and --figures take no --json, --write-report or --report-dir";
        return std::nullopt;
    }
    if (!options.bookInfoPath.empty() && options.bookPath.empty()) {
        error = "--book-info needs --book";
        return std::nullopt;
    }
    if (options.png && options.figuresDir.empty()) {
        error = "--png needs --figures";
        return std::nullopt;
    }
    options.mode = json ? OutputMode::Json : csv ? OutputMode::Csv : OutputMode::Text;
    return options;
}

}  // namespace karvelo::cli
