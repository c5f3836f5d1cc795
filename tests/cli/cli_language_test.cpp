// karvelo-calc in the user's language: its messages in Chinese under a
// Chinese locale and in English under another, its output the same bytes in
// either.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "report_support.h"

namespace karvelo {
namespace {

using testing::ReadBytes;
namespace fs = std::filesystem;

// The variables that choose the language, as a user's shell would have them.
constexpr const char* kChinese = "LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8";
constexpr const char* kEnglish = "LC_ALL=C.UTF-8 LC_MESSAGES= LANG=C.UTF-8";

struct Result {
    int status = -1;
    std::string out, err;
};

class CliLanguage : public testing::TempDirTest {
protected:
    // karvelo-calc in the test folder under `locale`, `input` on standard input.
    Result Run(const char* locale, const std::string& args, const std::string& input) {
        EXPECT_TRUE(std::ofstream(dir_ / "input", std::ios::binary) << input);
        const std::string command = "cd '" + dir_.string() + "' && " + locale + " '" KARVELO_CALC_PATH "' " + args +
                                    " < input > stdout 2> stderr";
        const int raw = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadBytes(dir_ / "stdout");
        r.err = ReadBytes(dir_ / "stderr");
        return r;
    }
};

// One message of each kind: the command line, a stopped calculation with its
// cause, a number read in part, a file that cannot be opened, a line that is
// no JSON object, a note of --verbose, the encoding read, a book that cannot
// be written.
TEST_F(CliLanguage, MessagesInTheUsersLanguage) {
    const std::string csv = "BaseNameEdit,hEdit,CStr\nL-1,1 200,4\n";
    struct Case {
        const char* args;
        std::string input;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"--bogus", "", "karvelo-calc: unknown option --bogus\n(karvelo-calc --help tells how to use it)\n",
         "karvelo-calc: 未知的选项 --bogus\n（karvelo-calc --help 说明用法）\n"},
        {"--json --csv", "", "karvelo-calc: --json and --csv cannot be combined\n",
         "karvelo-calc: --json 与 --csv 不能同时使用\n"},
        {"--book", "", "karvelo-calc: --book needs a file name\n", "karvelo-calc: --book 需要一个文件名\n"},
        {"--json", "{\"As0Str\": \"0\"}\n", "line 1: division by zero in σsi; cause: As0Str = 0\n",
         "第 1 行：计算 σsi 时除数为零；原因：As0Str = 0\n"},
        {"--json", "[1]\n", "line 1: expected a JSON object, got array\n", "第 1 行：应为一个 JSON 对象 {…}，这一行是数组\n"},
        {"--csv", csv, "line 2: warning: column \"hEdit\": \"1 200\" is not a whole number text; it is read as 1\n",
         "第 2 行：警告：列 \"hEdit\"：\"1 200\" 不全是数字，读作 1\n"},
        {"--csv --verbose", csv, "karvelo-calc: standard input read as ASCII (the same in UTF-8 and GBK)\n",
         "karvelo-calc: 标准输入 按 ASCII（UTF-8 与 GBK 相同） 读取\n"},
        {"--csv --verbose", csv, "line 2: note: column \"CStr\": position 4 is \"C30\"",
         "第 2 行：提示：列 \"CStr\"：位置 4 是“C30”"},
        {"--json 无此梁表.jsonl", "", "karvelo-calc: cannot open 无此梁表.jsonl: No such file or directory\n",
         "karvelo-calc: 无法打开 无此梁表.jsonl：没有那个文件或目录\n"},
        {"--book 无此文件夹/b.pdf", "{}\n",
         "karvelo-calc: cannot write or read \"无此文件夹/b.pdf\": No such file or directory\n",
         "karvelo-calc: 文件“无此文件夹/b.pdf”无法写入或读取；原因：没有那个文件或目录\n"},
    };
    for (const Case& c : cases) {
        const Result english = Run(kEnglish, c.args, c.input);
        const Result chinese = Run(kChinese, c.args, c.input);
        EXPECT_NE(english.err.find(c.english), std::string::npos) << c.args << ":\n" << english.err;
        EXPECT_NE(chinese.err.find(c.chinese), std::string::npos) << c.args << ":\n" << chinese.err;
        EXPECT_EQ(english.status, chinese.status) << c.args;
    }
}

// The results, their errors and warnings included, are data for other
// programs: the same bytes in every language.
TEST_F(CliLanguage, OutputTheSameInEveryLanguage) {
    const std::string lines = "{\"MEdit\": \"600\", \"hEdit\": \"550mm\"}\n{\"As0Str\": \"0\"}\n{\"CStr\": true}\n";
    const std::string csv = "BaseNameEdit,hEdit,As0Str\nL-1,550mm,3437\nL-2,550,0\nL-3\n";
    for (const char* args : {"--json", "--csv", "--csv --report-dir reports"}) {
        const std::string& input = std::string(args).starts_with("--json") ? lines : csv;
        const Result english = Run(kEnglish, args, input);
        const std::string englishReport = ReadBytes(dir_ / "reports" / "2_L-1.txt");
        const Result chinese = Run(kChinese, args, input);
        EXPECT_EQ(english.out, chinese.out) << args;
        EXPECT_EQ(englishReport, ReadBytes(dir_ / "reports" / "2_L-1.txt")) << args;
        if (std::string(args).ends_with("reports")) EXPECT_FALSE(englishReport.empty()) << "no report written";
        EXPECT_NE(english.err, chinese.err) << args << ": the messages did not change";
    }
}

// --help in each language, the Chinese naming every option the English names.
TEST_F(CliLanguage, HelpInBothLanguages) {
    const Result english = Run(kEnglish, "--help", "");
    const Result chinese = Run(kChinese, "--help", "");
    ASSERT_EQ(english.status, 0);
    ASSERT_EQ(chinese.status, 0);
    EXPECT_TRUE(english.out.starts_with("usage: karvelo-calc")) << english.out;
    EXPECT_TRUE(chinese.out.starts_with("用法：karvelo-calc")) << chinese.out;
    auto options = [](const std::string& text) {
        std::set<std::string> found;
        const std::regex option(R"((^|[\s\[|])(--?[a-z][a-z-]*))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
            found.insert((*it)[2]);
        return found;
    };
    EXPECT_GT(options(english.out).size(), 10u);
    EXPECT_EQ(options(english.out), options(chinese.out));
}

}  // namespace
}  // namespace karvelo
