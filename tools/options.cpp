#include "tools/options.h"

#include <string_view>

namespace karvelo::cli {

const char* const kVersion = "karvelo-calc " KARVELO_VERSION "\n";

const char* const kUsage =
    "usage: karvelo-calc [--json [--write-report] | --csv] [--report-dir DIR] [--verbose] [--] [FILE|-]\n"
    "       karvelo-calc [--csv] [--book OUT.pdf] [--figures DIR [--png]] [--] [FILE|-]\n"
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
    "  --json            JSON Lines in, one JSON object per calculation out.\n"
    "  --write-report    with --json: write the report file as well.\n"
    "  --csv             CSV in (UTF-8 or GBK; a header row of input members, one\n"
    "                    beam per row, each on a fresh record), one CSV row per beam\n"
    "                    out (UTF-8 with byte-order mark, as Excel opens it).\n"
    "  --report-dir DIR  a GBK report per calculation in DIR, named by line and\n"
    "                    identifier (\"12_L-1.txt\"), instead of the report file.\n"
    "  --verbose         say on standard error which encoding a CSV file was read in.\n"
    "  --book OUT.pdf    write the calculation book: one chapter per calculation of\n"
    "                    the input (JSON Lines, or CSV with --csv), with a table of\n"
    "                    contents when there is more than one.\n"
    "  --book-info FILE  the book's title block and basis from a JSON object: project,\n"
    "                    number, firm, design, check, review, approve (texts) and\n"
    "                    basis (a list of texts: the codes the engineer applies).\n"
    "  --figures DIR     write each calculation's section and strain figures as SVG\n"
    "                    (and as PNG with --png) into DIR.\n"
    "  --                the next argument is the file, even if it starts with \"-\".\n"
    "\n"
    "Examples:\n"
    "  echo '{\"MEdit\": \"600\"}' | karvelo-calc\n"
    "  karvelo-calc --json beams.jsonl > results.jsonl\n"
    "  karvelo-calc --csv floor.csv > results.csv\n"
    "  karvelo-calc --csv --report-dir reports floor.csv > results.csv\n"
    "\n"
    "Exit status: 0 all calculations finished; 1 some stopped with an error\n"
    "(\"line N: message\" on standard error); 2 unusable input or command line\n"
    "(usable lines still run); 3 the output could not be written; 4 out of memory.\n";

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool sourceGiven = false, optionsEnd = false;
    bool json = false, csv = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnd = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--csv") {
                csv = true;
            } else if (arg == "--write-report") {
                options.writeReport = true;
            } else if (arg == "--report-dir" || arg.starts_with("--report-dir=")) {
                if (arg == "--report-dir") {
                    if (++i == argc) {
                        error = "--report-dir needs a directory";
                        return std::nullopt;
                    }
                    options.reportDir = argv[i];
                } else {
                    options.reportDir = std::string(arg.substr(std::string_view("--report-dir=").size()));
                }
                if (options.reportDir->empty()) {
                    error = "--report-dir needs a directory";
                    return std::nullopt;
                }
            } else if (arg == "--verbose" || arg == "-v") {
                options.verbose = true;
            } else if (arg == "--book" || arg == "--figures" || arg == "--book-info") {
                if (++i == argc || std::string_view(argv[i]).empty()) {
                    error = std::string(arg) + " needs a file or folder name";
                    return std::nullopt;
                }
                (arg == "--book" ? options.bookPath : arg == "--figures" ? options.figuresDir : options.bookInfoPath) =
                    argv[i];
            } else if (arg == "--png") {
                options.png = true;
            } else if (arg == "--help" || arg == "-h") {
                options.help = true;
            } else if (arg == "--version") {
                options.version = true;
            } else {
                error = "unknown option " + std::string(arg);
                return std::nullopt;
            }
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
    if (options.writeReport && csv) {
        error = "--write-report goes with --json only; --report-dir DIR writes a report per beam";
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
