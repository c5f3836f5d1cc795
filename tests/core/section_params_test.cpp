#include <gtest/gtest.h>

#include "calc/read_inputs.h"
#include "calc/section_params.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::ExpectStoppedAt;
using testing::Field;
using testing::IsMarked;
using testing::MarkedRecord;
using testing::MatchesDigits;
using testing::RunCalc;
using testing::With;

struct Worked {
    const char* label;
    std::function<void(TBaseInput&)> change;
    std::vector<std::pair<const char*, const char*>> expected;  // field or h0/Ate, digits
};

TEST(ComputeSectionParams, WorkedBeams) {
    const Worked beams[] = {
        {"form defaults", [](TBaseInput&) {},
         {{"bf", "500"},          {"bf1", "500"},          {"h0", "515"},          {"Ate", "137500"},
          {"gammaf1", "0"},       {"rhote", "0.0249964"},  {"rho", "0.0133476"},   {"eta", "0.87"},
          {"alphaE", "6.66667"},  {"sigmasi", "64.9373"},  {"psi", "0.299111"},    {"zeta", "0.121247"},
          {"esi", "9.71171e-5"},  {"eci", "2.07311e-4"},   {"ei", "1.17806e-4"},   {"Km", "0.9445"},
          {"ecu", "0.0033"},      {"fcf", "3000"},         {"ecfu", "0.0142857"},  {"ecfAllow", "0.00952381"},
          {"xicfb", "0.203993"},  {"As1", "0"},            {"fy1", "310"},         {"as1", "35"},
          {"xib", "0.544"}}},
        {"both flanges",
         [](TBaseInput& i) { i.bf1Edit = "800", i.hf1Edit = "120", i.bfEdit = "700", i.hfEdit = "150"; },
         {{"bf", "700"},          {"bf1", "800"},          {"gammaf1", "0.139806"}, {"Ate", "167500"},
          {"rhote", "0.0205194"}, {"psi", "0.124371"},     {"zeta", "0.159330"},    {"esi", "4.03816e-5"},
          {"eci", "1.57760e-4"},  {"ei", "5.38475e-5"},    {"xicfb", "0.205006"},   {"rho", "0.0133476"},
          {"alphaE", "6.66667"},  {"sigmasi", "64.9373"}}},
        {"seven layers", [](TBaseInput& i) { i.ncfStr = "7"; },
         {{"Km", "0.6115"}, {"ecfAllow", "0.00873571"}, {"xicfb", "0.217221"}}},
        {"ten layers of 600", [](TBaseInput& i) { i.ncfStr = "10", i.WfStr = 3; },
         {{"Km", "-0.665"}, {"ecfAllow", "-0.0095"}, {"xicfb", "-0.434054"}}},
        {"flange as wide as the web stays, a negative one is raised",
         [](TBaseInput& i) { i.bfEdit = "500", i.bf1Edit = "-300"; }, {{"bf", "500"}, {"bf1", "500"}}},
    };
    for (const Worked& w : beams) {
        SCOPED_TRACE(w.label);
        TBaseRec rec;
        ReadInputs(rec, With(w.change));
        SectionValues sv = ComputeSectionParams(rec);
        for (auto [name, digits] : w.expected) {
            std::string n = name;
            double actual = n == "h0" ? sv.h0 : n == "Ate" ? sv.Ate : FieldValue(rec, Field(n));
            EXPECT_TRUE(MatchesDigits(actual, digits)) << name;
        }
    }
}

TEST(ComputeSectionParams, AllowableStrainIsCappedAtTwoThirdsOfTheUltimate) {
    TBaseRec rec;
    ReadInputs(rec, TBaseInput{});
    ComputeSectionParams(rec);
    EXPECT_EQ(rec.ecfAllow, 2 * rec.ecfu / 3);  // Km·εcfu = 0.0134929 is lowered
    EXPECT_LT(rec.ecfAllow, 0.01);
}

