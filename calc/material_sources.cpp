// The material sources against the input catalogue, checked when building.
#include "calc/material_sources.h"

namespace karvelo {
namespace {

constexpr const InputSpec* InputNamed(std::string_view name) {
    for (const InputSpec& spec : kInputs)
        if (spec.name == name) return &spec;
    for (const InputSpec& spec : kShownOnlyInputs)
        if (spec.name == name) return &spec;
    return nullptr;
}

// What is wrong with the rows, or an empty text: each property once; its
// code chosen by a list; a typed property shown in the input that feeds it;
// a field that shows a property is one of the window's.
constexpr std::string_view MaterialSourceFault() {
    for (std::size_t i = 0; i < kMaterialSources.size(); ++i) {
        const MaterialSource& s = kMaterialSources[i];
        for (std::size_t j = 0; j < i; ++j)
            if (kMaterialSources[j].field == s.field) return "a property has two rows";
        if (!ChoosingList(s)) return "no list chooses a property's code";
        const InputSpec* shown = s.shownIn.empty() ? nullptr : InputNamed(s.shownIn);
        if (!s.shownIn.empty() && !shown) return "a property is shown in a field the window does not have";
        if (s.fallback == Fallback::Typed && !TypedInput(s))
            return "a typed property is not shown in the input that feeds it";
        if (s.shownIn.empty() == s.caption.empty())
            return "a property without a window field needs a caption, and only such a property has one";
    }
    return {};
}

// GCC cannot evaluate these loops' pointers as constants under
// AddressSanitizer's instrumentation; the plain build checks the rows.
#ifndef __SANITIZE_ADDRESS__
static_assert(MaterialSourceFault().empty(), "the material sources disagree with the inputs (see MaterialSourceFault)");
#endif

}  // namespace
}  // namespace karvelo
