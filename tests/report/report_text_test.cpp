// The report lines: values left by earlier calculations, the texts of the
// "other" entries, the two rounding rules, and the errors a value can raise.
#include <functional>

#include "calc/arith.h"
#include "materials/selection_lists.h"
#include "report_support.h"

namespace karvelo::testing {
namespace {

// Formats the record with the section's Ate and the flexure's x from the same run, then splits at
// CR LF. Text after the last CR LF is dropped, so the 14-line checks also confirm that the report
// ends with a line break.
std::vector<std::string> ReportLines(const TBaseRec& base, const TCalcValues& values) {
    return SplitCrLf(FormatReport(base, values.section.Ate, values.flexure.x));
}

// Default input with only the moment text changed, so each test varies one field.
TBaseInput WithMoment(const char* moment) {
    TBaseInput input;
    input.MEdit = moment;
    return input;
}

TEST(ReportText, InsufficientSectionAfterDefaultKeepsEarlierStrainStressAndWidth) {
    TBaseRec base;
    RunCalc(base, TBaseInput{});
    TCalcValues values = RunCalc(base, WithMoment("700"));

    EXPECT_EQ(values.flexure.ResultText, "截面不够");
    auto lines = ReportLines(base, values);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[9], "ξcfb=0.204;ξb=0.544mm;x=224.6mm;εcf=0.005889;σcf=1236.7;");
    EXPECT_EQ(lines[10], "Acf=-1.0mm2;bcf=762.4mm;");
}

// Same moment on a record that nothing has filled yet, so εcf, σcf and bcf print as zeros rather
// than as earlier results.
TEST(ReportText, InsufficientSectionOnAFreshRecordPrintsZeros) {
    TBaseRec base;
    TCalcValues values = RunCalc(base, WithMoment("700"));

    auto lines = ReportLines(base, values);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[9], "ξcfb=0.204;ξb=0.544mm;x=224.6mm;εcf=0.000000;σcf=0.0;");
    EXPECT_EQ(lines[10], "Acf=-1.0mm2;bcf=0.0mm;");
}

