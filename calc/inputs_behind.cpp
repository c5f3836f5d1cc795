#include "calc/inputs_behind.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "materials/material_tables.h"

namespace karvelo {
namespace {

// The material properties and the grade code whose table row gives them.
struct MaterialSource {
    std::string_view field;
    std::string_view code;
};

constexpr std::array kMaterialSources{
    MaterialSource{"fc", "ConcreteGrade"}, MaterialSource{"fcm", "ConcreteGrade"},
    MaterialSource{"ftk", "ConcreteGrade"}, MaterialSource{"Ec", "ConcreteGrade"},
    MaterialSource{"fy", "SteelType"},      MaterialSource{"fyk", "SteelType"},
    MaterialSource{"Es", "SteelType"},      MaterialSource{"xib", "SteelType"},
    MaterialSource{"fyv", "StirrupType"},   MaterialSource{"tcf", "FibreMassIndex"},
    MaterialSource{"Ecf", "FibreMassIndex"},
};

bool HasTableRow(std::string_view code, const TBaseRec& B) {
    if (code == "ConcreteGrade") return FindConcrete(B.ConcreteGrade) != nullptr;
    if (code == "SteelType") return FindSteel(B.SteelType) != nullptr;
    if (code == "StirrupType") return FindSteel(B.StirrupType) != nullptr;
    return FindFibre(B.FibreMassIndex) != nullptr;
}

}  // namespace

std::vector<const InputSpec*> InputsBehind(const std::vector<std::string>& fields, const TBaseRec& Base) {
    std::vector<bool> named(kInputs.size(), false);
    auto name = [&named](std::string_view feeds) {
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            if (kInputs[i].feeds == feeds) named[i] = true;
    };
    for (const std::string& field : fields) {
        auto material = std::find_if(kMaterialSources.begin(), kMaterialSources.end(),
                                     [&field](const MaterialSource& m) { return m.field == field; });
        if (material == kMaterialSources.end()) {
            name(field);
            continue;
        }
        name(material->code);
        if (!HasTableRow(material->code, Base)) name(field);
    }
    std::vector<const InputSpec*> inputs;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (named[i]) inputs.push_back(&kInputs[i]);
    return inputs;
}

}  // namespace karvelo
