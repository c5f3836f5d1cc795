// The material lookups: every table row by its code, and for codes without a
// row what the property's source puts in its place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arith.h"
#include "calc/inputs_behind.h"
#include "calc/lookups.h"
#include "calc/material_sources.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

// The codes of the "other" entries (today 65, 7 and 4): codes without a row.
constexpr std::int32_t kOtherConcrete = kConcreteList.CodeAt(kConcreteList.OtherPosition());
constexpr std::int32_t kOtherSteel = kSteelList.CodeAt(kSteelList.OtherPosition());
constexpr std::int32_t kOtherFibre = kFibreMassList.CodeAt(kFibreMassList.OtherPosition());

double Get(std::string_view field, std::int32_t code, std::string_view typed = {}) {
    return LookUp(MaterialSourceOf(field), code, typed);
}

TEST(ConcreteTable, GivesEveryGradeAndFallsBackOtherwise) {
    struct Case {
        std::int32_t code;
        double ftk, fc, fcm, Ec;
    } cases[] = {
        {10, 0.9, 5.0, 5.5, 1.75},   {25, 1.75, 12.5, 13.5, 2.8},  {30, 2.0, 15.0, 16.5, 3.0},
        {45, 2.6, 21.5, 23.5, 3.35}, {60, 2.95, 26.5, 29.0, 3.6},
        // "其它", no selection, between grades, beyond: the typed fields and fcm 5.5.
        {kOtherConcrete, 2.2, 30, 5.5, 3.1}, {5, 2.2, 30, 5.5, 3.1}, {32, 2.2, 30, 5.5, 3.1},
        {-5, 2.2, 30, 5.5, 3.1},     {0, 2.2, 30, 5.5, 3.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Get("ftk", c.code, "2.2"), c.ftk);
        EXPECT_EQ(Get("fc", c.code, "30"), c.fc);
        EXPECT_EQ(Get("fcm", c.code, "99"), c.fcm);  // no field: never read
        EXPECT_EQ(Get("Ec", c.code, "3.1"), c.Ec);
    }
}

TEST(SteelTable, GivesEveryTypeAndFallsBackOtherwise) {
    struct Case {
        std::int32_t code;
        double fy, fyk, Es, xib;
    } cases[] = {
        {1, 210, 235, 2.1, 0.614}, {2, 310, 335, 2.0, 0.544}, {3, 360, 400, 2.0, 0.518},
        {4, 360, 400, 1.9, 0.368}, {5, 340, 400, 1.9, 0.373}, {6, 360, 400, 1.9, 0.37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Get("fy", c.code, "999"), c.fy);
        EXPECT_EQ(Get("fyk", c.code), c.fyk);
        EXPECT_EQ(Get("Es", c.code, "9"), c.Es);
        EXPECT_EQ(GetXib(c.code, 300, 2.0), c.xib);  // the listed value, not the formula's
        EXPECT_EQ(Get("fyv", c.code, "999"), c.fy);
    }
    for (std::int32_t other : {kOtherSteel, 0, -1, 100}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(Get("fy", other, "300"), 300);
        EXPECT_EQ(Get("fyk", other, "300"), 235);
        EXPECT_EQ(Get("Es", other, "2.0"), 2.0);
        EXPECT_EQ(Get("fyv", other, "250"), 250);
        EXPECT_TRUE(std::isnan(Get("xib", other)));  // GetXib's formula stands in
    }
}

TEST(SteelTable, StirrupsAndMainBarsTakeTheirOwnCodes) {
    // Main bars Ⅰ级 (code 1), stirrups 新Ⅲ级 (code 3): each property reads the code of its row.
    EXPECT_EQ(MaterialSourceOf("fyv").code, "StirrupType");
    for (std::string_view field : {"fy", "fyk", "Es", "xib"}) EXPECT_EQ(MaterialSourceOf(field).code, "SteelType");
    EXPECT_EQ(Get("fyv", 3), 360);
    EXPECT_EQ(Get("fy", 1), 210);
}

