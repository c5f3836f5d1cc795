// Where each material property of the record comes from: one row per
// looked-up property, naming the record field it fills, the code whose table
// row gives it, the table column, what stands in when the code has no row,
// and the decimals the window shows it with.
//
// The property field typed instead is the input that feeds the property's
// record field (`fcstr` feeds `fc`, calc/input_catalogue.h), and the list that
// chooses the row is the input that feeds the code (`CStr` feeds
// `ConcreteGrade`). ReadInputs, the lookups (calc/lookups.h) and the inputs
// behind an error (calc/inputs_behind.h) all take these rows.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"
#include "materials/material_tables.h"

namespace karvelo {

using MaterialColumn = std::variant<double ConcreteRow::*, double SteelRow::*, double FibreRow::*>;

// What gives the property for a code without a table row.
enum class Fallback {
    Typed,    // the number typed into its property field
    Fixed,    // a fixed value: the window has no field that feeds it
    Formula,  // a formula over other record fields (ξb)
};

struct MaterialSource {
    std::string_view field;           // the record field it fills; errors name it so
    double TBaseRec::*member;         // that field
    std::string_view code;            // the record field of the code whose row gives it
    std::int32_t TBaseRec::*codeMember;
    MaterialColumn column;            // the table column
    Fallback fallback;
    double fixed;                     // the value when `fallback` is Fixed
    std::string_view shownIn;         // the window field that shows it, empty for none
    int decimals;                     // the decimals it is shown with there
    std::string_view caption = {};    // what it is, where no window field names it
};

// In the order ReadInputs stores them (ξb comes later, with the section).
inline constexpr auto kMaterialSources = std::to_array<MaterialSource>({
    {"fc", &TBaseRec::fc, "ConcreteGrade", &TBaseRec::ConcreteGrade, &ConcreteRow::fc, Fallback::Typed, 0, "fcstr", 1},
    {"fcm", &TBaseRec::fcm, "ConcreteGrade", &TBaseRec::ConcreteGrade, &ConcreteRow::fcm, Fallback::Fixed,
     kFcmOther, "", 0, "混凝土弯曲抗压强度"},
    {"ftk", &TBaseRec::ftk, "ConcreteGrade", &TBaseRec::ConcreteGrade, &ConcreteRow::ftk, Fallback::Typed, 0,
     "ftkstr", 2},
    {"Ec", &TBaseRec::Ec, "ConcreteGrade", &TBaseRec::ConcreteGrade, &ConcreteRow::Ec, Fallback::Typed, 0, "EcStr", 2},
    {"fy", &TBaseRec::fy, "SteelType", &TBaseRec::SteelType, &SteelRow::fy, Fallback::Typed, 0, "fystr", 1},
    // Stirrups choose from the steel list and take fy's column as fyv.
    {"fyv", &TBaseRec::fyv, "StirrupType", &TBaseRec::StirrupType, &SteelRow::fy, Fallback::Typed, 0, "fyvStr", 1},
    {"fyk", &TBaseRec::fyk, "SteelType", &TBaseRec::SteelType, &SteelRow::fyk, Fallback::Fixed, kFykOther, "", 0,
     "纵向受拉钢筋强度标准值"},
    {"Es", &TBaseRec::Es, "SteelType", &TBaseRec::SteelType, &SteelRow::Es, Fallback::Typed, 0, "EsStr", 1},
    {"tcf", &TBaseRec::tcf, "FibreMassIndex", &TBaseRec::FibreMassIndex, &FibreRow::tcf, Fallback::Typed, 0,
     "tcfEdit", 3},
    // Shown beside the fibre mass, typed under "其他", but never read: the
    // calculation takes the listed modulus whatever the entry.
    {"Ecf", &TBaseRec::Ecf, "FibreMassIndex", &TBaseRec::FibreMassIndex, &FibreRow::Ecf, Fallback::Fixed, kEcfListed,
     "EcfEdit", 2},
    {"xib", &TBaseRec::xib, "SteelType", &TBaseRec::SteelType, &SteelRow::xib, Fallback::Formula, 0, "", 0,
     "相对界限受压区高度"},
});

// The row of the property `field`; a field without one is a mistake, and a
// build error where evaluated as a constant.
constexpr const MaterialSource& MaterialSourceOf(std::string_view field) {
    for (const MaterialSource& source : kMaterialSources)
        if (source.field == field) return source;
    throw std::invalid_argument("no material source fills this field");
}

// The list whose entry chooses the row of `source` (`CStr` for `fc`): the
// input that feeds its code; nullptr when none does.
constexpr const InputSpec* ChoosingList(const MaterialSource& source) {
    for (const InputSpec& spec : kInputs)
        if (spec.feeds == source.code && spec.kind == InputKind::Selection) return &spec;
    return nullptr;
}

// The input typed in place of a table value (`fcstr` for `fc`): the input
// that feeds the property, shown in its field; nullptr unless the fallback
// is Typed.
constexpr const InputSpec* TypedInput(const MaterialSource& source) {
    if (source.fallback != Fallback::Typed) return nullptr;
    for (const InputSpec& spec : kInputs)
        if (spec.feeds == source.field && spec.name == source.shownIn) return &spec;
    return nullptr;
}

}  // namespace karvelo
