// karvelo-calc run as a program in a temporary directory: its three modes, a
// calculation that stops, and input it must refuse.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "calc/arith.h"
#include "calc/calculation.h"
#include "calc/given_design.h"
#include "calc/number_text.h"
#include "calc/quantities.h"
#include "calc/input_catalogue.h"
#include "calc/record_fields.h"
#include "materials/selection_lists.h"
#include "report/report.h"
#include "report/run_calculation.h"
#include "tools/report_folder.h"
#include "report_support.h"
#include "tools/csv_output.h"
#include "tools/input_reader.h"
#include "tools/list_entries.h"
#include "tools/failure_message.h"

namespace karvelo {
namespace {

using testing::ReadBytes;
using namespace std::literals;
namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

constexpr const char* kPlainRedirect = "< input > stdout";

// Runs the tool in `dir` with `args` (UTF-8, none quoted), standard input and
// output as `redirect` says (a POSIX shell's redirections), standard error
// into the file "stderr"; returns its exit status, or -1 when it did not end
// normally.
#ifdef _WIN32
int RunTool(const fs::path& dir, const std::string& args, const std::string& redirect) {
    // Through the wide API, as a user's shell starts it: the arguments reach
    // the tool as they were typed, whatever the ANSI code page.
    if (redirect != kPlainRedirect) ADD_FAILURE() << "only " << kPlainRedirect << " on Windows, not " << redirect;
    const fs::path program = fs::absolute(KARVELO_CALC_PATH);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Shared for writing and deleting too: a handle Wine closes late must not
    // keep the next case from writing its input.
    auto open = [&](const char* name, DWORD access, DWORD creation) {
        return CreateFileW((dir / name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           &inherit, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open("input", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = open("stdout", GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = open("stderr", GENERIC_WRITE, CREATE_ALWAYS);
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + Utf8ToWide(args);
    PROCESS_INFORMATION process{};
    DWORD status = static_cast<DWORD>(-1);
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(), &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "cannot start " << testing::Utf8Name(program) << ": " << SystemReason(GetLastError());
    }
    for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(h);
    return static_cast<int>(status);
}
#else
int RunTool(const fs::path& dir, const std::string& args, const std::string& redirect) {
    std::string command =
        "cd '" + dir.string() + "' && '" KARVELO_CALC_PATH "' " + args + " " + redirect + " 2> stderr";
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

class Cli : public testing::TempDirTest {
protected:
    // Runs the tool in the test directory with `input` on standard input.
    // `redirect` may send standard input or output elsewhere (not on Windows).
    Result Run(const std::string& args, std::string_view input, const std::string& redirect = kPlainRedirect) {
        EXPECT_TRUE(std::ofstream(dir_ / "input", std::ios::binary) << input) << "the input could not be written";
        Result r;
        r.status = RunTool(dir_, args, redirect);
        r.out = ReadBytes(dir_ / "stdout");
        r.err = ReadBytes(dir_ / "stderr");
        return r;
    }
    bool ReportWritten() const { return std::filesystem::exists(ReportFilePath(dir_)); }
};

// What the window would show after calculating `input` on `base`.
struct Expected {
    std::string caption, report, error;
    TCalcValues values;
};
Expected Calculated(TBaseRec& base, const TBaseInput& input) {
    Expected e;
    const Outcome outcome = RunCalculation(base, input);
    e.values = outcome.values;
    if (outcome.Stopped()) {
        e.error = cli::MessageNamingInputs(*outcome.error).english;
    } else {
        e.caption = *outcome.caption;
        e.report = ReportAsShown(*outcome.reportText);
    }
    return e;
}

// Concrete "other" with no modulus typed: the calculation stops.
TBaseInput StoppingInput() {
    TBaseInput in;
    in.CStr = kConcreteList.OtherPosition();
    in.EcStr = "";
    return in;
}
// List positions as the command line takes them, found by the entries' texts.
const std::string kC30 = std::to_string(kConcreteList.Position("C30"));
const std::string kOtherConcrete = std::to_string(kConcreteList.OtherPosition());
const std::string kStoppingLine = R"({"CStr": )" + kOtherConcrete + R"(, "EcStr": ""})";

TEST_F(Cli, TextModeRunsOnOneRecordUntilReset) {
    Result r = Run("", "{}\n"
                       "{\"MEdit\": \"700\"}\n"
                       "{\"reset\": true}\n"
                       "\n"
                       "{\"MEdit\": \"700\", \"BaseNameEdit\": \"B-2\"}\n");
    TBaseRec base;
    TBaseInput strong, fresh;
    strong.MEdit = "700";
    fresh.MEdit = "700";
    fresh.BaseNameEdit = "B-2";
    Expected first = Calculated(base, TBaseInput{});
    Expected second = Calculated(base, strong);
    base = TBaseRec{};
    Expected third = Calculated(base, fresh);

    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "bcf=762mm\n" + first.report + "\n截面不够\n" + second.report + "\n截面不够\n" + third.report);
    EXPECT_NE(second.report.find("εcf=0.005889;σcf=1236.7;"), std::string::npos);  // left by the first
    EXPECT_NE(third.report.find("εcf=0.000000;σcf=0.0;"), std::string::npos);      // zeroed by the reset
    EXPECT_EQ(DecodeReportFile(ReadBytes(ReportFilePath(dir_))), third.report);
}

// A stop names, after the quantity, the keys of the inputs whose value alone
// made it, with the value read; where no single one can be named, the keys of
// all the inputs it depends on, so that the engineer knows what to change.
TEST_F(Cli, StopNamesTheInputsBehindTheQuantity) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {R"({"As0Str": "0"})", "line 1: division by zero in σsi; cause: As0Str = 0\n"},
        {R"({"hEdit": "35"})", "line 1: invalid operation in γf'; causes: aasstr = 35, hEdit = 35\n"},
        // Concrete "other": the typed modulus is named beside the list.
        {kStoppingLine.c_str(), "line 1: division by zero in αE; causes: CStr = 其它, EcStr = 0\n"},
        {R"({"MsEdit": "1e400"})", "line 1: overflow in Ms; cause: MsEdit = 1e400\n"},
        // 0/0 in σsi: As alone, Mi 0 or not.
        {R"({"MiEdit": "0", "As0Str": "0.0"})", "line 1: invalid operation in σsi; cause: As0Str = 0\n"},
        // b·h0 with b 0 and h0 0: neither alone gives another value.
        {R"({"bEdit": "0", "hEdit": "35"})",
         "line 1: division by zero in γf'; inputs: aasstr, bEdit, hEdit, bf1Edit, hf1Edit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Result r = Run("", std::string(c.line) + "\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.error);
    }
}

// A file named in Chinese, named so on the command line: read on a Chinese
// Windows and on a Western one alike, and named in UTF-8 when it is missing.
TEST_F(Cli, ReadsAFileWithAChineseName) {
    std::ofstream(dir_ / fs::path(u8"梁表.jsonl"), std::ios::binary) << "{}\n";
    Result r = Run("梁表.jsonl", "");
    TBaseRec base;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "bcf=762mm\n" + Calculated(base, TBaseInput{}).report);
    EXPECT_TRUE(ReportWritten());

    Result missing = Run("无此梁表.jsonl", "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.starts_with("karvelo-calc: cannot open 无此梁表.jsonl: ")) << missing.err;
}

TEST_F(Cli, StoppedCalculationIsReportedAndTheRunGoesOn) {
    Result r = Run("", std::string(kStoppingLine) + "\n{}\n");
    TBaseRec base;
    Expected stopped = Calculated(base, StoppingInput());
    Expected next = Calculated(base, TBaseInput{});

    ASSERT_FALSE(stopped.error.empty());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 1: " + stopped.error + "\n");
    EXPECT_EQ(r.out, "bcf=762mm\n" + next.report);
}

TEST_F(Cli, JsonModeGivesEveryFieldBitForBitAndWritesNoFileUnlessAsked) {
    Result r = Run("--json", "{}\n" + std::string(kStoppingLine) + "\n");
    TBaseRec base;
    Expected done = Calculated(base, TBaseInput{});
    const TBaseRec afterFirst = base;
    Expected stopped = Calculated(base, StoppingInput());

    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(ReportWritten());
    std::istringstream lines(r.out);
    std::string line1, line2, extra;
    std::getline(lines, line1);
    std::getline(lines, line2);
    EXPECT_FALSE(std::getline(lines, extra));

    auto ok = nlohmann::json::parse(line1);
    EXPECT_EQ(ok["caption"], "bcf=762mm");
    EXPECT_EQ(ok["report"], done.report);
    EXPECT_TRUE(ok["error"].is_null());
    const auto& record = ok["record"];
    EXPECT_EQ(record.size(), 1u + kRecordFields.size() + 3u);
    EXPECT_EQ(record["BaseName"], "XX工程 J-1");
    for (const RecordField& field : kRecordFields) {
        ASSERT_TRUE(record.contains(field.name)) << field.name;
        EXPECT_EQ(record[std::string(field.name)].get<double>(), FieldValue(afterFirst, field)) << field.name;
    }
    EXPECT_EQ(record["h0"].get<double>(), done.values.section.h0);
    EXPECT_EQ(record["Ate"].get<double>(), done.values.section.Ate);
    EXPECT_EQ(record["x"].get<double>(), done.values.flexure.x);

    auto failed = nlohmann::json::parse(line2);
    EXPECT_TRUE(failed["caption"].is_null());
    EXPECT_TRUE(failed["report"].is_null());
    EXPECT_EQ(failed["error"]["kind"], "division by zero");
    EXPECT_EQ(failed["error"]["message"], stopped.error);
    // Written before the stop: the "other" entry's code (today 65).
    EXPECT_EQ(failed["record"]["ConcreteGrade"], kConcreteList.CodeAt(kConcreteList.OtherPosition()));

    Result written = Run("--json --write-report", "{}\n");
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(DecodeReportFile(ReadBytes(ReportFilePath(dir_))), done.report);
}

std::vector<std::string> SplitRows(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        rows.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "every row ends with CR LF";
    return rows;
}

TEST_F(Cli, CsvModeCalculatesEachRowOnAFreshRecord) {
    Result r = Run("--csv -",
                   "BaseNameEdit,MEdit,CStr,EcStr\r\n"
                   "\"L-1, \"\"east\"\"\",515," + kC30 + ",2.55\r\n"
                   "L-2,700," + kC30 + ",\n"
                   "L-3,515," + kOtherConcrete + ",\n");
    TBaseRec base;
    Expected stopped = Calculated(base, StoppingInput());

    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 4: " + stopped.error + "\n");
    EXPECT_FALSE(ReportWritten());
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF" "BaseName,ResultText,x,Acf,bcf,Ld,Vbrc,Wscf,Vbcf,error,warnings");
    EXPECT_EQ(rows[1], "\"L-1, \"\"east\"\"\",bcf=762mm,156.0,84.6,762.4,275,525.1,0.000,0.0,,");
    // The width of the row before does not carry over.
    EXPECT_TRUE(rows[2].starts_with("L-2,截面不够,224.6,-1.0,0.0,")) << rows[2];
    EXPECT_EQ(rows[3], "L-3,,,,,,,,," + cli::CsvField(stopped.error) + ",");
}

// A CSV naming the given design's columns gets the check's three columns at
// the end, the same values as the check in the core, empty for a row without
// a design and for a row that stops; one that names none keeps the columns
// (CsvModeCalculatesEachRowOnAFreshRecord above).
TEST_F(Cli, CsvWithGivenDesignColumnsGetsTheChecksColumnsAtTheEnd) {
    Result r = Run("--csv -",
                   "BaseNameEdit,MEdit,ncfgEdit,bcfgEdit,nvEdit,wvEdit,svEdit,CStr,EcStr\r\n"
                   "G-1,515,2,450,1,100,200," + kC30 + ",2.55\r\n"
                   "G-2,515,1,100,,,," + kC30 + ",2.55\r\n"
                   "G-3,515,,,,,," + kC30 + ",2.55\r\n"
                   "G-4,515,2,450,,,," + kOtherConcrete + ",\r\n"
                   "\"unterminated\r\n");
    EXPECT_EQ(r.status, 2);  // the unusable end of the input
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 6u) << r.out;
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF" "BaseName,ResultText,x,Acf,bcf,Ld,Vbrc,Wscf,Vbcf,error,warnings," +
                           std::string(FindSymbol("Mug")->symbol) + "," + std::string(FindSymbol("MRatio")->symbol) +
                           ",verdict");
    auto expected = [](const std::string& ncf, const std::string& bcf, const std::string& nv, const std::string& wv,
                       const std::string& sv) {
        TBaseInput in;
        in.MEdit = "515", in.ncfgEdit = ncf, in.bcfgEdit = bcf, in.nvEdit = nv, in.wvEdit = wv, in.svEdit = sv;
        TBaseRec base;
        const Outcome outcome = RunCalculation(base, in);
        const std::optional<GivenCheck> g = CheckGivenDesign(base, outcome.values.section.h0, in);
        return "," + FormatFixed(g->check->Mu, 2) + "," + FormatFixed(g->check->MRatio, 4) + "," +
               cli::CsvField(GivenVerdict(*g));
    };
    const std::string passes = expected("2", "450", "1", "100", "200");
    const std::string fails = expected("1", "100", "", "", "");
    EXPECT_TRUE(rows[1].starts_with("G-1,bcf=762mm,")) << rows[1];
    EXPECT_TRUE(rows[1].ends_with(",," + passes)) << rows[1];
    EXPECT_TRUE(passes.ends_with(",满足")) << passes;
    EXPECT_TRUE(rows[2].ends_with(",," + fails)) << rows[2];
    EXPECT_NE(fails.find(",不满足："), std::string::npos) << fails;
    // The report's columns are those of the beam without a design.
    EXPECT_EQ(rows[3], rows[1].substr(0, rows[1].size() - passes.size()).replace(0, 3, "G-3") + ",,,");
    EXPECT_TRUE(rows[4].starts_with("G-4,,,,,,,,,")) << rows[4];
    EXPECT_TRUE(rows[4].ends_with(",,,,")) << rows[4];
    // An unusable row keeps the width of the others.
    EXPECT_TRUE(rows[5].starts_with(",,,,,,,,,unusable input: ")) << rows[5];
    EXPECT_TRUE(rows[5].ends_with(",,,,")) << rows[5];
}

TEST_F(Cli, CsvQuotedEmptyIdentifierIsABeamAndAnEmptyLineIsNot) {
    Result r = Run("--csv -", "BaseNameEdit\n\"\"\n\nL-2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    EXPECT_TRUE(rows[1].starts_with(",bcf=762mm,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("L-2,bcf=762mm,")) << rows[2];
}


TEST_F(Cli, UnusableLinesAreNamedAndSkippedAndTheOthersRun) {
    Result json = Run("", "{}\n{\"bEdit\": 5}\n{\"MEdit\": \"700\"}\n");
    TBaseRec base;
    TBaseInput strong;
    strong.MEdit = "700";
    Expected first = Calculated(base, TBaseInput{});
    Expected second = Calculated(base, strong);
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.err, "line 2: key \"bEdit\": expected a string, got number\n");
    EXPECT_EQ(json.out, "bcf=762mm\n" + first.report + "\n截面不够\n" + second.report);
    EXPECT_EQ(DecodeReportFile(ReadBytes(ReportFilePath(dir_))), second.report);

