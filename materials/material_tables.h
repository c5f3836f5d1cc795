// Material property tables: design strengths, moduli, sheet thickness and the
// balanced depth ratio ξb by concrete grade, steel type and fibre mass.
//
// Pure data: the rows and the search for a code. The lookups that fall back
// to a typed property text for a code without a row live in calc/lookups.h.
#pragma once

#include <array>
#include <cstdint>

namespace karvelo {

struct ConcreteRow {
    std::int32_t code;  // ConcreteGrade
    double ftk, fc, fcm;
    double Ec;  // 10^4 N/mm²
};

struct SteelRow {
    std::int32_t code;  // SteelType / StirrupType
    double fy, fyk;
    double Es;  // 10^5 N/mm²
    double xib;
};

struct FibreRow {
    std::int32_t code;  // FibreMassIndex
    double tcf;         // mm
    double Ecf;         // 10^5 N/mm²
};

inline constexpr std::array<ConcreteRow, 11> kConcreteTable{{
    {10, 0.9, 5.0, 5.5, 1.75},
    {15, 1.2, 7.5, 8.5, 2.2},
    {20, 1.5, 10.0, 11.0, 2.55},
    {25, 1.75, 12.5, 13.5, 2.8},
    {30, 2.0, 15.0, 16.5, 3.0},
    {35, 2.25, 17.5, 19.0, 3.15},
    {40, 2.45, 19.5, 21.5, 3.25},
    {45, 2.6, 21.5, 23.5, 3.35},
    {50, 2.75, 23.5, 26.0, 3.45},
    {55, 2.85, 25.0, 27.5, 3.55},
    {60, 2.95, 26.5, 29.0, 3.6},
}};

// fyv has the same values as fy for the same entry (keyed by StirrupType).
inline constexpr std::array<SteelRow, 6> kSteelTable{{
    {1, 210, 235, 2.1, 0.614},  // Ⅰ级
    {2, 310, 335, 2.0, 0.544},  // Ⅱ级
    {3, 360, 400, 2.0, 0.518},  // 新Ⅲ级
    {4, 360, 400, 1.9, 0.368},  // LL550级
    {5, 340, 400, 1.9, 0.373},  // LL550级(成盘供应)
    {6, 360, 400, 1.9, 0.37},   // 冷轧扭
}};

inline constexpr std::array<FibreRow, 4> kFibreTable{{
    {0, 0.111, 2.1},  // 200 g/m²
    {1, 0.167, 2.1},  // 300 g/m²
    {2, 0.25, 2.1},   // 450 g/m²
    {3, 0.333, 2.1},  // 600 g/m²
}};

// Fixed fallbacks where the window has no property field.
inline constexpr double kFcmOther = 5.5;  // the C10 value
inline constexpr double kFykOther = 235;  // the Ⅰ级 value
inline constexpr double kEcfListed = 2.1;

const ConcreteRow* FindConcrete(std::int32_t code);
const SteelRow* FindSteel(std::int32_t code);
const FibreRow* FindFibre(std::int32_t code);

}  // namespace karvelo
