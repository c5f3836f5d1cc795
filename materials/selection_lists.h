// The selection lists of the window: the drop-down lists of concrete grade,
// main-bar and stirrup steel (the same entries) and fibre mass, whose entries
// are the rows of the material tables; the list of layer counts; and the
// radio group of wrap forms with their factors φ.
//
// The position of the selected entry becomes a code of the record
// (`ConcreteGrade`, `SteelType`, `StirrupType`, `FibreMassIndex`), and the
// lookups find a table row by that code:
//  - a listed entry's position gives its row's code;
//  - any other position (the "other" entry after the rows, -1 for no
//    selection or typed text, any position the command line passes) gives
//    factor · position + offset in 32-bit wrap-around arithmetic, or the
//    "other" entry's code where that would be the code of a row.
// So only a listed entry's own position ever yields a table code.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "materials/material_tables.h"

namespace karvelo {

template <typename Row>
struct SelectionList {
    std::span<const Row> rows;
    std::string_view other;  // the last entry: the property fields are typed instead
    std::int32_t factor, offset;

    constexpr std::int32_t OtherPosition() const { return static_cast<std::int32_t>(rows.size()); }
    constexpr std::int32_t EntryCount() const { return OtherPosition() + 1; }
    constexpr bool IsListed(std::int32_t position) const { return position >= 0 && position < OtherPosition(); }
    // The text of the entry at `position` (0 … OtherPosition()).
    constexpr std::string_view Shown(std::int32_t position) const {
        return IsListed(position) ? rows[static_cast<std::size_t>(position)].shown : other;
    }
    // The position of the entry shown as `text`, -1 when there is none.
    constexpr std::int32_t PositionOf(std::string_view text) const {
        for (std::int32_t i = 0; i < EntryCount(); ++i)
            if (Shown(i) == text) return i;
        return -1;
    }
    // The position of the entry shown as `text`, for code that names an entry
    // it knows to be listed ("C30", the "other" entry's text): a text that no
    // entry shows is a mistake, and a build error where evaluated as a constant.
    constexpr std::int32_t Position(std::string_view text) const {
        const std::int32_t position = PositionOf(text);
        if (position < 0) throw std::invalid_argument("no entry of the list is shown so");
        return position;
    }
    constexpr bool IsTableCode(std::int32_t code) const {
        for (const Row& row : rows)
            if (row.code == code) return true;
        return false;
    }
    // factor · position + offset, wrapping like 32-bit integer arithmetic.
    constexpr std::int32_t RuleCode(std::int32_t position) const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(position) * static_cast<std::uint32_t>(factor) +
                                         static_cast<std::uint32_t>(offset));
    }
    // The record's code for the selected position.
    constexpr std::int32_t CodeAt(std::int32_t position) const {
        if (IsListed(position)) return rows[static_cast<std::size_t>(position)].code;
        const std::int32_t code = RuleCode(position);
        return IsTableCode(code) ? RuleCode(OtherPosition()) : code;
    }
};

inline constexpr SelectionList<ConcreteRow> kConcreteList{kConcreteTable, "其它", 5, 10};
// Main bars (`SteelStr`) and stirrups (`SteelvStr`) choose from the same list.
inline constexpr SelectionList<SteelRow> kSteelList{kSteelTable, "其它", 1, 1};
inline constexpr SelectionList<FibreRow> kFibreMassList{kFibreTable, "其他", 1, 0};

// The layer counts offered for `ncfStr`; the calculation reads the box's text,
// so a typed count is taken as well.
inline constexpr std::array<std::string_view, 10> kLayerCountEntries{"1", "2", "3", "4", "5",
                                                                     "6", "7", "8", "9", "10"};

// How the shear strips run round the web, for the figures.
enum class WrapShape {
    Closed,  // round the whole section
    U,       // under the soffit and up both sides to hcf
    Sides,   // on both sides, hcf high
};
// The wrap forms of the shear strips, by radio index, with their factor φ;
// any other index (-1 for none) leaves φ as it was.
struct WrapForm {
    std::string_view shown;
    double phi;
    WrapShape shape;
};
inline constexpr auto kWrapForms = std::to_array<WrapForm>({
    {"封闭粘贴", 1.0, WrapShape::Closed},
    {"U形粘贴", 0.85, WrapShape::U},
    {"侧面粘贴", 0.7, WrapShape::Sides},
});

// The wrap form at a radio index, nullptr for any other index.
constexpr const WrapForm* WrapFormAt(std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(kWrapForms.size())
               ? &kWrapForms[static_cast<std::size_t>(index)]
               : nullptr;
}

// The radio index of the wrap form shown as `shown`; a text that no form
// shows is a mistake, and a build error where evaluated as a constant.
constexpr std::int32_t WrapFormIndex(std::string_view shown) {
    for (std::size_t i = 0; i < kWrapForms.size(); ++i)
        if (kWrapForms[i].shown == shown) return static_cast<std::int32_t>(i);
    throw std::invalid_argument("no wrap form is shown so");
}

// The entries of a list an input chooses from, whatever the type of its
// rows: what the input's catalogue row names (calc/input_catalogue.h), so
// that every reader of an input asks its row which list it is.
struct EntryList {
    std::int32_t count = 0;  // the entries; 0 where the input chooses from no list
    std::int32_t rows = 0;   // entries 0 … rows-1 give a table row; one after them is the "other" entry
    std::string_view (*shown)(std::int32_t position) = nullptr;  // for 0 … count-1
    std::int32_t (*code)(std::int32_t position) = nullptr;       // the record's code; nullptr for the radio group

    constexpr bool Has(std::int32_t position) const { return position >= 0 && position < count; }
    constexpr bool IsListed(std::int32_t position) const { return position >= 0 && position < rows; }
    constexpr std::int32_t OtherPosition() const { return rows; }
    // The text of the entry at `position`, empty where there is none.
    constexpr std::string_view Shown(std::int32_t position) const {
        return Has(position) ? shown(position) : std::string_view();
    }
    // The position of the entry shown as `text`, -1 when there is none.
    constexpr std::int32_t PositionOf(std::string_view text) const {
        for (std::int32_t i = 0; i < count; ++i)
            if (shown(i) == text) return i;
        return -1;
    }
};

// The entries of a selection list of the material tables.
template <const auto& list>
constexpr EntryList EntriesOf() {
    return {list.EntryCount(), list.OtherPosition(), [](std::int32_t p) { return list.Shown(p); },
            [](std::int32_t p) { return list.CodeAt(p); }};
}

inline constexpr EntryList kConcreteEntries = EntriesOf<kConcreteList>();
inline constexpr EntryList kSteelEntries = EntriesOf<kSteelList>();
inline constexpr EntryList kFibreMassEntries = EntriesOf<kFibreMassList>();
// The radio group's wrap forms: every one is listed, none gives a code.
inline constexpr EntryList kWrapFormEntries = {static_cast<std::int32_t>(kWrapForms.size()),
                                               static_cast<std::int32_t>(kWrapForms.size()),
                                               [](std::int32_t p) { return kWrapForms[static_cast<std::size_t>(p)].shown; },
                                               nullptr};

// What is wrong with a list, or an empty text: codes must be unique, texts
// non-empty and distinct, and neither the "other" entry nor no selection may
// give the code of a row.
template <typename Row>
constexpr std::string_view ListFault(const SelectionList<Row>& list) {
    if (list.rows.empty()) return "the list has no rows";
    if (list.other.empty()) return "the other entry has no text";
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        if (list.rows[i].shown.empty()) return "an entry has no text";
        if (list.rows[i].shown == list.other) return "an entry is shown like the other entry";
        for (std::size_t j = 0; j < i; ++j) {
            if (list.rows[j].code == list.rows[i].code) return "two rows have the same code";
            if (list.rows[j].shown == list.rows[i].shown) return "two entries are shown alike";
        }
    }
    if (list.IsTableCode(list.RuleCode(list.OtherPosition()))) return "the other entry's code is a table code";
    if (list.IsTableCode(list.RuleCode(-1))) return "no selection gives a table code";
    return {};
}

// A concrete entry is shown as "C" followed by its code, which the report
// prints ("C30;").
constexpr std::string_view ConcreteFault(const SelectionList<ConcreteRow>& list) {
    for (const ConcreteRow& row : list.rows) {
        std::int32_t code = row.code;
        std::string_view text = row.shown;
        if (code <= 0 || text.size() < 2 || text.front() != 'C') return "a grade is not shown as C and its code";
        for (std::size_t i = text.size(); i-- > 1; code /= 10)
            if (code == 0 || text[i] != '0' + code % 10) return "a grade is not shown as C and its code";
        if (code != 0) return "a grade is not shown as C and its code";
    }
    return ListFault(list);
}

static_assert(ConcreteFault(kConcreteList).empty(), "the concrete list is inconsistent (see ConcreteFault)");
static_assert(ListFault(kSteelList).empty(), "the steel list is inconsistent (see ListFault)");
static_assert(ListFault(kFibreMassList).empty(), "the fibre mass list is inconsistent (see ListFault)");

}  // namespace karvelo