    const std::string kConcreteEntries = cli::EntryTexts(*FindInput("CStr"));
    Result csv = Run("--csv", "CStr,BaseNameEdit\n" + kC30 + ",L-1\nC31,L-2\n\"" + kC30 + "\" x,L-3\n" + kC30 + ",L-4,5\n" +
                                  kC30 + ",L-5\n");
    EXPECT_EQ(csv.status, 2);
    EXPECT_EQ(csv.err, "line 3: column \"CStr\": \"C31\" is neither an entry of the list (" + kConcreteEntries + ") nor a 32-bit integer position\n"
                       "line 4: text after the closing quote of a field\n"
                       "line 5: the row has 3 fields, the header 2 fields\n");
    auto rows = SplitRows(csv.out);
    ASSERT_EQ(rows.size(), 6u) << csv.out;
    EXPECT_TRUE(rows[1].starts_with("L-1,bcf=762mm,")) << rows[1];
    EXPECT_EQ(rows[2], "L-2,,,,,,,,,\"unusable input: column \"\"CStr\"\": \"\"C31\"\" is neither an entry of the list (" + kConcreteEntries + ") nor a 32-bit integer position\",");
    EXPECT_EQ(rows[3], ",,,,,,,,,unusable input: text after the closing quote of a field,");
    EXPECT_EQ(rows[4], "L-4,,,,,,,,,\"unusable input: the row has 3 fields, the header 2 fields\",");
    EXPECT_TRUE(rows[5].starts_with("L-5,bcf=762mm,")) << rows[5];
}

// A beam file as the window opens it: pretty-printed over many lines, list
// entries by their text. Read by the window's own reader, it is one beam; an
// object that never closes leaves its first line unusable and the lines after
// it are read as lines.
TEST_F(Cli, PrettyPrintedBeamFileIsOneBeam) {
    const std::string pretty = "{\n  \"BaseNameEdit\": \"L-1\",\n  \"CStr\": \"C30\",\n  \"MEdit\": \"700\"\n}\n";
    Result one = Run("--json", pretty + "{\"BaseNameEdit\": \"L-2\"}\n");
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");
    std::vector<nlohmann::json> objects;
    std::istringstream lines(one.out);
    for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["line"], 1);
    EXPECT_EQ(objects[0]["caption"], "截面不够");  // M = 700
    EXPECT_EQ(objects[1]["line"], 6);
    EXPECT_EQ(objects[1]["caption"], "bcf=762mm");

