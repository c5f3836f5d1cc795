#include "calc/list_entries.h"

#include <array>

#include "calc/number_text.h"
#include "materials/selection_lists.h"

namespace karvelo {
namespace {

// A list's entries by position, whatever the type of its rows.
struct EntryList {
    std::int32_t count;
    std::string_view (*shown)(std::int32_t position);
};

template <const auto& list>
constexpr EntryList Of() {
    return {list.EntryCount(), [](std::int32_t p) { return list.Shown(p); }};
}

constexpr std::array<EntryList, 3> kLists = {Of<kConcreteList>(), Of<kSteelList>(), Of<kFibreMassList>()};
constexpr EntryList kWrapFormList = {static_cast<std::int32_t>(kWrapForms.size()),
                                     [](std::int32_t p) { return kWrapForms[static_cast<std::size_t>(p)].shown; }};

// The list `input` chooses from: the radio group's, or the one list whose
// entry at the input's start position is its start entry (the catalogue
// names the start entry of each list input, so this needs no table of its own).
const EntryList* ListOf(const InputSpec& input) {
    if (input.kind == InputKind::Radio) return &kWrapFormList;
    if (input.kind != InputKind::Selection) return nullptr;
    const EntryList* found = nullptr;
    for (const EntryList& list : kLists)
        if (input.startPosition < list.count && list.shown(input.startPosition) == input.start) {
            if (found) return nullptr;  // not one list: no entry by text
            found = &list;
        }
    return found;
}

}  // namespace

std::string EntryKey(std::string_view typed) {
    const std::string folded = FoldWidth(typed);
    const auto first = folded.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return folded.substr(first, folded.find_last_not_of(' ') - first + 1);
}

std::optional<std::int32_t> EntryPosition(const InputSpec& input, std::string_view text) {
    const EntryList* list = ListOf(input);
    if (list == nullptr) return std::nullopt;
    const std::string key = EntryKey(text);
    for (std::int32_t p = 0; p < list->count; ++p)
        if (list->shown(p) == key) return p;
    return std::nullopt;
}

std::string_view EntryText(const InputSpec& input, std::int32_t position) {
    const EntryList* list = ListOf(input);
    return list && position >= 0 && position < list->count ? list->shown(position) : std::string_view();
}

std::int32_t EntryCount(const InputSpec& input) {
    const EntryList* list = ListOf(input);
    return list ? list->count : 0;
}

std::string EntryTexts(const InputSpec& input) {
    std::string texts;
    if (const EntryList* list = ListOf(input))
        for (std::int32_t p = 0; p < list->count; ++p) texts += (p ? ", " : "") + std::string(list->shown(p));
    return texts;
}

}  // namespace karvelo
