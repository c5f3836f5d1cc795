#include "ui/beam_file.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "beam_input/beam_object.h"
#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "calc/list_entries.h"
#include "report/file_names.h"

namespace beam_file {

using karvelo::InputSpec;
using karvelo::TBaseInput;

std::string Text(const TBaseInput& input) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const InputSpec& spec : karvelo::kInputs) {
        const std::string key(spec.name);
        if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) {
            object[key] = input.*(*text);
        } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) {
            // An entry by its text, which keeps its meaning when the list
            // gains an entry; no entry (-1) as its position.
            const std::string_view entry = karvelo::EntryText(spec, input.*(*index));
            if (entry.empty())
                object[key] = input.*(*index);
            else
                object[key] = std::string(entry);
        } else {
            object[key] = input.*std::get<bool TBaseInput::*>(spec.member);
        }
    }
    // The given design only where there is one: a beam without it is
    // written as before, and read by a Karvelo that knows no given design.
    if (karvelo::HasGivenDesign(input))
        for (const InputSpec& spec : karvelo::kGivenDesignInputs)
            object[std::string(spec.name)] = input.*std::get<std::string TBaseInput::*>(spec.member);
    // Texts that are not UTF-8 cannot come from the window; should one, it is
    // written with U+FFFD rather than refused.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::optional<TBaseInput> Read(std::string_view bytes, std::string& error) {
    auto read = karvelo::ReadBeamObject(bytes, {.positionsInList = true, .resetObject = false});
    if (auto* fault = std::get_if<karvelo::BeamFault>(&read)) {
        error = karvelo::FaultMessage(*fault, karvelo::Language::Chinese) + "。";
        return std::nullopt;
    }
    return std::get<karvelo::BeamObject>(read).input;
}

std::string SafeFileName(std::string_view name, std::string_view fallback) {
    const std::string safe = karvelo::FileNameCharacters(name);
    const auto first = safe.find_first_not_of(" .");
    if (first == std::string::npos) return std::string(fallback);
    const auto last = safe.find_last_not_of(" .");
    return safe.substr(first, last - first + 1);
}

}  // namespace beam_file
