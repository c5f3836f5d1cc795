/*
 * Checks ReadInputs, which fills a TBaseRec's fields from a TBaseInput's texts, list positions,
 * radio index and check boxes. Each test starts from the default input or from one that With
 * changes through a lambda. Some tests start from MarkedRecord, so that IsMarked shows which
 * fields a read left untouched, and hence where an overflow error stopped it. Material properties
 * come from table rows, and the typed property fields are read only when a list's entry has no
 * row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/input_catalogue.h"
#include "calc/material_sources.h"
#include "calc/number_text.h"
#include "calc/read_inputs.h"
#include "materials/selection_lists.h"
#include "test_support.h"

namespace karvelo {
namespace {

using testing::Field;
using testing::IsMarked;
using testing::MarkedRecord;
using testing::With;

// Each input of the catalogue into the field it feeds, as its row says; the
// properties by the table rows of the start entries.
TEST(ReadInputs, TheWindowsStartValues) {
    // A marked start keeps a field that ReadInputs skipped from matching its start value by
    // chance.
    TBaseRec rec = MarkedRecord();
    const TBaseInput in;
    ReadInputs(rec, in);
    EXPECT_EQ(rec.BaseName, in.BaseNameEdit);
    int fed = 0;
    for (const InputSpec& spec : kInputs) {
        SCOPED_TRACE(spec.name);
        if (spec.kind == InputKind::Text || spec.kind == InputKind::CheckBox) continue;
        const bool property = std::any_of(kMaterialSources.begin(), kMaterialSources.end(),
                                          [&](const MaterialSource& m) { return m.field == spec.feeds; });
        // Such a row's start text need not match, since a listed start entry takes its value from
        // the table.
        if (property) continue;  // read in place of a table row only
        const double value = FieldValue(rec, Field(spec.feeds));
        ++fed;
        switch (spec.kind) {
        case InputKind::Number: EXPECT_EQ(value, ParseNumber(std::string(spec.start)).value); break;
        case InputKind::Integer: EXPECT_EQ(value, ParseInteger(std::string(spec.start)).value); break;
        // A selection feeds the code of its start entry, not the position.
        case InputKind::Selection: EXPECT_EQ(value, spec.entries.code(spec.startPosition)); break;
        case InputKind::Radio: EXPECT_EQ(value, WrapFormAt(spec.startPosition)->phi); break;
        default: break;
        }
    }
    // Guards against a loop that skipped every row and so passed with nothing checked.
    EXPECT_GT(fed, 0);
    // The typed property fields stand aside while a listed entry is chosen.
    const std::pair<const char*, double> properties[] = {
        {"fc", 15}, {"fcm", 16.5}, {"ftk", 2.0}, {"Ec", 3.0}, {"fy", 310}, {"fyk", 335},
        {"Es", 2.0}, {"fyv", 210}, {"tcf", 0.111}, {"Ecf", 2.1},
    };
    for (auto [name, value] : properties) EXPECT_EQ(FieldValue(rec, Field(name)), value) << name;
}

TEST(ReadInputs, OtherEntriesAndNoSelectionReadThePropertyFields) {
    struct Case {
        std::int32_t CStr, SteelStr, SteelvStr, WfStr;
        std::int32_t concrete, steel, stirrup, fibre;
    };
    // The codes themselves are pinned by the selection lists' tests.
    constexpr std::int32_t concrete = kConcreteList.OtherPosition(), steel = kSteelList.OtherPosition(),
                           fibre = kFibreMassList.OtherPosition();
    const Case cases[] = {
        {concrete, steel, steel, fibre, kConcreteList.CodeAt(concrete), kSteelList.CodeAt(steel),
         kSteelList.CodeAt(steel), kFibreMassList.CodeAt(fibre)},  // the "other" entries
        {-1, -1, -1, -1, 5, 0, 0, -1},                           // free text typed into every list
    };
    for (const Case& c : cases) {
        TBaseInput in = With([&](TBaseInput& i) {
            i.CStr = c.CStr, i.SteelStr = c.SteelStr, i.SteelvStr = c.SteelvStr, i.WfStr = c.WfStr;
            i.fcstr = "30", i.ftkstr = "2.2", i.EcStr = "3.1", i.fystr = "300", i.EsStr = "2.05";
            i.fyvStr = "250", i.tcfEdit = "0.2";
        });
        TBaseRec rec;
        ReadInputs(rec, in);
        EXPECT_EQ(rec.ConcreteGrade, c.concrete);
        EXPECT_EQ(rec.SteelType, c.steel);
        EXPECT_EQ(rec.StirrupType, c.stirrup);
        EXPECT_EQ(rec.FibreMassIndex, c.fibre);
        EXPECT_EQ(rec.fc, 30);
        EXPECT_EQ(rec.ftk, 2.2);
        EXPECT_EQ(rec.Ec, 3.1);
        // fcm, fyk and Ecf have no typed field and take fixed values: 5.5, 235 and 2.1.
        EXPECT_EQ(rec.fcm, 5.5);
        EXPECT_EQ(rec.fy, 300);
        EXPECT_EQ(rec.fyk, 235);
        EXPECT_EQ(rec.Es, 2.05);
        EXPECT_EQ(rec.fyv, 250);
        EXPECT_EQ(rec.tcf, 0.2);
        EXPECT_EQ(rec.Ecf, 2.1);  // whatever the fibre choice
    }
}

TEST(ReadInputs, TextsAreTakenAsTheyAre) {
    TBaseRec rec;
    ReadInputs(rec, With([](TBaseInput& i) {
                   i.ncfStr = "12", i.bfEdit = "", i.aasstr = " 3.5E1", i.MEdit = "-20", i.As0Str = "3,437";
                   i.hEdit = "+550", i.lambdaEdit = ".5";
               }));
    EXPECT_EQ(rec.ncf, 12);
    EXPECT_EQ(rec.bf, 0);
    EXPECT_EQ(rec.as, 35);
    EXPECT_EQ(rec.M, -20);
    EXPECT_EQ(rec.As, 3);  // the leading part that is a number
    EXPECT_EQ(rec.h, 550);
    EXPECT_EQ(rec.lambda, 0.5);
    // Reading again overwrites the earlier 12, and a typed 0 is stored as 0.
    ReadInputs(rec, With([](TBaseInput& i) { i.ncfStr = "0"; }));
    EXPECT_EQ(rec.ncf, 0);
}

TEST(ReadInputs, WrapFormWithoutSelectionKeepsTheFactor) {
    TBaseRec rec;
    ReadInputs(rec, With([](TBaseInput& i) { i.RadioGroup1 = -1; }));
    // With no selection, phi keeps whatever the record held; a fresh record holds 0.
    EXPECT_EQ(rec.phi, 0);  // before any calculation
    const std::pair<std::int32_t, double> chosen[] = {{0, 1.0}, {1, 0.85}, {2, 0.7}};
    for (auto [index, phi] : chosen) {
        ReadInputs(rec, With([&](TBaseInput& i) { i.RadioGroup1 = index; }));
        EXPECT_EQ(rec.phi, phi);
        ReadInputs(rec, With([](TBaseInput& i) { i.RadioGroup1 = -1; }));
        EXPECT_EQ(rec.phi, phi);
        // Index 3 lies past the three forms and, like -1, keeps the earlier factor.
        ReadInputs(rec, With([](TBaseInput& i) { i.RadioGroup1 = 3; }));
        EXPECT_EQ(rec.phi, phi);
    }
}

TEST(ReadInputs, ANumberBeyondADoubleStopsWhereItIsStored) {
    // Reading order: … as, As, fy, fyv, fyk, Es, FibreMassIndex, tcf, Ecf, ncf, b, h, bf …
    struct Case {
        const char* label;
        std::function<void(TBaseInput&)> change;
        const char* quantity;
        const char* lastWritten;
        const char* firstUnwritten;
    } cases[] = {
        {"h", [](TBaseInput& i) { i.hEdit = "1e400"; }, "h", "b", "h"},
        {"as", [](TBaseInput& i) { i.aasstr = "-1e999"; }, "as", "StirrupType", "as"},
        {"fc typed", [](TBaseInput& i) { i.CStr = kConcreteList.OtherPosition(), i.fcstr = "2e308"; }, "fc", "ConcreteGrade", "fc"},
        {"ncf", [](TBaseInput& i) { i.ncfStr = "3000000000"; }, "ncf", "Ecf", "ncf"},
        {"hcf", [](TBaseInput& i) { i.hcfStr = "1e309"; }, "hcf", "Asv", "hcf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TBaseRec rec = MarkedRecord();
        try {
            ReadInputs(rec, With(c.change));
            ADD_FAILURE() << "no error";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            EXPECT_EQ(e.quantity(), c.quantity);
        }
        EXPECT_FALSE(IsMarked(rec, Field(c.lastWritten)));
        EXPECT_TRUE(IsMarked(rec, Field(c.firstUnwritten)));
    }
}

}  // namespace
}  // namespace karvelo