    // A key at fault is named at the object's first line.
    Result wrong = Run("", "{\n  \"MEdt\": \"1\"\n}\n");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "line 1: unknown key \"MEdt\"\n");

    // Cut short: "{" is unusable, the line after it still runs.
    Result cut = Run("--json", "{\n{\"BaseNameEdit\": \"L-3\"}\n");
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.err.find("line 1: not valid JSON: the object ends early"), std::string::npos) << cut.err;
    EXPECT_NE(cut.out.find("\"line\":2"), std::string::npos) << cut.out;
    EXPECT_NE(cut.out.find("L-3"), std::string::npos) << cut.out;
}

// A number text the number rule reads only in part is calculated with the
// value read, and each such text is named on standard error.
TEST_F(Cli, NumberTextNotReadWholeIsCalculatedAndWarnedAbout) {
    TBaseRec base;
    TBaseInput in;
    in.MEdit = "1,200";  // read as 1
    in.bEdit = "５００ｍ";  // full-width digits read as 500; the "ｍ" is no number
    in.ncfStr = "2层";     // read as 2
    Expected e = Calculated(base, in);

    Result json = Run("--json", "{\"MEdit\": \"1,200\", \"bEdit\": \"５００ｍ\", \"ncfStr\": \"2层\", \"hEdit\": \" 550 \"}\n");
    EXPECT_EQ(json.err, "line 1: warning: key \"MEdit\": \"1,200\" is not a whole number text; it is read as 1\n"
                        "line 1: warning: key \"bEdit\": \"５００ｍ\" is not a whole number text; it is read as 500\n"
                        "line 1: warning: key \"ncfStr\": \"2层\" is not a whole number text; it is read as 2\n"
                        + (e.error.empty() ? "" : "line 1: " + e.error + "\n"));
    auto object = nlohmann::json::parse(json.out);
    EXPECT_EQ(object["record"]["M"], 1.0);
    EXPECT_EQ(object["record"]["b"], 500.0);
    EXPECT_EQ(object["record"]["ncf"], 2);

    // The warnings travel with the result: the JSON object's array, the CSV row's last column.
    EXPECT_EQ(object["warnings"].size(), 3u);
    EXPECT_EQ(object["warnings"][0], "warning: key \"MEdit\": \"1,200\" is not a whole number text; it is read as 1");

    Result csv = Run("--csv", "BaseNameEdit,MEdit\n\"1,5\",\"1,200\"\nL-2,700\n");
    EXPECT_EQ(csv.status, 0) << csv.err;
    const std::string warning = "warning: column \"MEdit\": \"1,200\" is not a whole number text; it is read as 1";
    EXPECT_EQ(csv.err, "line 2: " + warning + "\n");
    auto rows = SplitRows(csv.out);
    ASSERT_EQ(rows.size(), 3u) << csv.out;
    EXPECT_TRUE(rows[1].ends_with("," + cli::CsvField(warning))) << rows[1];
    EXPECT_TRUE(rows[2].ends_with("0.0,,")) << "no error, no warning: " << rows[2];

    // --strict: such a line is unusable, the others still run.
    Result strict = Run("--csv --strict", "BaseNameEdit,MEdit\n\"1,5\",\"1,200\"\nL-2,700\n");
    EXPECT_EQ(strict.status, 2);
    rows = SplitRows(strict.out);
    ASSERT_EQ(rows.size(), 3u) << strict.out;
    EXPECT_TRUE(rows[1].starts_with("\"1,5\",,,,,,,,,\"unusable input: warning: column \"\"MEdit\"\"")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("L-2,截面不够,")) << rows[2];
}

