#include "tools/json_input.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "tools/input_fields.h"
#include "tools/input_text.h"

namespace karvelo::cli {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view key) { return json(std::string(key)).dump(-1, ' ', false, json::error_handler_t::replace); }

// The library's message without its "[json.exception.…] " prefix.
std::string ParseMessage(const json::exception& e) {
    std::string text = e.what();
    if (auto end = text.find("] "); text.starts_with("[json.exception") && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

// Sets one member from a JSON value, or returns what is wrong with it.
std::optional<std::string> Assign(TBaseInput& input, const InputField& field, const json& value) {
    const std::string key = "key " + Quoted(field.name) + ": ";
    if (auto text = std::get_if<std::string TBaseInput::*>(&field.member)) {
        if (!value.is_string()) return key + "expected a string, got " + value.type_name();
        input.*(*text) = value.get<std::string>();
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field.member)) {
        if (!value.is_number_integer()) return key + "expected an integer selection index, got " + value.type_name();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                                                  : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
        if (!inRange) return key + value.dump() + " is outside the 32-bit integer range";
        input.*(*index) = static_cast<std::int32_t>(value.get<std::int64_t>());
    } else {
        auto flag = std::get<bool TBaseInput::*>(field.member);
        if (!value.is_boolean()) return key + "expected true or false, got " + value.type_name();
        input.*flag = value.get<bool>();
    }
    return std::nullopt;
}

void ReadLine(long number, std::string_view line, std::vector<JsonStep>& steps, InputErrors& errors) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;
    json object;
    try {
        object = json::parse(line);
    } catch (const json::exception& e) {
        errors.push_back({number, "not valid JSON: " + ParseMessage(e)});
        return;
    }
    if (!object.is_object()) {
        errors.push_back({number, std::string("expected a JSON object, got ") + object.type_name()});
        return;
    }
    if (object.contains("reset")) {
        if (object.size() != 1 || object.at("reset") != true)
            errors.push_back({number, "key \"reset\": a reset line is exactly {\"reset\": true}"});
        else
            steps.push_back({number, true, {}});
        return;
    }
    JsonStep step{number, false, {}};
    for (const auto& [key, value] : object.items()) {
        const InputField* field = FindInputField(key);
        if (field == nullptr) {
            errors.push_back({number, "unknown key " + Quoted(key)});
            return;
        }
        if (auto problem = Assign(step.input, *field, value)) {
            errors.push_back({number, *problem});
            return;
        }
    }
    steps.push_back(std::move(step));
}

}  // namespace

std::vector<JsonStep> ReadJsonLines(std::string_view text, InputErrors& errors) {
    std::vector<JsonStep> steps;
    ForEachLine(text, [&](long number, std::string_view line) { ReadLine(number, line, steps, errors); });
    return steps;
}

}  // namespace karvelo::cli
