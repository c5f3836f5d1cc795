// karvelo-calc --csv prints each value column exactly as the report prints the
// value of the same name: same decimals, same rounding, same sign of zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/input_catalogue.h"
#include "report/report.h"
#include "tools/csv_output.h"
#include "report/run_calculation.h"
#include "tools/failure_message.h"

namespace karvelo::cli {
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The value text that follows "name=" in the report, up to the unit.
std::string ReportValue(const std::string& report, const std::string& name) {
    for (const std::string& line : Split(report, "\r\n"))
        for (const std::string& segment : Split(line, ";")) {
            if (segment.rfind(name + "=", 0) != 0) continue;
            std::string value = segment.substr(name.size() + 1);
            return value.substr(0, value.find_first_not_of("-0123456789."));
        }
    ADD_FAILURE() << "no " << name << "= in the report";
    return {};
}

void ExpectColumnsAsReported(const TBaseRec& Base, const Outcome& outcome) {
    const std::vector<std::string> header = Split(CsvHeader(), ",");
    const std::vector<std::string> row = Split(CsvRow("B", outcome, Base), ",");
    ASSERT_EQ(header.size(), row.size());
    const std::string report = FormatReport(Base, outcome.values.section.Ate, outcome.values.flexure.x);
    // Between the identifier and result text in front and the error and warnings behind.
    ASSERT_GT(header.size(), 4u);
    for (std::size_t c = 2; c + 2 < header.size(); ++c) {
        SCOPED_TRACE(header[c]);
        EXPECT_EQ(row[c], ReportValue(report, header[c]));
    }
}

TEST(CsvColumns, PrintWhatTheReportPrintsForCalculatedBeams) {
    const char* moments[] = {"515", "700", "300", "0", "-200"};
    for (const char* moment : moments) {
        SCOPED_TRACE(moment);
        TBaseRec Base;
        TBaseInput input;
        input.MEdit = moment;
        const Outcome outcome = RunCalculation(Base, input);
        ASSERT_FALSE(outcome.Stopped()) << MessageNamingInputs(*outcome.error).english;
        ExpectColumnsAsReported(Base, outcome);
    }
}

// Values at the edges of the two rounding rules.
TEST(CsvColumns, PrintWhatTheReportPrintsAtRoundingEdges) {
    TBaseRec Base;
    Outcome outcome;
    outcome.caption = "bcf=0mm";
    struct Values {
        double x, Acf, bcf, Ld, Vbrc, Wscf, Vbcf;
    } cases[] = {
        {0.25, 2.5, -0.04, 2.5, 1e6 + 0.05, 0.0005, -0.0},
        {-0.05, -1.0, 762.45, 3.5, 0.95, 0.9995, 1e-9},
        {1e15, 123456.789, 0.0, -2.5, -0.05, -0.0005, 99.95},
    };
    for (const Values& v : cases) {
        outcome.values.flexure.x = v.x;
        Base.Acf = v.Acf, Base.bcf = v.bcf, Base.Ld = v.Ld, Base.Vbrc = v.Vbrc, Base.Wscf = v.Wscf,
        Base.Vbcf = v.Vbcf;
        ExpectColumnsAsReported(Base, outcome);
    }
}

// A text cell that Excel would evaluate as a formula gets an apostrophe in
// front (and quotes); other text cells are quoted only where RFC 4180 asks.
TEST(CsvField, FormulaLikeTextsStayText) {
    const std::pair<const char*, const char*> cases[] = {
        {"L-1", "L-1"},
        {"梁 1", "梁 1"},
        {"a,b", "\"a,b\""},
        {"a\"b", "\"a\"\"b\""},
        {"-1层KL1", "\"'-1层KL1\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "\"'+1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tL", "\"'\tL\""},
        {"\rL", "\"'\rL\""},
        {"", ""},
    };
    for (const auto& [text, cell] : cases) EXPECT_EQ(CsvField(text), cell) << text;
}

}  // namespace
}  // namespace karvelo::cli
