#include <gtest/gtest.h>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/lookups.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

// The codes of the "other" entries (today 65, 7 and 4): codes without a row.
constexpr std::int32_t kOtherConcrete = kConcreteList.CodeAt(kConcreteList.OtherPosition());
constexpr std::int32_t kOtherSteel = kSteelList.CodeAt(kSteelList.OtherPosition());
constexpr std::int32_t kOtherFibre = kFibreMassList.CodeAt(kFibreMassList.OtherPosition());

TBaseRec WithCodes(std::int32_t concrete, std::int32_t steel, std::int32_t stirrup, std::int32_t fibre) {
    TBaseRec rec;
    rec.ConcreteGrade = concrete;
    rec.SteelType = steel;
    rec.StirrupType = stirrup;
    rec.FibreMassIndex = fibre;
    return rec;
}

TEST(ConcreteTable, GivesEveryGradeAndFallsBackOtherwise) {
    struct Case {
        std::int32_t code;
        double ftk, fc, fcm, Ec;
    } cases[] = {
        {10, 0.9, 5.0, 5.5, 1.75},   {25, 1.75, 12.5, 13.5, 2.8},  {30, 2.0, 15.0, 16.5, 3.0},
        {45, 2.6, 21.5, 23.5, 3.35}, {60, 2.95, 26.5, 29.0, 3.6},
        // "其它", no selection, between grades, beyond: the typed fields and fcm 5.5.
        {kOtherConcrete, 2.2, 30, 5.5, 3.1},     {5, 2.2, 30, 5.5, 3.1},       {32, 2.2, 30, 5.5, 3.1},
        {-5, 2.2, 30, 5.5, 3.1},     {0, 2.2, 30, 5.5, 3.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TBaseRec rec = WithCodes(c.code, 2, 1, 0);
        EXPECT_EQ(GetFtk(rec, "2.2"), c.ftk);
        EXPECT_EQ(GetFc(rec, "30"), c.fc);
        EXPECT_EQ(GetFcm(rec), c.fcm);
        EXPECT_EQ(GetEc(rec, "3.1"), c.Ec);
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
        TBaseRec rec = WithCodes(30, c.code, c.code, 0);
        EXPECT_EQ(GetFy(rec, "999"), c.fy);
        EXPECT_EQ(GetFyk(rec), c.fyk);
        EXPECT_EQ(GetEs(rec, "9"), c.Es);
        EXPECT_EQ(GetXib(rec), c.xib);  // the listed value, not the formula's
        EXPECT_EQ(GetFyv(rec, "999"), c.fy);
    }
    for (std::int32_t other : {kOtherSteel, 0, -1, 100}) {
        TBaseRec rec = WithCodes(30, other, other, 0);
        EXPECT_EQ(GetFy(rec, "300"), 300);
        EXPECT_EQ(GetFyk(rec), 235);
        EXPECT_EQ(GetEs(rec, "2.0"), 2.0);
        EXPECT_EQ(GetFyv(rec, "250"), 250);
    }
}

TEST(SteelTable, StirrupChoiceNeverChangesTheMainBars) {
    TBaseRec rec = WithCodes(30, 1, 3, 0);  // main bars Ⅰ级, stirrups 新Ⅲ级
    EXPECT_EQ(GetFyv(rec, ""), 360);
    EXPECT_EQ(GetFy(rec, ""), 210);
    EXPECT_EQ(GetFyk(rec), 235);
    EXPECT_EQ(GetEs(rec, ""), 2.1);
    EXPECT_EQ(GetXib(rec), 0.614);
}

TEST(BalancedDepth, FormulaForOtherSteel) {
    TBaseRec rec = WithCodes(30, kOtherSteel, 1, 0);
    rec.fy = 300;
    rec.Es = 2.0;
    EXPECT_NEAR(GetXib(rec), 0.55, 1e-15);
    rec.fy = 310;  // the formula gives 0.5443…, where the table lists 0.544 for Ⅱ级
    EXPECT_NEAR(GetXib(rec), 0.8 / (310.0 / 330.0 / 2.0 + 1.0), 1e-15);
}

TEST(BalancedDepth, FormulaErrors) {
    struct Case {
        double fy, Es;
        ErrorKind kind;
    } cases[] = {
        {310, 0, ErrorKind::DivisionByZero},   // an empty EsStr
        {0, 0, ErrorKind::InvalidOperation},   // 0/0
        {-660, 2.0, ErrorKind::DivisionByZero},  // fy = −330·Es makes q + 1 zero
    };
    for (const Case& c : cases) {
        TBaseRec rec = WithCodes(30, 0, 1, 0);
        rec.fy = c.fy;
        rec.Es = c.Es;
        try {
            GetXib(rec);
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
        TBaseRec rec = WithCodes(30, 2, 1, code);
        EXPECT_EQ(GetTcf(rec, "0.2"), tcf) << code;
    }
    EXPECT_EQ(GetEcf(), 2.1);
}

TEST(Fallbacks, EmptyTextIsZeroAndOverflowIsAnError) {
    TBaseRec rec = WithCodes(kOtherConcrete, kOtherSteel, kOtherSteel, kOtherFibre);
    EXPECT_EQ(GetFc(rec, ""), 0);
    EXPECT_EQ(GetTcf(rec, "12a"), 12);
    try {
        GetEc(rec, "1e400");
        ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        EXPECT_EQ(e.quantity(), "Ec");
    }
}

}  // namespace
}  // namespace karvelo