struct Failure {
    const char* label;
    std::function<void(TBaseInput&)> change;
    ErrorKind kind;
    const char* quantity;
    const char* field;  // the field of the failing step
};

TEST(ComputeSectionParams, InputsThatStopTheCalculation) {
    const auto div0 = ErrorKind::DivisionByZero;
    const Failure failures[] = {
        {"b 0", [](TBaseInput& i) { i.bEdit = "0"; }, div0, "γf'", "gammaf1"},
        // h0 = 0 with bf' raised to b: (bf' − b)·hf' / (b·h0) is 0/0.
        {"h equal to as", [](TBaseInput& i) { i.hEdit = "35"; }, ErrorKind::InvalidOperation, "γf'", "gammaf1"},
        {"h 0 without tension flange", [](TBaseInput& i) { i.hEdit = "0"; }, div0, "ρte", "rhote"},
        {"empty Ec of other concrete", [](TBaseInput& i) { i.CStr = 11, i.EcStr = ""; }, div0, "αE", "alphaE"},
        {"As 0", [](TBaseInput& i) { i.As0Str = "0"; }, div0, "σsi", "sigmasi"},
        {"Mi 0", [](TBaseInput& i) { i.MiEdit = "0"; }, div0, "ψ", "psi"},
        {"ζ divisor zero", [](TBaseInput& i) { i.As0Str = "-1287.5"; }, div0, "ζ", "zeta"},
        {"empty Es of other steel", [](TBaseInput& i) { i.SteelStr = 6, i.EsStr = ""; }, div0, "εsi", "esi"},
        {"ζ zero", [](TBaseInput& i) { i.bEdit = "700", i.bf1Edit = "900", i.hf1Edit = "-515"; }, div0, "εci",
         "eci"},
        {"ξcfb divisor zero", [](TBaseInput& i) { i.MiEdit = "180", i.WfStr = 4, i.tcfEdit = "2.5227907666626805"; },
         div0, "ξcfb", "xicfb"},
        {"fy = −330·Es", [](TBaseInput& i) { i.SteelStr = 6, i.fystr = "-660", i.EsStr = "2.0"; }, div0, "ξb",
         "xib"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.label);
        TBaseRec rec = MarkedRecord();
        TCalcValues values;
        std::string quantity;
        EXPECT_EQ(RunCalc(rec, With(f.change), values, &quantity), f.kind);
        EXPECT_EQ(quantity, f.quantity);
        ExpectStoppedAt(rec, f.field);
        // ReadInputs ran in full, and the flanges were already raised.
        EXPECT_FALSE(IsMarked(rec, Field("hcf")));
        EXPECT_GE(rec.bf, rec.b);
        EXPECT_GE(rec.bf1, rec.b);
    }
}

TEST(ComputeSectionParams, FailureLeavesThePreviousCalculationsLaterFields) {
    TBaseRec rec;
    TCalcValues values;
    ASSERT_EQ(RunCalc(rec, TBaseInput{}, values), ErrorKind::None);
    const TBaseRec before = rec;
    EXPECT_EQ(RunCalc(rec, With([](TBaseInput& i) { i.MiEdit = "0", i.bEdit = "400"; }), values), ErrorKind::DivisionByZero);
    EXPECT_EQ(rec.b, 400);
    EXPECT_EQ(rec.Mi, 0);
    EXPECT_NE(rec.sigmasi, before.sigmasi);  // σsi is 0 now, the last field written
    EXPECT_EQ(rec.sigmasi, 0);
    EXPECT_EQ(rec.psi, before.psi);
    EXPECT_EQ(rec.xicfb, before.xicfb);
    EXPECT_EQ(rec.Acf, before.Acf);
    EXPECT_EQ(rec.bcf, before.bcf);
    EXPECT_EQ(rec.Wscf, before.Wscf);
}

}  // namespace
}  // namespace karvelo
