// The material sources against the input catalogue, checked when building.
#include "calc/material_sources.h"

#include "calc/input_catalogue.h"

namespace karvelo {
namespace {

constexpr const InputSpec* InputNamed(std::string_view name) {
    for (const InputSpec& spec : kInputs)
        if (spec.name == name) return &spec;
    for (const InputSpec& spec : kShownOnlyInputs)
        if (spec.name == name) return &spec;
    return nullptr;
}

constexpr bool FedByAList(std::string_view code) {
    for (const InputSpec& spec : kInputs)
        if (spec.feeds == code && spec.kind == InputKind::Selection) return true;
    return false;
}

// What is wrong with the rows, or an empty text: each property once; its
// code chosen by a list; a typed property shown in the input that feeds it;
// a field that shows a property is one of the window's.
constexpr std::string_view MaterialSourceFault() {
    for (std::size_t i = 0; i < kMaterialSources.size(); ++i) {
        const MaterialSource& s = kMaterialSources[i];
        for (std::size_t j = 0; j < i; ++j)
            if (kMaterialSources[j].field == s.field) return "a property has two rows";
        if (!FedByAList(s.code)) return "no list chooses a property's code";
        const InputSpec* shown = s.shownIn.empty() ? nullptr : InputNamed(s.shownIn);
        if (!s.shownIn.empty() && !shown) return "a property is shown in a field the window does not have";
        if (s.fallback == Fallback::Typed && (!shown || shown->feeds != s.field))
            return "a typed property is not shown in the input that feeds it";
    }
    return {};
}

static_assert(MaterialSourceFault().empty(), "the material sources disagree with the inputs (see MaterialSourceFault)");

}  // namespace
}  // namespace karvelo
