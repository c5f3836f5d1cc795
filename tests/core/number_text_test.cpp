/*
 * Tests the text rules in both directions: ParseNumber and ParseInteger give the value of the
 * longest leading part of a text that follows the rule, whether the whole text followed it, and
 * whether the value overflowed, while FormatInteger and FormatFixed turn doubles back into text.
 * Most tests are tables of cases, checked row by row under SCOPED_TRACE so a failure names its
 * text. The locale test changes the program-wide C locale through ScopedLocale, whose destructor
 * restores the saved locale, so no later test runs under a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "calc/arith.h"
#include "calc/number_text.h"

namespace karvelo {
namespace {

// One expected reading: full says the whole text followed the rule, overflow that the value went
// beyond a double.
struct NumberCase {
    const char* text;
    double value;
    bool full;
    bool overflow;
};

// Taking the array by reference lets N be deduced, so every row of a case table is checked.
template <std::size_t N>
void ExpectReadings(const NumberCase (&cases)[N]) {
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedNumber n = ParseNumber(c.text);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.full, c.full);
        EXPECT_EQ(n.overflow, c.overflow);
    }
}

TEST(NumberRule, ReadsTextsAsTheWindowDoes) {
    // Worked rows: "3,437" stops at the comma and reads 3, not full; "\t35" reads 0 because a tab
    // is no blank; "1e400" is full but overflows to infinity; "1e-400" underflows to 0 with no
    // overflow flag.
    const NumberCase cases[] = {
        {"35", 35, true, false},         {"+35", 35, true, false},      {" 35.0", 35, true, false},
        {"3.5E1", 35, true, false},      {"350e-1", 35, true, false},   {".5", 0.5, true, false},
        {"-20", -20, true, false},       {"5.", 5, true, false},        {"", 0, true, false},
        {"   ", 0, true, false},         {"35  ", 35, true, false},     {"0.111", 0.111, true, false},
        // Texts that do not follow the rule: the longest leading part that does.
        {"3,437", 3, false, false},      {"0,5", 0, false, false},      {"12a", 12, false, false},
        {"abc", 0, false, false},        {"-", 0, false, false},        {".", 0, false, false},
        {"3.5E", 3.5, false, false},     {"1e+", 1, false, false},      {"35 m", 35, false, false},
        {"\t35", 0, false, false},       {"--5", 0, false, false},
        // Beyond the range of a double: overflow; below it: zero.
        {"1e400", INFINITY, true, true}, {"-1e400", -INFINITY, true, true},
        {"1e99999999999999999999", INFINITY, true, true},               {"1e-400", 0, true, false},
        {"0e99999", 0, true, false},     {"0.000001e-320", 0, true, false},
        {"1.7976931348623157e308", 1.7976931348623157e308, true, false},
    };
    ExpectReadings(cases);
}

// Sets the C locale of the whole program for the lifetime of the object.
class ScopedLocale {
public:
    // Queries the locale without changing it, and copies the name because later setlocale calls
    // may overwrite the returned text.
    ScopedLocale() {
        const char* current = std::setlocale(LC_ALL, nullptr);
        saved_ = current ? current : "C";
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    // False when the platform has no such locale, which then leaves the current one in place.
    bool Set(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }

private:
    std::string saved_;
};

TEST(NumberRule, DecimalPointIsAlwaysADotWhateverTheLocale) {
    // German writes decimal commas. Its names on Linux (scripts/setup-debian.sh
    // generates it), in the Windows C runtime (UCRT), in the older msvcrt.
    ScopedLocale locale;
    const char* used = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de-DE", "German_Germany.1252"})
        if (locale.Set(name)) {
            used = name;
            break;
        }
    // Skips rather than fails, since without a comma locale nothing here could tell the rules
    // apart.
    if (!used) GTEST_SKIP() << "no German locale here, so no decimal comma to test against";
    // Proves the locale really writes a comma; otherwise the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << used;
    EXPECT_EQ(ParseNumber("2.55").value, 2.55) << used;
    // The locale's comma is still no decimal point: only "2" is read.
    EXPECT_EQ(ParseNumber("2,55").value, 2.0) << used;
    EXPECT_FALSE(ParseNumber("2,55").full) << used;
    EXPECT_EQ(FormatFixed(2.55, 2), "2.55") << used;
    EXPECT_EQ(FormatFixed(1236.75, 1), "1236.8") << used;
}

// A Chinese input method in full-width mode types "３１０": read as 310, not 0.
// Ideographic and no-break spaces around a number are blanks like " ".
TEST(NumberRule, FullWidthFormsReadAsTheirAsciiForms) {
    const NumberCase cases[] = {
        {"３１０", 310, true, false},        {"１．５", 1.5, true, false},        {"－２０", -20, true, false},
        {"＋７", 7, true, false},            {"３．５ｅ１", 35, true, false},     {"3.5Ｅ-1", 0.35, true, false},
        {"\u3000515\u3000", 515, true, false}, {"\u00A0406\u00A0", 406, true, false}, {"５15", 515, true, false},
        {"　", 0, true, false},
        // Every other text as before: the full-width comma is no part of a number.
        {"１，２００", 1, false, false},     {"1,200", 1, false, false},         {"３１０千牛", 310, false, false},
        {"一二", 0, false, false},           {"3\u3000１", 3, false, false},
    };
    ExpectReadings(cases);
    EXPECT_EQ(ParseInteger("　２　").value, 2);
    EXPECT_TRUE(ParseInteger("　２　").full);
    // Only full-width forms and the two spaces fold to ASCII; 中 is kept as it stands.
    EXPECT_EQ(FoldWidth("\u00A0Ｃ３５\u3000中～"), " C35 中~");  // other characters stay
}

TEST(IntegerRule, ReadsTheLayerCount) {
    struct Case {
        const char* text;
        std::int32_t value;
        bool full, overflow;
    } cases[] = {
        {"1", 1, true, false},           {"12", 12, true, false},        {" -3", -3, true, false},
        {"+7", 7, true, false},          {"", 0, true, false},           {"  ", 0, true, false},
        {"1.5", 1, false, false},        {"x", 0, false, false},         {"2147483647", 2147483647, true, false},
        {"-2147483648", -2147483647 - 1, true, false},                   {"2147483648", 0, true, true},
        {"99999999999999999999", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParsedInteger n = ParseInteger(c.text);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.full, c.full);
        EXPECT_EQ(n.overflow, c.overflow);
    }
}

TEST(IntegerFormat, RoundsHalfToEven) {
    // Ties go to the even neighbour, 762.5 to 762 and 763.5 to 764, and -0.4 prints as "0" with no
    // sign.
    const std::pair<double, const char*> cases[] = {
        {762.449, "762"}, {762.5, "762"}, {763.5, "764"}, {-2.5, "-2"}, {-3.5, "-4"},
        {0.5, "0"},       {-0.4, "0"},    {200000, "200000"},            {-9223372036854775808.0, "-9223372036854775808"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(FormatInteger(value, "q"), text) << value;
}

TEST(IntegerFormat, OutsideInt64IsTheInvalidOperationError) {
    // 2^63 is one past the int64 maximum and -9223372036854777856 is the next double below -2^63,
    // which the previous test accepts.
    for (double v : {9223372036854775808.0, -9223372036854777856.0, 1e300}) {
        try {
            FormatInteger(v, "bcf");
            ADD_FAILURE() << "no error for " << v;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::InvalidOperation);
            EXPECT_EQ(e.quantity(), "bcf");
        }
    }
}

TEST(FixedFormat, RoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.125, 2, "2.13"},    {-2.125, 2, "-2.13"},  {0.125, 2, "0.13"},   {2.675, 2, "2.67"},  // 2.675 is below the half
        {15.0, 1, "15.0"},     {2.0, 2, "2.00"},      {0.5, 2, "0.50"},     {0.111, 3, "0.111"},
        {-0.04, 1, "-0.0"},    {-0.0, 1, "0.0"},      {0.0, 6, "0.000000"}, {9.5, 0, "10"},
        {-9.5, 0, "-10"},      {99.95, 1, "100.0"},   {9.96875, 4, "9.9688"}, {0.05, 1, "0.1"},
        {84.6321, 1, "84.6"},  {1236.75, 1, "1236.8"}, {1e20, 1, "100000000000000000000.0"},
        {0.0142857142857, 6, "0.014286"}, {-0.5, 0, "-1"}, {1.5e-7, 6, "0.000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace karvelo
