// karvelo-calc run as a program in a temporary directory: its three modes, a
// calculation that stops, and input it must refuse.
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
#include <sys/wait.h>

#include "calc/arith.h"
#include "calc/calculation.h"
#include "calc/record_fields.h"
#include "report/report.h"
#include "report_support.h"

namespace karvelo {
namespace {

using testing::ReadBytes;

struct Result {
    int status = -1;
    std::string out, err;
};

class Cli : public testing::TempDirTest {
protected:
    // Runs the tool in the test directory with `input` on standard input.
    Result Run(const std::string& args, const std::string& input) {
        std::ofstream(dir_ / "input", std::ios::binary) << input;
        std::string command = "cd '" + dir_.string() + "' && '" KARVELO_CALC_PATH "' " + args +
                              " < input > stdout 2> stderr";
        int raw = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
    try {
        Calculate(base, input, e.values);
        e.caption = e.values.flexure.ResultText;
        e.report = ReportAsShown(FormatReport(base, e.values.section.Ate, e.values.flexure.x));
    } catch (const CalcError& error) {
        e.error = error.what();
    }
    return e;
}

// Concrete "other" with no modulus typed: the calculation stops.
TBaseInput StoppingInput() {
    TBaseInput in;
    in.CStr = 11;
    in.EcStr = "";
    return in;
}
constexpr const char* kStoppingLine = R"({"CStr": 11, "EcStr": ""})";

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
    EXPECT_EQ(failed["record"]["ConcreteGrade"], 65);  // written before the stop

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
                   "\"L-1, \"\"east\"\"\",515,4,2.55\r\n"
                   "L-2,700,4,\n"
                   "L-3,515,11,\n");
    TBaseRec base;
    Expected stopped = Calculated(base, StoppingInput());

    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 4: " + stopped.error + "\n");
    EXPECT_FALSE(ReportWritten());
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    EXPECT_EQ(rows[0], "BaseName,ResultText,x,Acf,bcf,Ld,Vbrc,Wscf,Vbcf,error");
    EXPECT_EQ(rows[1], "\"L-1, \"\"east\"\"\",bcf=762mm,156.0,84.6,762.4,275,525.1,0.000,0.0,");
    // The width of the row before does not carry over.
    EXPECT_TRUE(rows[2].starts_with("L-2,截面不够,224.6,-1.0,0.0,")) << rows[2];
    EXPECT_EQ(rows[3], "L-3,,,,,,,,," + stopped.error);
}

TEST_F(Cli, CsvQuotedEmptyIdentifierIsABeamAndAnEmptyLineIsNot) {
    Result r = Run("--csv -", "BaseNameEdit\n\"\"\n\nL-2\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto rows = SplitRows(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;
    EXPECT_TRUE(rows[1].starts_with(",bcf=762mm,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("L-2,bcf=762mm,")) << rows[2];
}

struct BadInput {
    const char* name;
    const char* args;
    const char* input;
    const char* error;  // standard error starts with this
};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

class CliRefuses : public Cli, public ::testing::WithParamInterface<BadInput> {};

TEST_P(CliRefuses, WithStatusTwoAndNoCalculation) {
    Result r = Run(GetParam().args, GetParam().input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, std::strlen(GetParam().error)), GetParam().error) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(ReportWritten());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefuses,
    ::testing::Values(
        BadInput{"NotJson", "", "{}\n{\"bEdit\": \n", "line 2: not valid JSON: "},
        BadInput{"NotAnObject", "", "{}\n[1, 2]\n", "line 2: expected a JSON object, got array"},
        BadInput{"UnknownKey", "", "{}\n{\"bedit\": \"1\"}\n", "line 2: unknown key \"bedit\""},
        BadInput{"TextAsNumber", "", "{}\n{\"bEdit\": 500}\n", "line 2: key \"bEdit\": expected a string"},
        BadInput{"IndexAsText", "", "{}\n{\"CStr\": \"4\"}\n", "line 2: key \"CStr\": expected an integer"},
        BadInput{"IndexAsFraction", "", "{}\n{\"CStr\": 4.5}\n", "line 2: key \"CStr\": expected an integer"},
        BadInput{"IndexBeyond32Bits", "", "{}\n{\"WfStr\": 2147483648}\n", "line 2: key \"WfStr\": 2147483648 is outside"},
        BadInput{"IndexHuge", "--json", "{}\n{\"WfStr\": -99999999999999999999}\n", "line 2: key \"WfStr\": expected an integer"},
        BadInput{"FlagAsNumber", "", "{}\n{\"CheckBox1\": 1}\n", "line 2: key \"CheckBox1\": expected true or false"},
        BadInput{"ResetFalse", "", "{}\n{\"reset\": false}\n", "line 2: key \"reset\""},
        BadInput{"BadUtf8", "", "{}\n{\"bEdit\": \"\xff\"}\n", "line 2: not valid JSON: "},
        BadInput{"CsvUnknownColumn", "--csv", "bEdit,Height\n1,2\n", "line 1: unknown column \"Height\""},
        BadInput{"CsvShortRow", "--csv", "bEdit,hEdit\n1,2\n3\n", "line 3: the row has 1 field"},
        BadInput{"CsvBadIndex", "--csv", "CStr\n4\nC30\n", "line 3: column \"CStr\": \"C30\""},
        BadInput{"CsvBadRowAfterGoodOnesWithReports", "--csv --write-report", "CStr\n4\n4\nC30\n",
                 "line 4: column \"CStr\": \"C30\""},
        BadInput{"CsvTwoSigns", "--csv", "CStr\n4\n+-1\n", "line 3: column \"CStr\": \"+-1\""},
        BadInput{"CsvOpenQuote", "--csv", "bEdit\n\"500\n", "line 2: a quoted field is not closed"},
        BadInput{"BothModes", "--csv --json", "", "karvelo-calc: --json and --csv cannot be combined"},
        BadInput{"MissingFile", "no-such-file", "", "karvelo-calc: cannot open no-such-file: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvelo
