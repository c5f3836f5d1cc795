/*
 * Expands the message list of catalogue.h into a constant table, one row per message in list
 * order, so that a message's enumerator value is also its row number. Filled writes a pattern out
 * with its single-digit placeholders {1}…{9} replaced by the given values. PlaceholdersOf lists
 * which placeholder numbers a pattern uses. Both scan with PlaceholderAt, so they agree on what
 * counts as a placeholder.
 */
#include "messages/catalogue.h"

#include <algorithm>
#include <array>

namespace karvelo {
namespace {

// Each X entry becomes {Message::name, "name", values, english, chinese}, with #name spelling out
// the enumerator. The enum expands the same list in the same order, so kCatalogue[i].id has
// underlying value i.
constexpr MessageEntry kCatalogue[] = {
#define KARVELO_MESSAGE_ENTRY(name, values, english, chinese) {Message::name, #name, values, english, chinese},
    KARVELO_MESSAGES(KARVELO_MESSAGE_ENTRY)
#undef KARVELO_MESSAGE_ENTRY
};

// "{n}" at `at` with n a digit 1–9: n, else 0.
int PlaceholderAt(std::string_view pattern, std::size_t at) {
    // The test at + 2 >= size keeps pattern[at + 2] in range. On "{1}" (size 3) at 0 the test is 2
    // >= 3, which is false, so the scan goes on, while "{1" gives 0. "{10}" gives 0 because its
    // third byte is '0', not '}'.
    if (at + 2 >= pattern.size() || pattern[at] != '{' || pattern[at + 2] != '}') return 0;
    const char digit = pattern[at + 1];
    // '0' and anything outside the digits 1–9 give 0, so "{0}" is never a placeholder.
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

// Views a static constexpr array, so the span and the string_views in it stay valid for the whole
// run.
std::span<const MessageEntry> MessageCatalogue() { return kCatalogue; }

// The id's underlying value is its row, so this is a direct index with no search. The id must be
// one of the enumerators, since the index is not checked against the table's size.
const MessageEntry& EntryOf(Message id) { return kCatalogue[static_cast<std::size_t>(id)]; }

// Builds a new string instead of rewriting the pattern, so a value is never rescanned. A value
// that itself holds "{1}" is copied in literally.
std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int n = PlaceholderAt(pattern, i);
        // A number past the values given leaves the text as it is. "{3}" with two values stays
        // "{3}", and its bytes are copied one at a time on this path.
        if (n == 0 || static_cast<std::size_t>(n) > values.size()) {
            text += pattern[i];
            continue;
        }
        text += values[n - 1];
        // Together with the loop's ++i this steps over all three bytes of "{n}".
        i += 2;
    }
    return text;
}

// The linear find keeps each number once however often it appears, and the sort puts them in
// ascending order. "{2}{1}{2}" gives {1, 2}. The result does not depend on any declared count.
std::vector<int> PlaceholdersOf(std::string_view pattern) {
    std::vector<int> used;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (const int n = PlaceholderAt(pattern, i); n != 0 && std::find(used.begin(), used.end(), n) == used.end())
            used.push_back(n);
    std::sort(used.begin(), used.end());
    return used;
}

}  // namespace karvelo