// Every JSON line has its object, in input order and carrying its line
// number, so that a script pairs each result with its line.
TEST_F(Cli, EveryJsonLineHasItsObjectWithItsLineNumber) {
    Result r = Run("--json", "{\"BaseNameEdit\": \"A\"}\n{\"bEdit\": 5}\n{\"reset\": true}\n\n{\"CStr\": \"C30\"}\n");
    EXPECT_EQ(r.status, 2);
    std::vector<nlohmann::json> objects;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 4u) << "none for the blank line 4: " << r.out;
    EXPECT_EQ(objects[0]["line"], 1);
    EXPECT_EQ(objects[0]["caption"], "bcf=762mm");
    EXPECT_EQ(objects[1]["line"], 2);
    EXPECT_EQ(objects[1]["error"]["kind"], "input");
    EXPECT_EQ(objects[1]["error"]["message"], "key \"bEdit\": expected a string, got number");
    EXPECT_EQ(objects[2], nlohmann::json::parse("{\"line\": 3, \"reset\": true}"));
    EXPECT_EQ(objects[3]["line"], 5);
    EXPECT_TRUE(objects[3]["warnings"].empty());
}

// A list entry by its text means what its position means; a position given
// as a number is noted with --verbose, for the entry's text keeps its meaning
// when a list gains an entry.
TEST_F(Cli, ListEntriesByTheirText) {
    const InputSpec& concrete = *FindInput("CStr");
    const InputSpec& wrap = *FindInput("RadioGroup1");
    const std::string position = std::to_string(concrete.startPosition);
    Result byText = Run("--json", "{\"CStr\": \"C30\", \"RadioGroup1\": \"U形粘贴\", \"MEdit\": \"600\"}\n");
    Result byPosition = Run("--json --verbose", "{\"CStr\": " + position + ", \"RadioGroup1\": " +
                                                    std::to_string(wrap.startPosition) + ", \"MEdit\": \"600\"}\n");
    EXPECT_EQ(byText.status, 0) << byText.err;
    EXPECT_EQ(byText.out, byPosition.out);
    EXPECT_TRUE(byPosition.err.starts_with("line 1: note: key \"CStr\": position " + position +
                                           " is \"C30\"; give the entry's text")) << byPosition.err;
    Result csv = Run("--csv", "BaseNameEdit,CStr,WfStr\nL-1,C30,200\nL-2," + position + ",0\n");
    EXPECT_EQ(csv.status, 0) << csv.err;
    auto rows = SplitRows(csv.out);
    ASSERT_EQ(rows.size(), 3u) << csv.out;
    EXPECT_EQ(rows[1].substr(3), rows[2].substr(3)) << "the fibre mass \"200\" is the entry, not position 200";
}

// What the command line itself must take or refuse, case by case.
TEST_F(Cli, OptionsWithTheirValueAfterAnEqualsSignAndGivenOnce) {
    struct Case {
        const char* args;
        int status;
        const char* error;  // standard error starts with this
    };
    for (const Case& c : {Case{"--csv --report-dir=reports", 0, ""},
                          Case{"--csv --report-dir reports --report-dir other", 2,
                               "karvelo-calc: --report-dir is given twice"},
                          Case{"--csv --csv", 2, "karvelo-calc: --csv is given twice"},
                          Case{"--csv --strict=yes", 2, "karvelo-calc: --strict takes no value"},
                          Case{"--csv --report-dir=", 2, "karvelo-calc: --report-dir needs a directory"}}) {
        Result r = Run(c.args, "BaseNameEdit\nL-1\n");
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with(c.error)) << c.args << ": " << r.err;
    }
    EXPECT_TRUE(fs::exists(dir_ / "reports" / "2_L-1.txt"));
}

