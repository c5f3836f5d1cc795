#include "book/book_info.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "messages/said.h"

namespace karvelo::book {
namespace {

// The longest text each kind of entry may hold, in characters, so that it
// fits its place on the page: a name in its cell of the signature block, a
// row of the title block, a line of the basis in a few lines of a page.
constexpr std::size_t kNameLimit = 20, kTitleLimit = 200, kBasisLimit = 500;

// The byte offset of the first byte that is not UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2 : (c & 0xF0) == 0xE0 ? 3
                            : (c & 0xF8) == 0xF0 && c <= 0xF4                 ? 4
                                                                              : 0;
        if (n == 0 || i + n > text.size()) return i;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::size_t Characters(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The reason a text of key `key` cannot be printed, or empty: a control
// character (C0, DEL, C1, a direction control, a line separator) or more
// characters than `limit`.
Said TextFault(const std::string& key, const std::string& text, std::size_t limit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        const bool c1 = c == 0xC2 && next >= 0x80 && next <= 0x9F;
        const bool mark = (c == 0xE2 && next == 0x80 && ((third >= 0x8E && third <= 0x8F) || (third >= 0xA8 && third <= 0xAE))) ||
                          (c == 0xE2 && next == 0x81 && third >= 0xA6 && third <= 0xA9) ||
                          (c == 0xD8 && next == 0x9C);
        if (c < 0x20 || c == 0x7F || c1 || mark)
            return Say(Message::InfoControl, {"\"" + key + "\""});
    }
    if (Characters(text) > limit)
        return Say(Message::InfoTooLong, {"\"" + key + "\"", std::to_string(Characters(text)), std::to_string(limit)});
    return {};
}

}  // namespace

bool ParseBookInfo(std::string_view json, BookInfo& info, Said& error) {
    if (const std::size_t bad = FirstInvalidUtf8(json); bad != std::string_view::npos) {
        error = Say(Message::InfoNotUtf8, {std::to_string(bad + 1)});
        return false;
    }
    // Keys given twice are refused, as in the input, rather than the last
    // one silently winning.
    std::vector<std::set<std::string>> open;
    std::string duplicate;
    const nlohmann::json::parser_callback_t keys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        else if (event == Event::object_end && !open.empty()) open.pop_back();
        else if (event == Event::key && !open.empty() && !open.back().insert(value.get<std::string>()).second &&
                 duplicate.empty())
            duplicate = value.get<std::string>();
        return true;
    };
    const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), keys, false);
    if (j.is_discarded() || !j.is_object()) {
        error = Say(Message::InfoNotObject);
        return false;
    }
    if (!duplicate.empty()) {
        error = Say(Message::InfoKeyTwice, {"\"" + duplicate + "\""});
        return false;
    }
    BookInfo read;
    for (const auto& [key, value] : j.items()) {
        std::string* field = key == "project" ? &read.project : key == "number" ? &read.number
                           : key == "firm"    ? &read.firm
                                              : nullptr;
        std::size_t limit = kTitleLimit;
        for (std::size_t i = 0; i < kSignatureKeys.size(); ++i)
            if (key == kSignatureKeys[i]) field = &read.names[i], limit = kNameLimit;
        if (field) {
            if (!value.is_string()) {
                error = Say(Message::InfoNotText, {"\"" + key + "\""});
                return false;
            }
            *field = value.get<std::string>();
            if (error = TextFault(key, *field, limit); !error.english.empty()) return false;
        } else if (key == "basis") {
            if (!value.is_array()) {
                error = Say(Message::InfoBasisNotTexts);
                return false;
            }
            for (const auto& line : value) {
                if (!line.is_string()) {
                    error = Say(Message::InfoBasisNotTexts);
                    return false;
                }
                read.basis.push_back(line.get<std::string>());
                if (error = TextFault("basis", read.basis.back(), kBasisLimit); !error.english.empty()) return false;
            }
        } else {
            error = Say(Message::InfoUnknownKey, {"\"" + key + "\""});
            return false;
        }
    }
    info = std::move(read);
    return true;
}

}  // namespace karvelo::book
