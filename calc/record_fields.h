// The numeric fields of the record by name, in declaration order: for the
// command-line tool's JSON output and for tests that compare whole records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "calc/base_rec.h"

namespace karvelo {

struct RecordField {
    std::string_view name;
    std::variant<double TBaseRec::*, std::int32_t TBaseRec::*> member;
};

// All numeric fields of TBaseRec (BaseName, the text field, is not listed).
inline constexpr auto kRecordFields = std::to_array<RecordField>({
    {"b", &TBaseRec::b},
    {"h", &TBaseRec::h},
    {"bf", &TBaseRec::bf},
    {"hf", &TBaseRec::hf},
    {"bf1", &TBaseRec::bf1},
    {"hf1", &TBaseRec::hf1},
    {"hcf", &TBaseRec::hcf},
    {"M", &TBaseRec::M},
    {"Mi", &TBaseRec::Mi},
    {"Ms", &TBaseRec::Ms},
    {"V", &TBaseRec::V},
    {"ftk", &TBaseRec::ftk},
    {"fc", &TBaseRec::fc},
    {"fcm", &TBaseRec::fcm},
    {"Ec", &TBaseRec::Ec},
    {"fy", &TBaseRec::fy},
    {"fyk", &TBaseRec::fyk},
    {"fy1", &TBaseRec::fy1},
    {"Es", &TBaseRec::Es},
    {"fyv", &TBaseRec::fyv},
    {"As", &TBaseRec::As},
    {"As1", &TBaseRec::As1},
    {"Asv", &TBaseRec::Asv},
    {"as", &TBaseRec::as},
    {"as1", &TBaseRec::as1},
    {"tcf", &TBaseRec::tcf},
    {"bcf", &TBaseRec::bcf},
    {"fcf", &TBaseRec::fcf},
    {"Ecf", &TBaseRec::Ecf},
    {"Acf", &TBaseRec::Acf},
    {"ncf", &TBaseRec::ncf},
    {"ecfu", &TBaseRec::ecfu},
    {"ecfAllow", &TBaseRec::ecfAllow},
    {"ecf", &TBaseRec::ecf},
    {"ecu", &TBaseRec::ecu},
    {"ei", &TBaseRec::ei},
    {"eci", &TBaseRec::eci},
    {"esi", &TBaseRec::esi},
    {"xicfb", &TBaseRec::xicfb},
    {"xib", &TBaseRec::xib},
    {"Km", &TBaseRec::Km},
    {"zeta", &TBaseRec::zeta},
    {"psi", &TBaseRec::psi},
    {"eta", &TBaseRec::eta},
    {"gammaf1", &TBaseRec::gammaf1},
    {"alphaE", &TBaseRec::alphaE},
    {"rho", &TBaseRec::rho},
    {"sigmasi", &TBaseRec::sigmasi},
    {"sigmacf", &TBaseRec::sigmacf},
    {"rhote", &TBaseRec::rhote},
    {"taucf", &TBaseRec::taucf},
    {"ConcreteGrade", &TBaseRec::ConcreteGrade},
    {"SteelType", &TBaseRec::SteelType},
    {"StirrupType", &TBaseRec::StirrupType},
    {"FibreMassIndex", &TBaseRec::FibreMassIndex},
    {"Ld", &TBaseRec::Ld},
    {"phi", &TBaseRec::phi},
    {"Vbrc", &TBaseRec::Vbrc},
    {"Vbcf", &TBaseRec::Vbcf},
    {"ecfv", &TBaseRec::ecfv},
    {"lambda", &TBaseRec::lambda},
    {"Wscf", &TBaseRec::Wscf},
});

// The field called `name`, or nullptr.
const RecordField* FindRecordField(std::string_view name);

// The field's value as a double (the int32 fields convert exactly).
double FieldValue(const TBaseRec& rec, const RecordField& field);

}  // namespace karvelo