// Lines that cannot be used whatever their format, and the lines after
// them, which still run: a NUL or a control character in a text, a line
// beyond the length cap, a quoted field that never closes.
TEST_F(Cli, UnusableLinesOfAnyLengthAndTheLinesAfterThem) {
    struct Case {
        const char* name;
        const char* args;
        std::string input;
        const char* error;  // of the unusable line, on standard error
        std::size_t rows;   // CSV rows out, header included
    };
    const std::string longLine = "{\"BaseNameEdit\": \"" + std::string(cli::kMaxLineBytes, 'x') + "\"}";
    std::string manyLines = "BaseNameEdit,MEdit\n\"L-1,600\n";
    for (long i = 0; i < cli::kMaxQuotedLines + 5; ++i) manyLines += "L-" + std::to_string(i + 2) + ",600\n";
    for (const Case& c :
         {Case{"CsvNul", "--csv", "BaseNameEdit\nA\0B\nL-2\n"s, "line 2: BaseNameEdit holds a NUL character", 3},
          Case{"JsonEscapedNul", "", "{\"BaseNameEdit\": \"A\\u0000B\"}\n{}\n", "line 1: BaseNameEdit holds a NUL character", 0},
          Case{"JsonLineBreak", "", "{\"BaseNameEdit\": \"A\\nB\"}\n{}\n",
               "line 1: BaseNameEdit holds the control character \"\\n\"", 0},
          Case{"CsvLineBreakInIdentifier", "--csv", "BaseNameEdit\n\"A\nB\"\nL-2\n",
               "line 2: BaseNameEdit holds the control character \"\\n\"", 3},
          Case{"JsonTooLong", "", longLine + "\n{}\n",
               "line 1: the line is 16777236 bytes long; a line may hold at most 16777216 bytes", 0},
          Case{"CsvQuoteNotClosed", "--csv", "BaseNameEdit,MEdit\nL-1,600\n\"L-2,600\nL-3,600\n",
               "line 3: a quoted field opened here is not closed by the end of the input", 4},
          Case{"CsvQuoteRunsOn", "--csv", manyLines,
               "line 2: a quoted field opened here is not closed within 1000 lines", 2 + 1005}}) {
        SCOPED_TRACE(c.name);
        Result r = Run(c.args, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.starts_with(c.error)) << r.err.substr(0, 300);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one message: " << r.err.substr(0, 300);
        if (c.rows == 0) {
            EXPECT_NE(r.out.find("bcf=762mm"), std::string::npos) << "the line after it ran";
        } else {
            EXPECT_EQ(SplitRows(r.out).size(), c.rows);
        }
    }
}

// A beam that stops, or a row that cannot be used, leaves no report of an
// earlier run under its name.
TEST_F(Cli, ReportFolderKeepsNoEarlierReportOfABeamThatStops) {
    fs::create_directories(dir_ / "reports");
    for (const char* name : {"2_L-1.txt", "3_L-2.txt", "4_L-3.txt"}) std::ofstream(dir_ / "reports" / name) << "old";
    Result r = Run("--csv --report-dir reports", "BaseNameEdit,CStr,EcStr\nL-1," + kC30 + ",\nL-2," + kOtherConcrete + ",\nL-3,C31,\n");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(ReadBytes(dir_ / "reports" / "2_L-1.txt"), "old");
    EXPECT_FALSE(fs::exists(dir_ / "reports" / "3_L-2.txt")) << "its calculation stopped";
    EXPECT_FALSE(fs::exists(dir_ / "reports" / "4_L-3.txt")) << "its row is unusable";
}

// Every mode removes the report an earlier run left for a line that is now
// unusable or stops, by its exact name, and nothing else of the folder.
TEST_F(Cli, ReportFolderRemovesTheStaleReportInEveryMode) {
    struct Case {
        const char* args;
        std::string input;
        std::string unusable;  // the report name of the unusable line
        std::string stopped;   // of the line that stops
    };
    // The JSON line that stops names no member: it keeps the start value.
    const std::string started = cli::ReportFileNameFor(2, TBaseInput{}.BaseNameEdit);
    for (const Case& c : {Case{"--report-dir r", "{\"BaseNameEdit\": \"L-1\", \"bEdit\": 5}\n" + kStoppingLine + "\n",
                               "1_L-1.txt", started},
                          Case{"--json --report-dir r", "{\"BaseNameEdit\": \"L-1\", \"bEdit\": 5}\n" + kStoppingLine + "\n",
                               "1_L-1.txt", started},
                          Case{"--csv --report-dir r",
                               "BaseNameEdit,CStr,EcStr\nL-1,C31,\n," + kOtherConcrete + ",\n", "2_L-1.txt", "3.txt"}}) {
        SCOPED_TRACE(c.args);
        fs::remove_all(dir_ / "r");
        fs::create_directories(dir_ / "r" / "2_L-1.txt.d");
        for (const std::string& name : {c.unusable, c.stopped, std::string("1_L-1.txt.bak"), std::string("12_L-1.txt"),
                                        std::string("1-L-1.txt")})
            std::ofstream(dir_ / "r" / fs::path(std::u8string(name.begin(), name.end()))) << "old";
        const Result r = Run(c.args, c.input);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "r" / c.unusable)) << "its line is unusable";
        EXPECT_FALSE(fs::exists(dir_ / "r" / fs::path(std::u8string(c.stopped.begin(), c.stopped.end()))))
            << "its calculation stopped";
        for (const char* kept : {"1_L-1.txt.bak", "12_L-1.txt", "1-L-1.txt"})
            EXPECT_EQ(ReadBytes(dir_ / "r" / kept), "old") << kept;
        EXPECT_TRUE(fs::is_directory(dir_ / "r" / "2_L-1.txt.d"));
    }
    // A line that is no JSON object names no file: nothing is removed for it.
    std::ofstream(dir_ / "r" / "1.txt") << "old";
    const Result r = Run("--report-dir r", "[1]\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(ReadBytes(dir_ / "r" / "1.txt"), "old");
}

// Excel's "sep=;" first line names the separator; in a ";" file (Excel where
// the decimal mark is a comma) "700,5" is 700.5, named with --verbose.
TEST_F(Cli, CsvSepLineAndDecimalComma) {
    const Result plain = Run("--csv", "BaseNameEdit,MEdit,hEdit\nL-1,700.5,550\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const std::string input : {"sep=;\r\nBaseNameEdit;MEdit;hEdit\r\nL-1;700,5;550\r\n",
                                    "BaseNameEdit;MEdit;hEdit\nL-1;700,5;550\n",
                                    "sep=|\nBaseNameEdit|MEdit|hEdit\nL-1|700.5|550\n"}) {
        SCOPED_TRACE(input);
        const Result r = Run("--csv --verbose", input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(SplitRows(r.out), SplitRows(plain.out));
        if (input.find("700,5") != std::string::npos) {
            EXPECT_NE(r.err.find("column \"MEdit\": \"700,5\" is read with a decimal comma, as 700.5"), std::string::npos)
                << r.err;
        }
    }
    // Where "," separates cells, "700,5" in quotes stays a number read in part.
    const Result comma = Run("--csv", "BaseNameEdit,MEdit\nL-1,\"700,5\"\n");
    EXPECT_NE(comma.err.find("\"700,5\" is not a whole number text"), std::string::npos) << comma.err;
}

