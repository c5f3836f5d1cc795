// Material property tables: design strengths, moduli, sheet thickness and the
// balanced depth ratio ξb by concrete grade, steel type and fibre mass.
//
// Each list of the window ends in an "other" entry; for it, for no selection
// and for any code outside a table, a lookup takes the number typed into the
// matching property field instead (or a fixed value where there is no field).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace karvelo {

struct TBaseRec;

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

// The lookups. Each reads its code from the record; `fallback` is the text of
// the matching property field, read by the number rule when the code has no
// table row. A fallback beyond the range of a double raises the overflow error.
double GetFtk(const TBaseRec& Base, std::string_view ftkstr);
double GetFc(const TBaseRec& Base, std::string_view fcstr);
double GetFcm(const TBaseRec& Base);
double GetEc(const TBaseRec& Base, std::string_view EcStr);
double GetFy(const TBaseRec& Base, std::string_view fystr);
double GetFyk(const TBaseRec& Base);
double GetEs(const TBaseRec& Base, std::string_view EsStr);
double GetFyv(const TBaseRec& Base, std::string_view fyvStr);
double GetTcf(const TBaseRec& Base, std::string_view tcfEdit);
double GetEcf();
// ξb from the table, or for any other steel code 0.8 / (fy/330/Es + 1) on the
// record's fy and Es, evaluated in extended precision where available.
double GetXib(const TBaseRec& Base);

}  // namespace karvelo
