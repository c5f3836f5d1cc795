/*
 * Fills a catalogue message in both languages at once, each pattern with the matching half of
 * every argument. A Said built by Say can therefore be passed as a value to another Say and still
 * give each language its own wording.
 */
#include "messages/said.h"

#include <stdexcept>
#include <vector>

namespace karvelo {

Said operator+(const Said& a, const Said& b) { return {a.english + b.english, a.chinese + b.chinese}; }

Said Say(Message id, std::initializer_list<Said> args) {
    const MessageEntry& entry = EntryOf(id);
    // A mismatch throws instead of leaving a placeholder unfilled. Say(Message::Line, {"7"})
    // throws "message Line takes 2 values, given 1".
    if (args.size() != entry.placeholders)
        throw std::logic_error("message " + std::string(entry.name) + " takes " + std::to_string(entry.placeholders) +
                               " values, given " + std::to_string(args.size()));
    std::vector<std::string> english, chinese;
    for (const Said& arg : args) {
        english.push_back(arg.english);
        chinese.push_back(arg.chinese);
    }
    return {Filled(entry.english, english), Filled(entry.chinese, chinese)};
}

Said JoinedList(const std::vector<Said>& items) {
    Said text;
    // An empty list gives an empty Said and one item is returned as it is. {"a", "b"} gives "a, b"
    // in English and "a、b" in Chinese.
    for (std::size_t i = 0; i < items.size(); ++i) text = i == 0 ? items[i] : text + Say(Message::ListSeparator) + items[i];
    return text;
}

}  // namespace karvelo