// Text cells that Excel would evaluate (it opens this output by double-click)
// come out with an apostrophe in front; the value columns stay numbers, the
// minus sign included.
TEST_F(Cli, CsvTextCellsThatExcelWouldEvaluateStayText) {
    const Result r = Run("--csv", "BaseNameEdit,MEdit\n-1层KL1,700\n\"=HYPERLINK(\"\"x\"\")\",515\n@L,515\n+1,515\nL-1,515\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 6u) << r.out;
    EXPECT_TRUE(rows[1].starts_with("\"'-1层KL1\",截面不够,224.6,-1.0,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("\"'=HYPERLINK(\"\"x\"\")\",bcf=762mm,")) << rows[2];
    EXPECT_TRUE(rows[3].starts_with("\"'@L\",")) << rows[3];
    EXPECT_TRUE(rows[4].starts_with("\"'+1\",")) << rows[4];
    EXPECT_TRUE(rows[5].starts_with("L-1,bcf=762mm,")) << rows[5];
}

#ifndef _WIN32
// A report name that is a link is replaced by the report inside the folder:
// nothing outside --report-dir is written, created or removed.
TEST_F(Cli, ReportFolderWritesNothingOutsideIt) {
    fs::create_directories(dir_ / "r");
    fs::create_directories(dir_ / "outside");
    std::ofstream(dir_ / "outside" / "v1.txt") << "v1";
    std::ofstream(dir_ / "outside" / "keep.tmp-karvelo-1-1-0") << "keep";
    fs::create_symlink("../outside/v1.txt", dir_ / "r" / "2_L-1.txt");
    fs::create_symlink("../outside/new.txt", dir_ / "r" / "3_L-2.txt");
    const Result r = Run("--csv --report-dir r", "BaseNameEdit\nL-1\nL-2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* name : {"2_L-1.txt", "3_L-2.txt"}) {
        EXPECT_FALSE(fs::is_symlink(dir_ / "r" / name)) << name;
        EXPECT_TRUE(DecodeReportFile(ReadBytes(dir_ / "r" / name)).starts_with("L-")) << name;
    }
    EXPECT_EQ(ReadBytes(dir_ / "outside" / "v1.txt"), "v1");
    EXPECT_FALSE(fs::exists(dir_ / "outside" / "new.txt"));
    EXPECT_EQ(ReadBytes(dir_ / "outside" / "keep.tmp-karvelo-1-1-0"), "keep");
}

// Standard output closed at start: the results cannot go anywhere, which is
// exit status 3 as for any output that cannot be written, and no file the
// run opens (the input here) takes its number.
TEST_F(Cli, ClosedStandardOutputIsAnOutputError) {
    std::ofstream(dir_ / "in.jsonl") << "{}\n";
    for (const char* args : {"in.jsonl", "--json in.jsonl"}) {
        const Result r = Run(args, "", ">&-");
        EXPECT_EQ(r.status, 3) << args << ": " << r.err;
        EXPECT_NE(r.err.find("cannot write standard output: Bad file descriptor"), std::string::npos) << r.err;
    }
}

// An input that is the file the run writes is refused before anything runs.
TEST_F(Cli, InputThatIsTheReportFileIsRefused) {
    std::ofstream(dir_ / kReportFileName) << "{}\n";
    fs::create_symlink(kReportFileName, dir_ / "link.jsonl");
    for (const std::string& source : {std::string(kReportFileName), std::string("link.jsonl")}) {
        const Result r = Run("-- " + source, "");
        EXPECT_EQ(r.status, 2) << source;
        EXPECT_EQ(r.err, "karvelo-calc: the report file " + ReportFilePath().string() + " is the same file as the input " +
                             source + "; nothing is run\n");
        EXPECT_EQ(ReadBytes(dir_ / kReportFileName), "{}\n");
    }
    // An input in the report folder under a report's name may be replaced by
    // a report of this run.
    fs::create_directories(dir_ / "r");
    std::ofstream(dir_ / "r" / "2_L-1.txt") << "BaseNameEdit\nL-1\n";
    const Result r = Run("--csv --report-dir r r/2_L-1.txt", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "karvelo-calc: the input r/2_L-1.txt has the name of a report of --report-dir r in the same folder, "
                     "which this run may replace; nothing is run\n");
    EXPECT_EQ(ReadBytes(dir_ / "r" / "2_L-1.txt"), "BaseNameEdit\nL-1\n");
}

// Standard input from a directory, standard output to /dev/full: POSIX only.
TEST_F(Cli, ReadErrorOnStandardInputIsNotEmptyInput) {
    Result r = Run("", "", "< / > stdout");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "karvelo-calc: cannot read standard input: Is a directory\n");
    EXPECT_EQ(r.out, "");
}

// A folder for the reports that is a file, or a link to nothing, is named
// as such, not with the system's "File exists".
TEST_F(Cli, ReportFolderThatIsNoFolder) {
    std::ofstream(dir_ / "file") << "x";
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    for (const auto& [folder, why] : {std::pair{"file", "it is not a folder"}, std::pair{"dangling", "it is a symbolic link to nothing"}}) {
        Result r = Run("--csv --report-dir "s + folder, "BaseNameEdit\nL-1\n");
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, "karvelo-calc: cannot use "s + folder + " as the report folder: " + why + "\n");
    }
}

// Output that cannot be written is never a success, in any mode.
TEST_F(Cli, FullOutputDeviceIsAnErrorWithAMessage) {
    const std::pair<const char*, const char*> runs[] = {
        {"", "{}\n"}, {"--json", "{}\n"}, {"--csv", "BaseNameEdit\nL-1\n"}, {"--help", ""}};
    for (const auto& [args, input] : runs) {
        SCOPED_TRACE(args);
        Result r = Run(args, input, "< input > /dev/full");
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, "karvelo-calc: cannot write standard output: No space left on device\n");
    }
}
#endif

struct EncodedCsv {
    const char* name;
    std::string_view bytes;
    const char* firstCell;  // of the first beam's row
    const char* readAs;
    const char* notes = "";  // on standard error before the encoding
};

// UTF-16 with its byte-order mark, as Excel saves "Unicode text".
std::string Utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : text) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}
const std::string kUnicodeTextLe = Utf16(u"BaseNameEdit\tMEdit\r\n框架梁KL-1\t515\r\nL-2\t700\r\n", true);
const std::string kUnicodeTextBe = Utf16(u"BaseNameEdit\tMEdit\r\n框架梁KL-1\t515\r\nL-2\t700\r\n", false);

