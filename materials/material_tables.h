// Material property tables: design strengths, moduli, sheet thickness and the
// balanced depth ratio ξb by concrete grade, steel type and fibre mass.
//
// Pure data: the rows and the search for a code. The lookups that fall back
// to a typed property text for a code without a row live in calc/lookups.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace karvelo {

// Each row is also an entry of its drop-down list, in the order of the table,
// shown as `shown` (materials/selection_lists.h).
struct ConcreteRow {
    std::int32_t code;       // ConcreteGrade
    std::string_view shown;  // "C" followed by the code
    double ftk, fc, fcm;
    double Ec;  // 10^4 N/mm²
};

struct SteelRow {
    std::int32_t code;  // SteelType / StirrupType
    std::string_view shown;
    double fy, fyk;
    double Es;  // 10^5 N/mm²
    double xib;
};

struct FibreRow {
    std::int32_t code;       // FibreMassIndex
    std::string_view shown;  // the mass in g/m², as the list and the report show it
    double tcf;              // mm
    double Ecf;              // 10^5 N/mm²
};

inline constexpr auto kConcreteTable = std::to_array<ConcreteRow>({
    {10, "C10", 0.9, 5.0, 5.5, 1.75},
    {15, "C15", 1.2, 7.5, 8.5, 2.2},
    {20, "C20", 1.5, 10.0, 11.0, 2.55},
    {25, "C25", 1.75, 12.5, 13.5, 2.8},
    {30, "C30", 2.0, 15.0, 16.5, 3.0},
    {35, "C35", 2.25, 17.5, 19.0, 3.15},
    {40, "C40", 2.45, 19.5, 21.5, 3.25},
    {45, "C45", 2.6, 21.5, 23.5, 3.35},
    {50, "C50", 2.75, 23.5, 26.0, 3.45},
    {55, "C55", 2.85, 25.0, 27.5, 3.55},
    {60, "C60", 2.95, 26.5, 29.0, 3.6},
});

// fyv has the same values as fy for the same entry (keyed by StirrupType).
inline constexpr auto kSteelTable = std::to_array<SteelRow>({
    {1, "Ⅰ级", 210, 235, 2.1, 0.614},
    {2, "Ⅱ级", 310, 335, 2.0, 0.544},
    {3, "新Ⅲ级", 360, 400, 2.0, 0.518},
    {4, "LL550级", 360, 400, 1.9, 0.368},
    {5, "LL550级(成盘供应)", 340, 400, 1.9, 0.373},
    {6, "冷轧扭", 360, 400, 1.9, 0.37},
});

inline constexpr auto kFibreTable = std::to_array<FibreRow>({
    {0, "200", 0.111, 2.1},
    {1, "300", 0.167, 2.1},
    {2, "450", 0.25, 2.1},
    {3, "600", 0.333, 2.1},
});

// Fixed fallbacks for a code without a table row: fcm and fyk, which the
// window has no property field for, and Ecf, whose field (EcfEdit) is shown
// and typed but never read.
inline constexpr double kFcmOther = 5.5;  // the C10 value
inline constexpr double kFykOther = 235;  // the Ⅰ级 value
inline constexpr double kEcfListed = 2.1;  // the modulus every listed fibre has

const ConcreteRow* FindConcrete(std::int32_t code);
const SteelRow* FindSteel(std::int32_t code);
const FibreRow* FindFibre(std::int32_t code);

}  // namespace karvelo
