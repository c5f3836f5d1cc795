// A number text of the input that the number rule does not read whole
// ("1,200" is read as 1, "５１５ｍ" as 515): the calculation goes on with the
// value read, as the window's would, and the run says so on standard error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/input_catalogue.h"
#include "messages/said.h"

namespace karvelo::cli {

enum class NumberText { None, Real, Integer };

// What kind of number text `field` holds, if any.
NumberText NumberTextOf(const InputSpec& field);

// Digits with at most one point, a sign in front: read whole, surely. The
// common case, decided without reading the number (a CSV row holds dozens).
inline bool PlainlyWhole(std::string_view text, bool integer) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point && !integer) point = true;
        else return false;
    }
    return digit;
}

// The value read from `text`, as a text, when it was not read whole as a
// number of kind `kind`; nullopt otherwise.
std::optional<std::string> ValueReadInPart(NumberText kind, const std::string& text);

// "warning: <what> "1,200" is read as 1", `what` naming the key or column.
Said NumberWarning(const Said& what, const std::string& text, const std::string& valueRead);

}  // namespace karvelo::cli
