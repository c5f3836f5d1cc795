/*
 * Turns the command line into an Options value and holds the --help and --version texts.
 * ParseOptions walks the arguments once: a bare word, or anything after "--", is the single input
 * name, and every other argument is looked up in kOptionSpecs, whose member-pointer target says
 * whether it sets a flag or keeps a value. --json and --csv have no target and set only local
 * flags, so the output mode and the combinations that cannot go together are decided after the
 * whole line is read. Each failure returns nullopt with one message, in the chosen language, in
 * `error`.
 */
#include "tools/options.h"

#include <algorithm>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/message_language.h"

namespace karvelo::cli {

// The examples of --help, the same commands in both languages.
#define KARVELO_USAGE_EXAMPLES                                             \
    "  echo '{\"MEdit\": \"600\", \"CStr\": \"C30\"}' | karvelo-calc\n"         \
    "  karvelo-calc --json beams.jsonl > results.jsonl\n"                  \
    "  karvelo-calc --csv floor.csv > results.csv\n"                       \
    "  karvelo-calc --csv --report-dir reports floor.csv > results.csv\n"  \
    "  karvelo-calc --csv --book floor.pdf floor.csv\n"

// KARVELO_VERSION must expand to a string literal: the adjacent literals join into one text at
// compile time, ending in a newline as the usage texts do.
const char* const kVersion = "karvelo-calc " KARVELO_VERSION "\n";

// Printed as is by main for --help; the options, the 16 MiB limit and the exit statuses it lists
// are the ones ParseOptions and the runs keep, and the Chinese text below lists the same.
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
    KARVELO_USAGE_EXAMPLES
    "\n"
    "Exit status: 0 all calculations finished; 1 some stopped with an error\n"
    "(\"line N: message\" on standard error); 2 unusable input or command line\n"
    "(usable lines still run); 3 the output could not be written; 4 out of memory.\n"
    "\n"
    "Messages are in Chinese where the locale is Chinese (LC_ALL, LC_MESSAGES or\n"
    "LANG beginning with zh; on Windows the user's display language), in English\n"
    "otherwise. The output files are the same in either.\n";

// The same in Chinese: every option and example as in English.
const char* const kUsageChinese =
    "用法：karvelo-calc [--json [--write-report] | --csv] [--report-dir DIR] [--strict] [--verbose] [--] [FILE|-]\n"
    "      karvelo-calc [--csv] [--book OUT.pdf|-] [--figures DIR [--png]] [--strict] [--] [FILE|-]\n"
    "      karvelo-calc --help | --version\n"
    "\n"
    "对 FILE 中的每组输入做梁的计算（FILE 为 \"-\" 或省略时读标准输入），\n"
    "每读完一行即输出其结果。\n"
    "\n"
    "  （默认）          输入为 JSON Lines，每行一个对象，以输入成员为键；\n"
    "                    各次计算在同一条记录上依次进行，如同在窗口中反复按“计算”；\n"
    "                    {\"reset\": true} 开始一条清零的记录。输出每次的结果文字和\n"
    "                    报告，并在当前文件夹写报告文件。\n"
    "  --json            输入为 JSON Lines，每个输入行输出一个 JSON 对象，含其\n"
    "                    \"line\" 和 \"warnings\"（不可用的行：其 \"error\"）。\n"
    "  --write-report    与 --json 同用：也写报告文件。\n"
    "  --csv             输入为 CSV（UTF-8、GBK，或带字节顺序标记的 UTF-16；单元格\n"
    "                    以 \",\"、制表符或 \";\" 分隔；标题行为输入成员，每行一根梁，\n"
    "                    每根梁用一条新记录），每根梁输出一行 CSV\n"
    "                    （带字节顺序标记的 UTF-8，Excel 可直接打开）。\n"
    "  --report-dir DIR  每次计算在 DIR 中写一份 GBK 报告，以行号和编号命名\n"
    "                    （\"12_L-1.txt\"），代替报告文件。\n"
    "  --strict          只读出一部分的数（\"3,437\" 读作 3）使该行不可用，\n"
    "                    而不只是警告。\n"
    "  --verbose         说明输入按何种编码读取，并提示以位置给出的列表项\n"
    "                    （\"CStr\": \"C30\" 的含义不会变）。\n"
    "  --book OUT.pdf    写计算书（\"-\"：写到标准输出）：每次计算一章，\n"
    "                    列出未计算的行。\n"
    "  --book-info FILE  计算书的标题栏和依据，取自一个 JSON 对象：project、number、\n"
    "                    firm、design、check、review、approve（文本）和 basis\n"
    "                    （文本的列表：工程师采用的规范）。\n"
    "  --figures DIR     把每次计算的截面图和应变图以 SVG（加 --png 时也以 PNG）\n"
    "                    写到 DIR（\"12_L-1-section.svg\"）。\n"
    "  --                下一个参数是文件，即使它以 \"-\" 开头。\n"
    "选项的值写作 \"--book F\" 或 \"--book=F\"；每个选项只能给一次。\n"
    "每个文件要么完整写出，要么不写；超过 16 MiB 的行不可用。\n"
    "\n"
    "示例：\n"
    KARVELO_USAGE_EXAMPLES
    "\n"
    "退出状态：0 全部计算完成；1 有的计算因错误中止（标准错误上为\n"
    "\"第 N 行：消息\"）；2 输入或命令行不可用（可用的行仍会计算）；\n"
    "3 输出无法写入；4 内存不足。\n"
    "\n"
    "消息的语言：中文区域设置（LC_ALL、LC_MESSAGES 或 LANG 以 zh 开头；Windows\n"
    "上为用户的显示语言）时为中文，否则为英文。输出文件与语言无关。\n";

// Any language other than Chinese gets the English text.
const char* Usage(Language language) { return language == Language::Chinese ? kUsageChinese : kUsage; }

namespace {

// Where an option goes in Options: a flag set, or its value kept. The
// output modes (none here) are decided after all options are read.
using OptionTarget =
    std::variant<std::monostate, bool Options::*, std::string Options::*, std::optional<std::string> Options::*>;

// The options of the command line: those that take a value name it.
struct OptionSpec {
    // shortName is empty for an option with only the long form, and the lookup skips an empty
    // short name rather than comparing it.
    std::string_view name, shortName;
    std::optional<Message> value;  // what the value is, for "--x needs …"; none for a flag
    // monostate only for --json and --csv, which set ParseOptions' local flags instead of a
    // member.
    OptionTarget target;
};
// Searched in full for each argument. The target's kind decides what is stored: a bool member is
// set true, a string or optional<string> member receives the value, so each spec with a value
// Message points at one of the two text kinds.
const OptionSpec kOptionSpecs[] = {
    {"--json", "", {}, {}},
    {"--csv", "", {}, {}},
    {"--write-report", "", {}, &Options::writeReport},
    {"--report-dir", "", Message::ADirectory, &Options::reportDir},
    {"--verbose", "-v", {}, &Options::verbose},
    {"--strict", "", {}, &Options::strict},
    {"--book", "", Message::AFileName, &Options::bookPath},
    {"--figures", "", Message::AFolderName, &Options::figuresDir},
    {"--book-info", "", Message::AFileName, &Options::bookInfoPath},
    {"--png", "", {}, &Options::png},
    {"--help", "-h", {}, &Options::help},
    {"--version", "", {}, &Options::version},
};

}  // namespace

// Each option may appear once, tracked by its long name in `seen`, so no later argument overwrites
// an earlier one, and "-v" and "--verbose" count as the same option.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    // optionsEnd turns every later argument into the input name, even one that starts with "-".
    bool sourceGiven = false, optionsEnd = false;
    bool json = false, csv = false;
    // Long names of the options given so far; at most twelve, one per spec.
    std::vector<std::string_view> seen;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A lone "-" has size 1 and so is taken as the input name, standard input, as is any
        // argument not starting with '-'; a second such name, as in "a.csv b.csv", fails with
        // MoreThanOneInput.
        if (optionsEnd || arg.size() <= 1 || arg[0] != '-') {
            if (sourceGiven) {
                error = Text(Say(Message::MoreThanOneInput));
                return std::nullopt;
            }
            options.source = arg;
            sourceGiven = true;
            continue;
        }
        // Only the first "--" ends the options; a second one then falls to the branch above and
        // becomes the input name.
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // "--name=value" or "--name value"
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        // Only long options split at '=': for "--book=out.pdf" the name is "--book", while "-v=x"
        // keeps its '=' in the name and is reported as unknown.
        const std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        // No break is needed: the names are distinct, so at most one spec matches.
        for (const OptionSpec& s : kOptionSpecs)
            if (name == s.name || (!s.shortName.empty() && name == s.shortName)) spec = &s;
        // The message names the option without its value, so "--bok=x" reports "--bok".
        if (spec == nullptr) {
            error = Text(Say(Message::UnknownOption, {std::string(name)}));
            return std::nullopt;
        }
        // Duplicates are found by long name, so "-h --help" fails with OptionTwice for "--help".
        if (std::find(seen.begin(), seen.end(), spec->name) != seen.end()) {
            error = Text(Say(Message::OptionTwice, {std::string(spec->name)}));
            return std::nullopt;
        }
        seen.push_back(spec->name);
        std::string value;
        // The value is the text after '=' or else the next argument, which is taken even when it
        // starts with "-": "--book --csv" writes the book to a file named "--csv" and leaves CSV
        // mode unset.
        if (spec->value) {
            if (equals != std::string_view::npos) {
                value = std::string(arg.substr(equals + 1));
            } else if (i + 1 < argc) {
                value = argv[++i];
            }
            // Both "--book=" and a value option that ends the line leave the value empty and fail
            // with OptionNeeds, which names what the value should be.
            if (value.empty()) {
                error = Text(Say(Message::OptionNeeds, {std::string(spec->name), Say(*spec->value)}));
                return std::nullopt;
            }
        } else if (equals != std::string_view::npos) {
            error = Text(Say(Message::OptionTakesNoValue, {std::string(spec->name)}));
            return std::nullopt;
        }
        // The spec's member pointer picks the member of `options` that gets the flag or a copy of
        // the value.
        if (const auto* flag = std::get_if<bool Options::*>(&spec->target))
            options.*(*flag) = true;
        else if (const auto* text = std::get_if<std::string Options::*>(&spec->target))
            options.*(*text) = value;
        else if (const auto* optional = std::get_if<std::optional<std::string> Options::*>(&spec->target))
            options.*(*optional) = value;
        else
            (spec->name == "--json" ? json : csv) = true;
    }
    // The mode checks run only after the loop, since the options may come in any order, as in
    // "--write-report --csv".
    if (json && csv) {
        error = Text(Say(Message::JsonAndCsv));
        return std::nullopt;
    }
    if (options.writeReport && csv) {
        error = Text(Say(Message::WriteReportJsonOnly));
        return std::nullopt;
    }
    // --write-report writes the report file and --report-dir writes a report per calculation
    // instead, so the two are refused together.
    if (options.writeReport && options.reportDir) {
        error = Text(Say(Message::WriteReportAndReportDir));
        return std::nullopt;
    }
    // Either --book or --figures selects the book run, which main prefers over the CSV and JSON
    // Lines runs; --book "-" counts as given, since only emptiness is checked.
    const bool book = !options.bookPath.empty() || !options.figuresDir.empty();
    // --csv stays allowed with the book run, as in the usage's second form.
    if (book && (json || options.writeReport || options.reportDir)) {
        error = Text(Say(Message::BookTakesNo));
        return std::nullopt;
    }
    // --book-info fills the book's title block, so it needs --book; --figures alone does not do.
    if (!options.bookInfoPath.empty() && options.bookPath.empty()) {
        error = Text(Say(Message::BookInfoNeedsBook));
        return std::nullopt;
    }
    // --png only adds PNG copies of the figures, so it needs --figures.
    if (options.png && options.figuresDir.empty()) {
        error = Text(Say(Message::PngNeedsFigures));
        return std::nullopt;
    }
    // With neither --json nor --csv the mode is Text, the default JSON Lines run that prints
    // result texts and reports.
    options.mode = json ? OutputMode::Json : csv ? OutputMode::Csv : OutputMode::Text;
    return options;
}

}  // namespace karvelo::cli
