#include "ui/beam_file.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/input_catalogue.h"
#include "materials/selection_lists.h"

namespace beam_file {
namespace {

using nlohmann::ordered_json;
using karvelo::InputKind;
using karvelo::InputSpec;
using karvelo::TBaseInput;

std::string Quoted(std::string_view key) {
    return ordered_json(std::string(key)).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// "键 "CStr"（砼强度等级）"
std::string KeyOf(const InputSpec& spec) {
    return "键 " + Quoted(spec.name) + "（" + std::string(spec.caption) + "）";
}

const char* TypeName(const ordered_json& value) {
    switch (value.type()) {
    case ordered_json::value_t::string: return "文本";
    case ordered_json::value_t::boolean: return "true/false";
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned: return "整数";
    case ordered_json::value_t::number_float: return "小数";
    case ordered_json::value_t::null: return "null";
    case ordered_json::value_t::array: return "数组";
    case ordered_json::value_t::object: return "对象";
    default: return "其它值";
    }
}

// The number of positions the control of a list or of the radio group has.
int PositionCount(const InputSpec& spec) {
    if (spec.kind == InputKind::Radio) return static_cast<int>(karvelo::kWrapForms.size());
    if (spec.name == "CStr") return karvelo::kConcreteList.EntryCount();
    if (spec.name == "WfStr") return karvelo::kFibreMassList.EntryCount();
    return karvelo::kSteelList.EntryCount();
}

// Sets one member from a JSON value, or says what is wrong with it.
std::optional<std::string> Assign(TBaseInput& input, const InputSpec& spec, const ordered_json& value) {
    const std::string got = std::string("，文件中是") + TypeName(value);
    if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) {
        if (!value.is_string()) return KeyOf(spec) + " 应为文本（带引号）" + got;
        input.*(*text) = value.get<std::string>();
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) {
        const int count = PositionCount(spec);
        if (!value.is_number_integer())
            return KeyOf(spec) + " 应为 -1 到 " + std::to_string(count - 1) + " 的整数（列表中的位置）" + got;
        const bool inRange = !value.is_number_unsigned() || value.get<std::uint64_t>() < std::uint64_t(count);
        const std::int64_t position = inRange ? value.get<std::int64_t>() : count;
        if (position < -1 || position >= count)
            return KeyOf(spec) + " 应为 -1 到 " + std::to_string(count - 1) + " 的整数（列表中的位置），文件中是 " +
                   value.dump();
        input.*(*index) = static_cast<std::int32_t>(position);
    } else {
        if (!value.is_boolean()) return KeyOf(spec) + " 应为 true 或 false" + got;
        input.*std::get<bool TBaseInput::*>(spec.member) = value.get<bool>();
    }
    return std::nullopt;
}

// The byte offset of the first sequence that is not UTF-8, or npos.
std::size_t FirstNonUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > s.size()) return i;
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace

std::string Text(const TBaseInput& input) {
    ordered_json object = ordered_json::object();
    for (const InputSpec& spec : karvelo::kInputs) {
        const std::string key(spec.name);
        if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member))
            object[key] = input.*(*text);
        else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member))
            object[key] = input.*(*index);
        else
            object[key] = input.*std::get<bool TBaseInput::*>(spec.member);
    }
    // Texts that are not UTF-8 cannot come from the window; should one, it is
    // written with U+FFFD rather than refused.
    return object.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::optional<TBaseInput> Read(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a byte-order mark some editors add
    if (auto at = FirstNonUtf8(bytes); at != std::string_view::npos) {
        error = "文件不是 UTF-8 编码的文本（第 " + std::to_string(at + 1) + " 字节），请以 UTF-8 保存。";
        return std::nullopt;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        error = "文件中有空字符（NUL），不是输入文件。";
        return std::nullopt;
    }
    ordered_json object;
    std::vector<std::vector<std::string>> open;  // the keys of each object being read
    std::optional<std::string> twice;
    auto duplicates = [&](int, ordered_json::parse_event_t event, ordered_json& parsed) {
        if (event == ordered_json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == ordered_json::parse_event_t::object_end) {
            if (!open.empty()) open.pop_back();
        } else if (event == ordered_json::parse_event_t::key && !open.empty() && !twice) {
            const auto& key = parsed.get_ref<const std::string&>();
            for (const std::string& seen : open.back())
                if (seen == key) twice = key;
            open.back().push_back(key);
        }
        return true;
    };
    try {
        object = ordered_json::parse(bytes, duplicates);
    } catch (const ordered_json::parse_error& e) {
        error = "文件不是一个 JSON 对象（第 " + std::to_string(e.byte) + " 字节处有误；一个文件只能有一根梁的输入）。";
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = std::string("文件应为一个 JSON 对象 {…}，文件中是") + TypeName(object) + "。";
        return std::nullopt;
    }
    if (twice) {
        error = "键 " + Quoted(*twice) + " 出现了两次。";
        return std::nullopt;
    }
    TBaseInput input;
    for (const auto& [key, value] : object.items()) {
        const InputSpec* spec = nullptr;
        for (const InputSpec& row : karvelo::kInputs)
            if (row.name == key) spec = &row;
        if (spec == nullptr) {
            error = "未知的键 " + Quoted(key) + "：它不是本程序的输入。";
            return std::nullopt;
        }
        if (auto problem = Assign(input, *spec, value)) {
            error = *problem + "。";
            return std::nullopt;
        }
    }
    return input;
}

std::string SafeFileName(std::string_view name, std::string_view fallback) {
    std::string safe;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool bad = u < 0x20 || u == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
        safe += bad ? '_' : c;
    }
    const auto first = safe.find_first_not_of(" .");
    if (first == std::string::npos) return std::string(fallback);
    const auto last = safe.find_last_not_of(" .");
    return safe.substr(first, last - first + 1);
}

}  // namespace beam_file