void PrintTo(const EncodedCsv& c, std::ostream* os) { *os << c.name; }

class CliReadsCsv : public Cli, public ::testing::WithParamInterface<EncodedCsv> {};

TEST_P(CliReadsCsv, InTheEncodingAndLineEndsItWasSavedIn) {
    Result r = Run("--csv --verbose", GetParam().bytes);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, GetParam().notes + "karvelo-calc: standard input read as "s + GetParam().readAs + "\n");
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    EXPECT_TRUE(rows[0].starts_with("\xEF\xBB\xBF" "BaseName,")) << "UTF-8 with its mark, as Excel opens it";
    EXPECT_TRUE(rows[1].starts_with(GetParam().firstCell + ",bcf=762mm,"s)) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("L-2,截面不够,")) << rows[2];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliReadsCsv,
    ::testing::Values(
        // Excel on Chinese Windows: GBK, CR LF.
        EncodedCsv{"GbkFromExcel", "BaseNameEdit,MEdit\r\n\xbf\xf2\xbc\xdc\xc1\xba" "KL-1,515\r\nL-2,700\r\n",
                   "框架梁KL-1", "GBK (GB18030)"},
        EncodedCsv{"Utf8WithMark", "\xEF\xBB\xBF" "BaseNameEdit,MEdit\r\n框架梁KL-1,515\r\nL-2,700\r\n", "框架梁KL-1",
                   "UTF-8 with byte-order mark"},
        EncodedCsv{"Utf8", "BaseNameEdit,MEdit\n框架梁KL-1,515\nL-2,700\n", "框架梁KL-1", "UTF-8"},
        // Excel for Mac: CR alone; the last line without an end.
        EncodedCsv{"CrOnly", "BaseNameEdit,MEdit\rL-1,515\rL-2,700", "L-1", "ASCII (the same in UTF-8 and GBK)"},
        EncodedCsv{"FinalLoneCr", "BaseNameEdit,MEdit\nL-1,515\nL-2,700\r", "L-1", "ASCII (the same in UTF-8 and GBK)"},
        // Blanks around cells of every kind.
        EncodedCsv{"BlanksAroundCells", "BaseNameEdit , MEdit,\tCStr , CheckBox1\n  L-1 , 515 , C30 , true\n L-2,700 ,C30, 1 \n",
                   "L-1", "ASCII (the same in UTF-8 and GBK)"},
        // GBK bytes that are UTF-8 too: 楼路 would read as "¥·".
        EncodedCsv{"GbkThatIsUtf8Too", "BaseNameEdit,MEdit\r\n\xc2\xa5\xc2\xb7KL-1,515\r\nL-2,700\r\n", "楼路KL-1",
                   "GBK (GB18030)"},
        EncodedCsv{"Utf8ThatIsGbkToo", "BaseNameEdit,MEdit\n楼路KL-1,515\nL-2,700\n", "楼路KL-1", "UTF-8"},
        // Excel's "Unicode text": UTF-16 with its mark, tab-separated.
        EncodedCsv{"UnicodeTextLe", kUnicodeTextLe, "框架梁KL-1", "UTF-16 LE with byte-order mark"},
        EncodedCsv{"UnicodeTextBe", kUnicodeTextBe, "框架梁KL-1", "UTF-16 BE with byte-order mark"},
        // Where "," is the decimal comma, Excel separates by ";".
        EncodedCsv{"Semicolons", "BaseNameEdit;MEdit\nL-1;515\nL-2;\"700\"\n", "L-1", "ASCII (the same in UTF-8 and GBK)"},
        // Excel's empty header cells and rows, and two files joined.
        EncodedCsv{"ExcelEmptyCellsAndRepeatedHeader",
                   "BaseNameEdit,MEdit,,\r\nL-1,515,,\r\n,,,\r\nBaseNameEdit,MEdit,,\r\nL-2,700,,\r\n,,,\r\n", "L-1",
                   "ASCII (the same in UTF-8 and GBK)", "line 4: note: the header row again; skipped\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cli, ConventionsOfTheCommandLine) {
    Result help = Run("-h", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Examples:"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("4 out of memory"), std::string::npos) << help.out;
    Result version = Run("--version", "");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("karvelo-calc ")) << version.out;
    std::ofstream(dir_ / "-beams") << "{}\n";
    Result dashed = Run("--json -- -beams", "");
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    EXPECT_TRUE(dashed.out.starts_with("{\"line\":1,\"caption\":\"bcf=762mm\"")) << dashed.out;
    Result unknown = Run("-beams", "");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("karvelo-calc: unknown option -beams")) << unknown.err;
}

// A calculation that finished but whose report file could not be written
// keeps its caption and values beside the io error, in JSON and in CSV.
TEST_F(Cli, ReportThatCannotBeWrittenKeepsTheValues) {
    fs::create_directories(ReportFilePath(dir_) / "held");
    Result r = Run("--json --write-report", "{}\n");
    EXPECT_EQ(r.status, 1);
    auto object = nlohmann::json::parse(r.out);
    EXPECT_EQ(object["caption"], "bcf=762mm");
    EXPECT_TRUE(object["report"].is_null());
    EXPECT_EQ(object["error"]["kind"], "io");
    const std::string isADirectory = testing::SystemText(EISDIR, testing::kWinAccessDenied);
    EXPECT_EQ(object["error"]["message"], CalcError(ErrorKind::Io, kReportFileName, isADirectory).what());

    fs::create_directories(dir_ / "reports" / "2_L-1.txt");
    Result csv = Run("--csv --report-dir reports", "BaseNameEdit\nL-1\n");
    EXPECT_EQ(csv.status, 1);
    auto rows = SplitRows(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    const std::string message = CalcError(ErrorKind::Io, "reports/2_L-1.txt", isADirectory).what();
    std::string quoted = "\"";
    for (char c : message) quoted += c == '"' ? "\"\"" : std::string(1, c);
    EXPECT_EQ(rows[1], "L-1,bcf=762mm,156.0,84.6,762.4,275,525.1,0.000,0.0," + quoted + "\",");
    EXPECT_EQ(csv.err, "line 2: " + message + "\n");
}

TEST_F(Cli, ReportFolderHoldsAGbkReportPerBeamUnderASafeName) {
    Result r = Run("--csv --report-dir out/reports",
                   "BaseNameEdit,CStr,EcStr\n梁/1," + kC30 + ",\nCON," + kC30 + ",\nL-1," + kC30 + ",\nL-1," + kC30 +
                       ",\nbad," + kOtherConcrete + ",\n\"..\\x:y\"," + kC30 + ",\nskip,C31,\n");
    EXPECT_EQ(r.status, 2) << r.err;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "out" / "reports"))
        names.push_back(reinterpret_cast<const char*>(e.path().filename().u8string().c_str()));
    std::sort(names.begin(), names.end());
    // No report for the beam that stopped (line 6) nor for the unusable row.
    EXPECT_EQ(names, (std::vector<std::string>{"2_梁_1.txt", "3_CON.txt", "4_L-1.txt", "5_L-1.txt", "7_.._x_y.txt"}));
    TBaseRec base;
    TBaseInput in;
    in.BaseNameEdit = "梁/1";
    Expected e = Calculated(base, in);
    EXPECT_EQ(DecodeReportFile(ReadBytes(dir_ / "out" / "reports" / fs::path(u8"2_梁_1.txt"))), e.report);
    EXPECT_FALSE(ReportWritten());
}

