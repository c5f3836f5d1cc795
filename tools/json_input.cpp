#include "tools/json_input.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/input_catalogue.h"
#include "tools/input_text.h"
#include "tools/list_entries.h"
#include "tools/number_warnings.h"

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
std::optional<std::string> Assign(TBaseInput& input, const InputSpec& field, const json& value) {
    const std::string key = "key " + Quoted(field.name) + ": ";
    if (auto text = std::get_if<std::string TBaseInput::*>(&field.member)) {
        if (!value.is_string()) return key + "expected a string, got " + value.type_name();
        input.*(*text) = value.get<std::string>();
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field.member)) {
        if (value.is_string() && !EntryTexts(field).empty()) {  // an entry by its text
            const auto position = EntryPosition(field, value.get_ref<const std::string&>());
            if (!position)
                return key + Quoted(value.get_ref<const std::string&>()) + " is no entry of the list (" +
                       EntryTexts(field) + ")";
            input.*(*index) = *position;
            return std::nullopt;
        }
        if (!value.is_number_integer()) return key + "expected an entry's text or an integer position, got " + value.type_name();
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

// Notes the first key that appears twice in one object, at any depth; each
// object's keys in a hash set, so that a line of many keys costs in
// proportion to its length.
class DuplicateKeys {
public:
    json::parser_callback_t Callback() {
        return [this](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                open_.emplace_back();
            } else if (event == json::parse_event_t::object_end) {
                if (!open_.empty()) open_.pop_back();
            } else if (event == json::parse_event_t::key && !open_.empty() && !twice_) {
                const std::string& key = parsed.get_ref<const std::string&>();
                if (!open_.back().insert(key).second) twice_ = key;
            }
            return true;
        };
    }
    const std::optional<std::string>& First() const { return twice_; }

private:
    std::vector<std::unordered_set<std::string>> open_;  // the keys of each object being read
    std::optional<std::string> twice_;
};

}  // namespace

LineRead ReadJsonLine(long number, std::string_view line, JsonStep& step, InputError& error) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return LineRead::Blank;
    auto unusable = [&](std::string message) {
        error = {number, std::move(message)};
        return LineRead::Unusable;
    };
    if (auto nul = line.find('\0'); nul != std::string_view::npos)
        return unusable("a NUL byte at column " + std::to_string(nul + 1));
    json object;
    DuplicateKeys duplicates;
    try {
        object = json::parse(line, duplicates.Callback());
    } catch (const json::exception& e) {
        return unusable("not valid JSON: " + ParseMessage(e));
    }
    if (!object.is_object()) return unusable(std::string("expected a JSON object, got ") + object.type_name());
    if (auto twice = duplicates.First()) return unusable("key " + Quoted(*twice) + " appears twice");
    if (object.contains("reset")) {
        if (object.size() != 1 || object.at("reset") != true)
            return unusable("key \"reset\": a reset line is exactly {\"reset\": true}");
        step = {number, true, {}, {}, {}};
        return LineRead::Step;
    }
    step = {number, false, {}, {}, {}};
    // The identifier first, so that an unusable line still names its files
    if (const auto name = object.find("BaseNameEdit"); name != object.end() && name->is_string())
        step.input.BaseNameEdit = name->get<std::string>();
    step.named = true;
    for (const auto& [key, value] : object.items()) {
        const InputSpec* field = FindCalculationInput(key);
        if (field == nullptr) return unusable("unknown key " + Quoted(key));
        if (auto problem = Assign(step.input, *field, value)) return unusable(std::move(*problem));
        if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field->member); index && value.is_number())
            step.notes.push_back({number, PositionNote("key " + Quoted(key) + ": ", *field, step.input.*(*index))});
        if (auto text = std::get_if<std::string TBaseInput::*>(&field->member))
            if (auto read = ValueReadInPart(NumberTextOf(*field), step.input.*(*text)))
                step.warnings.push_back({number, NumberWarning("key " + Quoted(key) + ": ", step.input.*(*text), *read)});
    }
    return LineRead::Step;
}

std::vector<JsonStep> ReadJsonLines(std::string_view text, InputErrors& errors) {
    std::vector<JsonStep> steps;
    ForEachLine(text, [&](long number, std::string_view line) {
        JsonStep step;
        InputError error;
        switch (ReadJsonLine(number, line, step, error)) {
            case LineRead::Step: steps.push_back(std::move(step)); break;
            case LineRead::Unusable: errors.push_back(std::move(error)); break;
            case LineRead::Blank: break;
        }
    });
    return steps;
}

}  // namespace karvelo::cli