TEST(BalancedDepth, FormulaForOtherSteel) {
    EXPECT_NEAR(GetXib(kOtherSteel, 300, 2.0), 0.55, 1e-15);
    // The formula gives 0.5443…, where the table lists 0.544 for Ⅱ级.
    EXPECT_NEAR(GetXib(kOtherSteel, 310, 2.0), 0.8 / (310.0 / 330.0 / 2.0 + 1.0), 1e-15);
}

TEST(BalancedDepth, FormulaErrors) {
    struct Case {
        double fy, Es;
        ErrorKind kind;
    } cases[] = {
        {310, 0, ErrorKind::DivisionByZero},     // an empty EsStr
        {0, 0, ErrorKind::InvalidOperation},     // 0/0
        {-660, 2.0, ErrorKind::DivisionByZero},  // fy = −330·Es makes q + 1 zero
    };
    for (const Case& c : cases) {
        try {
            GetXib(0, c.fy, c.Es);
            ADD_FAILURE() << "no error for fy " << c.fy << ", Es " << c.Es;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.quantity(), "ξb");
        }
    }
}

TEST(FibreTable, ThicknessByMassAndTheTypedOne) {
    const std::pair<std::int32_t, double> cases[] = {{0, 0.111}, {1, 0.167}, {2, 0.25}, {3, 0.333},
                                                     {kOtherFibre, 0.2}, {-1, 0.2}, {9, 0.2}};
    for (auto [code, tcf] : cases) {
        EXPECT_EQ(Get("tcf", code, "0.2"), tcf) << code;
        EXPECT_EQ(Get("Ecf", code, "3.5"), 2.1) << code;  // typed under "其他", never read
    }
}

TEST(Fallbacks, EmptyTextIsZeroAndOverflowIsAnError) {
    EXPECT_EQ(Get("fc", kOtherConcrete, ""), 0);
    EXPECT_EQ(Get("tcf", kOtherFibre, "12a"), 12);
    for (std::string_view field : {"fc", "ftk", "Ec", "fy", "Es", "fyv", "tcf"}) {
        SCOPED_TRACE(field);
        const std::int32_t code = field == "tcf" ? kOtherFibre
                                  : field == "fc" || field == "ftk" || field == "Ec" ? kOtherConcrete
                                                                                      : kOtherSteel;
        try {
            Get(field, code, "1e400");
            ADD_FAILURE() << "no error";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_EQ(e.quantity(), field);
        }
    }
}

}  // namespace
}  // namespace karvelo

namespace karvelo {
namespace {

// The inputs an error names for a material property: the list whose entry
// chose the row and, where the entry has no row, the field typed instead; a
// fixed value or ξb's formula adds no field.
TEST(MaterialSources, InputsBehindAProperty) {
    struct Case {
        std::vector<std::string> fields;
        bool other;  // every list on its "other" entry
        std::vector<std::string_view> named;
    } cases[] = {
        {{"fc"}, false, {"CStr"}},
        {{"fc"}, true, {"CStr", "fcstr"}},
        {{"fcm", "fyk", "Ecf"}, true, {"CStr", "SteelStr", "WfStr"}},
        {{"xib"}, true, {"SteelStr"}},
        {{"fyv", "b"}, true, {"SteelvStr", "bEdit", "fyvStr"}},  // in the window's order
        {{"Es", "tcf"}, false, {"SteelStr", "WfStr"}},
        {{"Es", "tcf"}, true, {"SteelStr", "WfStr", "EsStr", "tcfEdit"}},
    };
    for (const Case& c : cases) {
        TBaseRec rec;
        rec.ConcreteGrade = c.other ? kOtherConcrete : 30;
        rec.SteelType = rec.StirrupType = c.other ? kOtherSteel : 2;
        rec.FibreMassIndex = c.other ? kOtherFibre : 0;
        std::vector<std::string_view> named;
        for (const InputSpec* spec : InputsBehind(c.fields, rec)) named.push_back(spec->name);
        EXPECT_EQ(named, c.named) << c.fields.front() << (c.other ? ", other entries" : ", listed entries");
    }
}

}  // namespace
}  // namespace karvelo