struct BadInput {
    const char* name;
    const char* args;
    std::string_view input;
    const char* error;  // standard error starts with this
};

// The message for a file name with an escape and a direction override in it,
// both shown escaped (cmd passes the single quotes of the command line on as
// part of the name).
#ifdef _WIN32
constexpr const char* kEscapedNameError = "karvelo-calc: cannot open 'no-\\x1b[31m\\u202efile': ";
#else
constexpr const char* kEscapedNameError = "karvelo-calc: cannot open no-\\x1b[31m\\u202efile: ";
#endif

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

class CliRefuses : public Cli, public ::testing::WithParamInterface<BadInput> {};

TEST_P(CliRefuses, WithStatusTwoAndNoCalculation) {
    Result r = Run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, std::strlen(GetParam().error)), GetParam().error) << r.err;
    if (std::string_view(GetParam().args) != "--json")
        EXPECT_EQ(r.out, "");
    else  // the unusable line's own object, in its place
        EXPECT_TRUE(r.out.starts_with("{\"line\":1,\"caption\":null,\"report\":null,\"error\":{\"kind\":\"input\"")) << r.out;
    EXPECT_FALSE(ReportWritten());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefuses,
    ::testing::Values(
        BadInput{"NotJson", "", "{\"bEdit\": \n", "line 1: not valid JSON: "},
        BadInput{"NotAnObject", "", "\n[1, 2]\n", "line 2: expected a JSON object, got array"},
        BadInput{"UnknownKey", "", "{\"bedit\": \"1\"}\n", "line 1: unknown key \"bedit\""},
        BadInput{"TextAsNumber", "", "{\"bEdit\": 500}\n", "line 1: key \"bEdit\": expected a string"},
        BadInput{"IndexAsText", "", "{\"CStr\": \"4\"}\n", "line 1: key \"CStr\": \"4\" is no entry of the list (C10, C15,"},
        BadInput{"IndexAsFraction", "", "{\"CStr\": 4.5}\n", "line 1: key \"CStr\": expected an entry's text or an integer position"},
        BadInput{"IndexBeyond32Bits", "", "{\"WfStr\": 2147483648}\n", "line 1: key \"WfStr\": 2147483648 is outside"},
        BadInput{"IndexHuge", "--json", "{\"WfStr\": -99999999999999999999}\n", "line 1: key \"WfStr\": expected an entry's text or an integer position"},
        BadInput{"FlagAsNumber", "", "{\"CheckBox1\": 1}\n", "line 1: key \"CheckBox1\": expected true or false"},
        BadInput{"ResetFalse", "", "{\"reset\": false}\n", "line 1: key \"reset\""},
        BadInput{"BadUtf8", "", "{\"bEdit\": \"\xff\"}\n", "line 1: not valid JSON: "},
        // The parser would stop reading at the NUL and take the rest for gone.
        BadInput{"NulByte", "", "{\"MEdit\": \"700\"}\0{\"MEdit\": \"1\"}\n"sv,
                 "line 1: a NUL byte at column 17"},
        BadInput{"DuplicateKey", "", "{\"MEdit\": \"700\", \"MEdit\": \"500\"}\n", "line 1: key \"MEdit\" appears twice"},
        BadInput{"ReadError", "-- .", "", "karvelo-calc: cannot read .: Is a directory"},
        BadInput{"CsvUnknownColumn", "--csv", "bEdit,Height\n1,2\n", "line 1: unknown column \"Height\""},
        BadInput{"CsvColumnWithControls", "--csv", "bEdit,\"H\te\x01\"\n1,2\n", "line 1: unknown column \"H\\te\\x01\"\n"},
        BadInput{"CsvOpenQuoteInHeader", "--csv", "bEdit,\"hEdit\n500,600\n", "line 1: a quoted field opened here is not closed"},
        BadInput{"CsvNoHeader", "--csv", "\r\n", "line 1: no header row"},
        BadInput{"CsvNeitherUtf8NorGbk", "--csv", "BaseNameEdit\r\nL-1\r\n\x80\xff\r\n", "line 3: the text is neither UTF-8 nor GBK"},
        BadInput{"BothModes", "--csv --json", "", "karvelo-calc: --json and --csv cannot be combined"},
        BadInput{"CsvWithWriteReport", "--csv --write-report", "", "karvelo-calc: --write-report goes with --json only"},
        BadInput{"MissingFile", "no-such-file", "", "karvelo-calc: cannot open no-such-file: "},
        // Invisible controls beyond C0 in the identifier: they would reach
        // file names, turn the terminal's output or the book's text around.
        BadInput{"IdentifierC1Control", "", "{\"BaseNameEdit\": \"L\\u009b1\"}\n",
                 "line 1: BaseNameEdit holds the control character U+009B"},
        BadInput{"IdentifierRightToLeftOverride", "", "{\"BaseNameEdit\": \"L\u202eRTL\"}\n",
                 "line 1: BaseNameEdit holds the control character U+202E"},
        BadInput{"IdentifierIsolate", "", "{\"BaseNameEdit\": \"L\\u2066x\"}\n",
                 "line 1: BaseNameEdit holds the control character U+2066"},
        BadInput{"IdentifierLineSeparator", "", "{\"BaseNameEdit\": \"L\\u2028x\"}\n",
                 "line 1: BaseNameEdit holds the control character U+2028"},
        // A file name reaches the terminal escaped, as quoted input does.
        BadInput{"FileNameWithEscape", "'no-\x1b[31m\u202efile'", "", kEscapedNameError}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvelo
