/*
 * Reads one beam's inputs from raw bytes by checking them in a fixed order: a leading byte-order
 * mark is skipped, then the text is rejected if it is blank, holds a NUL or is not UTF-8. Only
 * then is it parsed as JSON, with a callback that records the first repeated key. A top-level
 * object is then either taken as a reset, when the rules allow one, or each of its keys is matched
 * against rules.inputs and stored by Assign, which appends to `given`. The first fault ends the
 * read. FaultMessage and LineFaultMessage turn the resulting BeamFault into text.
 */
#include "beam_input/beam_object.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "calc/list_entries.h"

namespace karvelo {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    // Compact, non-ASCII kept as is, and invalid UTF-8 replaced rather than thrown, so a key read
    // from any input can be quoted with its escapes.
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The byte offset of the first sequence that is not UTF-8, or npos.
std::size_t FirstNonUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's high bits give the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4.
        // A stray continuation byte (10xxxxxx) or 0xF8 and above gives 0.
        std::size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Leads 0xC0 and 0xC1 can only encode overlong 2-byte forms. A sequence cut off by the end
        // of the text is reported at its lead byte.
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > s.size()) return i;
        // Keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For E4 B8 AD, code goes 0x4, then
        // 0x138, then 0x4E2D, which is at least 0x800, so it is not overlong.
        std::uint32_t code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        // UTF-16 surrogates and anything above U+10FFFF, including leads 0xF5 to 0xF7, are
        // rejected.
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

// The parser's message without its "[json.exception.…] " prefix.
std::string ParseMessage(const json::exception& e) {
    std::string text = e.what();
    // The prefix is removed only when the text has both the prefix and "] ". Any other message
    // passes through unchanged.
    if (auto end = text.find("] "); text.starts_with("[json.exception") && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

// Notes the first key that appears twice in one object, at any depth; each
// object's keys in a hash set, so that an object of many keys costs in
// proportion to its length.
class DuplicateKeys {
public:
    // Each object_start pushes its own key set, so the same key in two different objects is not a
    // repeat. The callback always returns true, so parsing keeps every value.
    json::parser_callback_t Callback() {
        return [this](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                open_.emplace_back();
            } else if (event == json::parse_event_t::object_end) {
                if (!open_.empty()) open_.pop_back();
            } else if (event == json::parse_event_t::key && !open_.empty() && !twice_) {
                const std::string& key = parsed.get_ref<const std::string&>();
                // insert reports false when the key is already in the innermost open object.
                // Because of the !twice_ guard, only the first repeat is kept.
                if (!open_.back().insert(key).second) twice_ = key;
            }
            return true;
        };
    }
    const std::optional<std::string>& First() const { return twice_; }

private:
    std::vector<std::unordered_set<std::string>> open_;
    std::optional<std::string> twice_;
};

// Faults about one member carry the spec's name as key, no byte offset and no detail.
BeamFault Fault(BeamFault::Kind kind, const InputSpec& spec, std::string got) {
    return {kind, std::string(spec.name), std::move(got), 0, {}};
}

// Sets one member from a JSON value; says what is wrong with it otherwise.
std::optional<BeamFault> Assign(BeamObject& out, const InputSpec& spec, const json& value,
                                const BeamObjectRules& rules) {
    using Kind = BeamFault::Kind;
    if (auto text = std::get_if<std::string TBaseInput::*>(&spec.member)) {
        if (!value.is_string()) return Fault(Kind::NotText, spec, value.type_name());
        out.input.*(*text) = value.get<std::string>();
        out.given.push_back({&spec, false});
    } else if (auto index = std::get_if<std::int32_t TBaseInput::*>(&spec.member)) {
        // Text names an entry only for inputs that have a list. For an input without a list, a
        // string falls through to NotPosition.
        if (value.is_string() && EntryCount(spec) > 0) {  // an entry by its text
            const auto position = EntryPosition(spec, value.get_ref<const std::string&>());
            if (!position) return Fault(Kind::NotEntry, spec, value.get<std::string>());
            out.input.*(*index) = *position;
            out.given.push_back({&spec, false});
            return std::nullopt;
        }
        if (!value.is_number_integer()) return Fault(Kind::NotPosition, spec, value.type_name());
        // With positionsInList, a list of 5 entries admits -1 to 4, so 5 gives PositionOutside.
        // Otherwise any int32 is admitted.
        const std::int64_t low = rules.positionsInList ? -1 : std::numeric_limits<std::int32_t>::min();
        const std::int64_t high =
            rules.positionsInList ? EntryCount(spec) - 1 : std::numeric_limits<std::int32_t>::max();
        // An unsigned value can never be below low, so only its upper bound is compared.
        const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(high)
                                                        : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
        if (!inRange) return Fault(Kind::PositionOutside, spec, value.dump());
        // The range check above makes this narrowing exact.
        out.input.*(*index) = static_cast<std::int32_t>(value.get<std::int64_t>());
        out.given.push_back({&spec, true});
    } else {
        if (!value.is_boolean()) return Fault(Kind::NotFlag, spec, value.type_name());
        out.input.*std::get<bool TBaseInput::*>(spec.member) = value.get<bool>();
        out.given.push_back({&spec, false});
    }
    return std::nullopt;
}

// The Chinese name of a JSON type, as nlohmann's type_name() gives it.
std::string ChineseType(const std::string& type) {
    // nlohmann reports integers and floats alike as "number". Any other type name gets the generic
    // word.
    if (type == "string") return "文本";
    if (type == "boolean") return "true/false";
    if (type == "number") return "数";
    if (type == "null") return "null";
    if (type == "array") return "数组";
    if (type == "object") return "对象";
    return "其它值";
}

}  // namespace

std::variant<BeamObject, BeamFault> ReadBeamObject(std::string_view bytes, const BeamObjectRules& rules) {
    using Kind = BeamFault::Kind;
    // Every offset reported below adds bom back, so it counts from the first byte of `bytes`.
    const std::size_t bom = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // some editors add one
    const std::string_view text = bytes.substr(bom);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return BeamFault{Kind::Empty, {}, {}, 0, {}};
    // NUL is valid UTF-8, so the UTF-8 check below would not catch it. Offsets are 1-based: a NUL
    // right after a BOM reports 4.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return BeamFault{Kind::Nul, {}, {}, bom + nul + 1, {}};
    if (auto at = FirstNonUtf8(text); at != std::string_view::npos)
        return BeamFault{Kind::NotUtf8, {}, {}, bom + at + 1, {}};
    json object;
    DuplicateKeys duplicates;
    try {
        object = json::parse(text, duplicates.Callback());
    } catch (const json::parse_error& e) {
        // The parser stops one past the last byte when the text ends before the object does.
        if (e.byte > text.size()) return BeamFault{Kind::EndsEarly, {}, {}, bytes.size(), ParseMessage(e)};
        // The parser's byte position, moved past the BOM.
        return BeamFault{Kind::NotJson, {}, {}, bom + e.byte, ParseMessage(e)};
    } catch (const json::exception& e) {
        // These exceptions carry no position, so at stays 0.
        return BeamFault{Kind::NotJson, {}, {}, 0, ParseMessage(e)};
    }
    if (!object.is_object()) return BeamFault{Kind::NotAnObject, {}, object.type_name(), 0, {}};
    // A repeated key is reported only once the text is a well-formed object.
    if (auto twice = duplicates.First()) return BeamFault{Kind::KeyTwice, *twice, {}, 0, {}};
    BeamObject out;
    // Without resetObject, "reset" is treated like any other key and is unknown unless
    // rules.inputs names it.
    if (rules.resetObject && object.contains("reset")) {
        // {"reset": true, "CStr": "C30"} is a BadReset, not a reset.
        if (object.size() != 1 || object.at("reset") != true) return BeamFault{Kind::BadReset, "reset", {}, 0, {}};
        out.reset = true;
        return out;
    }
    // nlohmann's default object keeps its keys sorted, so `given` is in key order and the first
    // bad key in that order is the one reported.
    for (const auto& [key, value] : object.items()) {
        const InputSpec* spec = nullptr;
        for (const InputSpec& s : rules.inputs)
            if (s.name == key) spec = &s;
        if (spec == nullptr) return BeamFault{Kind::UnknownKey, key, {}, 0, {}};
        // The first faulty member ends the read, and the partly filled object is dropped.
        if (auto fault = Assign(out, *spec, value, rules)) return *fault;
    }
    return out;
}

std::string FaultMessage(const BeamFault& f, Language language) {
    using Kind = BeamFault::Kind;
    const bool en = language == Language::English;
    const std::string at = std::to_string(f.at);
    // The spec supplies the Chinese caption and the list length. Keys that name no input get
    // neither.
    const InputSpec* spec = FindInput(f.key);
    // "key "CStr": " / "键 "CStr"（砼强度等级） "
    const std::string key = en ? "key " + Quoted(f.key) + ": "
                               : "键 " + Quoted(f.key) + (spec ? "（" + std::string(spec->caption) + "）" : "") + " ";
    // Used only by the NotText, NotPosition and NotFlag messages.
    const std::string got = en ? ", got " + f.got : "，文件中是" + ChineseType(f.got);
    std::string positions;
    if (spec) {
        const auto count = EntryCount(*spec);
        // A list of 8 entries reads "-1 到 7".
        positions = en ? "an integer position" : "-1 到 " + std::to_string(count - 1) + " 的整数（列表中的位置）";
    }
    switch (f.kind) {
    case Kind::Empty: return en ? "the input is empty" : "文件是空的，其中没有梁的输入";
    case Kind::EndsEarly:
        return en ? Say(Message::ObjectEndsEarly, {at}).english
                  : "文件在第 " + at + " 字节后提前结束，梁的输入不完整（文件可能没有写完或被截断）";
    case Kind::NotUtf8:
        return en ? Say(Message::ObjectNotUtf8, {at}).english
                  : "文件不是 UTF-8 编码的文本（第 " + at + " 字节），请以 UTF-8 保存";
    case Kind::Nul: return en ? Say(Message::ObjectNul, {at}).english : "文件中有空字符（NUL），不是输入文件";
    case Kind::NotJson:
        // English quotes the parser's words, while Chinese gives the byte offset.
        return en ? Say(Message::ObjectNotJson, {f.detail}).english
                  : "文件不是一个 JSON 对象（第 " + at + " 字节处有误；一个文件只能有一根梁的输入）";
    case Kind::NotAnObject:
        return en ? Say(Message::ObjectNotAnObject, {f.got}).english : "文件应为一个 JSON 对象 {…}，文件中是" + ChineseType(f.got);
    case Kind::KeyTwice: return en ? "key " + Quoted(f.key) + " appears twice" : "键 " + Quoted(f.key) + " 出现了两次";
    case Kind::UnknownKey:
        return en ? "unknown key " + Quoted(f.key) : "未知的键 " + Quoted(f.key) + "：它不是本程序的输入";
    case Kind::BadReset:
        return en ? "key \"reset\": a reset line is exactly {\"reset\": true}" : "键 \"reset\" 只能单独写作 {\"reset\": true}";
    case Kind::NotText: return key + (en ? "expected a string" : "应为文本（带引号）") + got;
    case Kind::NotEntry:
        return key + Quoted(f.got) + (en ? " is no entry of the list (" : " 不是列表中的一项（") +
               (spec ? EntryTexts(*spec) : "") + (en ? ")" : "）");
    case Kind::NotPosition:
        return key + (en ? "expected an entry's text or " + positions : "应为列表中一项的文本或 " + positions) + got;
    case Kind::PositionOutside:
        return key + (en ? f.got + " is outside the 32-bit integer range"
                         : "应为列表中一项的文本或 " + positions + "，文件中是 " + f.got);
    case Kind::NotFlag: return key + (en ? "expected true or false" : "应为 true 或 false") + got;
    }
    // Reached only for a kind value outside the enumeration.
    return {};
}

Said LineFaultMessage(const BeamFault& f) {
    using Kind = BeamFault::Kind;
    const std::string at = std::to_string(f.at);
    switch (f.kind) {
    case Kind::EndsEarly: return Say(Message::ObjectEndsEarly, {at});
    case Kind::NotUtf8: return Say(Message::ObjectNotUtf8, {at});
    case Kind::Nul: return Say(Message::ObjectNul, {at});
    case Kind::NotJson: return Say(Message::ObjectNotJson, {f.detail});
    // The type is passed in both languages so that each text names it in its own words.
    case Kind::NotAnObject: return Say(Message::ObjectNotAnObject, {Said(f.got, ChineseType(f.got))});
    // Key faults read the same for a line as for a file, so both languages come from FaultMessage.
    default: return {FaultMessage(f, Language::English), FaultMessage(f, Language::Chinese)};
    }
}

}  // namespace karvelo
