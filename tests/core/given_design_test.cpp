// The given design as inputs: read from its texts by the number rules, absent
// when they are blank, and checked exactly as CheckDesign checks it.
#include <gtest/gtest.h>

#include <string>

#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::RunCalc;

TBaseInput Given(std::string ncf, std::string bcf, std::string nv = "", std::string wv = "", std::string sv = "") {
    TBaseInput in;
    in.ncfgEdit = std::move(ncf), in.bcfgEdit = std::move(bcf), in.nvEdit = std::move(nv), in.wvEdit = std::move(wv),
    in.svEdit = std::move(sv);
    return in;
}

TEST(GivenDesign, ReadFromItsTextsByTheNumberRules) {
    TBaseRec rec;
    rec.phi = 0.85;
    struct Case {
        TBaseInput in;
        bool given;
        GivenDesign design;
    } cases[] = {
        {TBaseInput{}, false, {}},
        {Given(" ", "\t", "　"), false, {}},  // blanks, the ideographic space among them
        {Given("2", "300"), true, {2, 300, 0, 0, 0, 0.85}},
        {Given("３", "２５０．５", "2", "100", "250"), true, {3, 250.5, 2, 100, 250, 0.85}},
        {Given("", "", "1", "150", "300"), true, {0, 0, 1, 150, 300, 0.85}},  // strips alone, no sheet
        {Given("2x", "300mm"), true, {2, 300, 0, 0, 0, 0.85}},                 // read in part, as every input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.ncfgEdit + "|" + c.in.bcfgEdit + "|" + c.in.nvEdit);
        EXPECT_EQ(HasGivenDesign(c.in), c.given);
        if (!c.given) continue;
        const GivenDesign d = GivenDesignOf(c.in, rec);
        EXPECT_EQ(d.ncf, c.design.ncf);
        EXPECT_EQ(d.bcf, c.design.bcf);
        EXPECT_EQ(d.stripLayers, c.design.stripLayers);
        EXPECT_EQ(d.stripWidth, c.design.stripWidth);
        EXPECT_EQ(d.stripSpacing, c.design.stripSpacing);
        EXPECT_EQ(d.phi, c.design.phi);
    }
    EXPECT_THROW(GivenDesignOf(Given("1", "1e999"), rec), CalcError);
}

TEST(GivenDesign, CopiedAloneAndCheckedAsCheckDesignChecksIt) {
    TBaseInput given = Given("2", "400", "2", "100", "200");
    TBaseInput in;
    in.MEdit = "600";
    CopyGivenDesign(given, in);
    EXPECT_EQ(in.MEdit, "600");
    EXPECT_EQ(in.svEdit, "200");
    EXPECT_EQ(in.bcfgEdit, "400");

    TBaseRec rec;
    TCalcValues values;
    ASSERT_EQ(RunCalc(rec, in, values), ErrorKind::None);
    const std::optional<GivenCheck> g = CheckGivenDesign(rec, values.section.h0, in);
    ASSERT_TRUE(g && g->check);
    Trace trace;
    const DesignCheck direct = CheckDesign(rec, values.section.h0, g->design, {in.CheckBox1, in.CheckBox2, in.CheckBox3}, &trace);
    EXPECT_EQ(g->check->Mu, direct.Mu);
    EXPECT_EQ(g->check->MRatio, direct.MRatio);
    EXPECT_EQ(g->check->satisfied, direct.satisfied);
    EXPECT_EQ(g->trace.decisions.size(), trace.decisions.size());
    EXPECT_EQ(GivenVerdict(*g).starts_with("满足"), direct.satisfied);

    EXPECT_FALSE(CheckGivenDesign(rec, values.section.h0, TBaseInput{}));
    // A width beyond a double's range stops the check, not the program.
    in.bcfgEdit = "1e999";
    const std::optional<GivenCheck> stopped = CheckGivenDesign(rec, values.section.h0, in);
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(stopped->check);
    EXPECT_EQ(GivenVerdict(*stopped), "计算中止：bcf");
}

// A sheet too small for M fails the moment check and says so in the verdict;
// one large enough passes every check.
TEST(GivenDesign, VerdictNamesTheFailedChecks) {
    TBaseInput in = Given("1", "100");
    TBaseRec rec;
    TCalcValues values;
    ASSERT_EQ(RunCalc(rec, in, values), ErrorKind::None);
    const std::optional<GivenCheck> small = CheckGivenDesign(rec, values.section.h0, in);
    ASSERT_TRUE(small && small->check);
    EXPECT_FALSE(small->check->satisfied);
    EXPECT_GT(small->check->MRatio, 1);
    EXPECT_TRUE(GivenVerdict(*small).starts_with("不满足：")) << GivenVerdict(*small);
    EXPECT_NE(GivenVerdict(*small).find(decision::MWithinMug.title), std::string::npos) << GivenVerdict(*small);
}

}  // namespace
}  // namespace karvelo
