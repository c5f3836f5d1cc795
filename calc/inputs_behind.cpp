/*
 * Maps record fields to the window inputs behind them by flagging entries of kInputs, then
 * gathering the flagged entries in catalogue order, so each input appears once however many fields
 * lead to it. A material property flags the list that chose its code, plus its typed input when
 * Base's code has no table row.
 */
#include "calc/inputs_behind.h"

#include <algorithm>
#include <string_view>

#include "calc/lookups.h"
#include "calc/material_sources.h"

namespace karvelo {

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
        // The list whose entry chose the row, and without a row the field typed instead.
        named[static_cast<std::size_t>(ChoosingList(*material) - kInputs.data())] = true;
        const InputSpec* typed = TypedInput(*material);
        // Only a Typed fallback has a typed input, so for fcm, fyk, Ecf or xib only the choosing
        // list is named.
        if (typed && !HasTableRow(*material, Base.*material->codeMember))
            named[static_cast<std::size_t>(typed - kInputs.data())] = true;
    }
    std::vector<const InputSpec*> inputs;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (named[i]) inputs.push_back(&kInputs[i]);
    return inputs;
}

}  // namespace karvelo