// A change applied to a default input, the 0-based index of one of the 14 report lines, and the
// prefix that line must start with.
struct InputCase {
    const char* name;
    std::function<void(TBaseInput&)> change;
    std::size_t line;         // 0-based
    std::string expectedStart;  // the line starts with this text
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class ReportInputCases : public ::testing::TestWithParam<InputCase> {};

TEST_P(ReportInputCases, LineShowsTheValue) {
    TBaseInput input;
    GetParam().change(input);
    TBaseRec base;
    TCalcValues values = RunCalc(base, input);
    auto lines = ReportLines(base, values);
    ASSERT_EQ(lines.size(), 14u);
    // Only the prefix is compared. The streamed whole line shows what followed when it differs.
    EXPECT_EQ(lines[GetParam().line].substr(0, GetParam().expectedStart.size()), GetParam().expectedStart)
        << "whole line: " << lines[GetParam().line];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportInputCases,
    ::testing::Values(
        // The "other" grade prints its code (today C65, pinned by the selection lists' tests).
        InputCase{"ConcreteOther", [](TBaseInput& in) { in.CStr = kConcreteList.OtherPosition(); }, 3,
                  "C" + std::to_string(kConcreteList.CodeAt(kConcreteList.OtherPosition())) +
                      ";fc=11.0kPa;ftk=1.50kPa;Ec=25500kPa;"},
        InputCase{"ConcreteNone", [](TBaseInput& in) { in.CStr = -1; }, 3, "C5;fc=11.0kPa;"},
        InputCase{"FibreOther",
                  [](TBaseInput& in) {
                      // Both "other" and no selection (-1) expect the same fibre line, 200 g/m2
                      // with the typed tcf.
                      in.WfStr = kFibreMassList.OtherPosition();
                      in.tcfEdit = "0.150";
                  },
                  4, "碳纤维质量200g/m2;tcf=0.150mm;"},
        InputCase{"FibreNone",
                  [](TBaseInput& in) {
                      in.WfStr = -1;
                      in.tcfEdit = "0.150";
                  },
                  4, "碳纤维质量200g/m2;tcf=0.150mm;"},
        InputCase{"FibreListed", [](TBaseInput& in) { in.WfStr = kFibreMassList.Position("600"); }, 4, "碳纤维质量600g/m2;"},
        // integers: a half goes to the even neighbour
        InputCase{"IntegerHalfDown", [](TBaseInput& in) { in.hcfStr = "400.5"; }, 12, "λ=3.00;hcf=400mm;"},
        InputCase{"IntegerHalfUp", [](TBaseInput& in) { in.hcfStr = "401.5"; }, 12, "λ=3.00;hcf=402mm;"},
        // fixed decimals: a half goes away from zero
        InputCase{"FixedHalf", [](TBaseInput& in) { in.lambdaEdit = "2.125"; }, 12, "λ=2.13;"},
        InputCase{"FixedHalfNegative", [](TBaseInput& in) { in.MiEdit = "-0.25"; }, 5,
                  "M=515.0kN.m;Mi=-0.3kN.m;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every concrete grade prints as its entry shows it, every fibre mass as its
// entry's text.
TEST(ReportText, EveryListEntryPrintsAsShown) {
    // Positions before OtherPosition are the listed entries. Each gets a fresh record so no value
    // carries over between entries.
    for (std::int32_t i = 0; i < kConcreteList.OtherPosition(); ++i) {
        TBaseInput input;
        input.CStr = i;
        TBaseRec base;
        TCalcValues values = RunCalc(base, input);
        const std::string expected = std::string(kConcreteList.Shown(i)) + ";fc=";
        EXPECT_EQ(ReportLines(base, values)[3].substr(0, expected.size()), expected);
    }
    for (std::int32_t i = 0; i < kFibreMassList.OtherPosition(); ++i) {
        TBaseInput input;
        input.WfStr = i;
        TBaseRec base;
        TCalcValues values = RunCalc(base, input);
        const std::string expected = "碳纤维质量" + std::string(kFibreMassList.Shown(i)) + "g/m2;";
        EXPECT_EQ(ReportLines(base, values)[4].substr(0, expected.size()), expected);
    }
}

// The record is altered after the calculation, so only the formatting sees these values.
TEST(ReportText, NegativeValueRoundingToZeroKeepsItsSign) {
    TBaseRec base;
    TCalcValues values = RunCalc(base, TBaseInput{});
    // With one decimal, -0.04 rounds to -0.0 and keeps its minus sign.
    base.Acf = -0.04;
    base.V = -0.0;  // a negative zero is zero, not negative
    auto lines = ReportLines(base, values);
    EXPECT_EQ(lines[10], "Acf=-0.0mm2;bcf=762.4mm;");
    EXPECT_NE(lines[5].find("V=0.0kN;"), std::string::npos) << lines[5];
}

// FormatReport converts record values to integers for printing, so a value past the 64-bit range,
// or one whose scaled product leaves the double range, raises CalcError.
TEST(ReportText, UnprintableValuesRaiseTheArithmeticError) {
    struct Case {
        std::function<void(TBaseRec&)> change;
        ErrorKind kind;
    };
    const Case cases[] = {
        {[](TBaseRec& r) { r.b = 1e19; }, ErrorKind::InvalidOperation},   // beyond a 64-bit integer
        {[](TBaseRec& r) { r.Ld = -1e19; }, ErrorKind::InvalidOperation},
        {[](TBaseRec& r) { r.Es = 1e304; }, ErrorKind::Overflow},         // 1e5·Es beyond a double
        {[](TBaseRec& r) { r.Ec = 1e15; }, ErrorKind::InvalidOperation},  // 1e4·Ec beyond a 64-bit integer
    };
    // Each case starts from a default record with a single field pushed out of range.
    for (const Case& c : cases) {
        TBaseRec base;
        c.change(base);
        try {
            // Ate and x are passed as zero; only the changed record field is meant to fail.
            FormatReport(base, 0, 0);
            // Reached only if FormatReport returned normally. An exception other than CalcError
            // escapes and fails the test.
            ADD_FAILURE() << "no error raised";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
        }
    }
}

}  // namespace
}  // namespace karvelo::testing
