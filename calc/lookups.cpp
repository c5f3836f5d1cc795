/*
 * Resolves material properties through the MaterialSource rows: the variant column's type selects,
 * at compile time, which table FindRow searches, and a code without a row falls back to a typed
 * number, a fixed value or NaN. GetXib takes the steel table's ξb when the steel type has a row
 * and otherwise computes it, raising named arithmetic errors for zero divisors and non-finite
 * results.
 */
#include "calc/lookups.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "calc/arith.h"
#include "calc/number_text.h"

namespace karvelo {
namespace {

// The row of `code` in the table that `column` belongs to, or nullptr.
template <typename Row>
const Row* FindRow(double Row::*, std::int32_t code) {
    if constexpr (std::is_same_v<Row, ConcreteRow>)
        return FindConcrete(code);
    else if constexpr (std::is_same_v<Row, SteelRow>)
        return FindSteel(code);
    else
        return FindFibre(code);
}

}  // namespace

bool HasTableRow(const MaterialSource& source, std::int32_t code) {
    return std::visit([code](auto column) { return FindRow(column, code) != nullptr; }, source.column);
}

double LookUp(const MaterialSource& source, std::int32_t code, std::string_view typed) {
    bool listed = false;
    const double value = std::visit(
        [code, &listed](auto column) {
            const auto* row = FindRow(column, code);
            listed = row != nullptr;
            // The member pointer is read only when the row exists; the 0.0 is discarded because
            // listed is then false.
            return row ? row->*column : 0.0;
        },
        source.column);
    if (listed) return value;
    switch (source.fallback) {
    case Fallback::Typed: {
        const ParsedNumber n = ParseNumber(typed);
        if (n.overflow) RaiseArith(ErrorKind::Overflow, std::string(source.field));
        return n.value;
    }
    case Fallback::Fixed: return source.fixed;
    case Fallback::Formula: break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double GetXib(std::int32_t SteelType, double fyValue, double EsValue) {
    static constexpr const MaterialSource& kXib = MaterialSourceOf("xib");
    if (HasTableRow(kXib, SteelType)) return LookUp(kXib, SteelType);
    // q = fy / (0.0033 · Es · 10^5), with Es held in 10^5 N/mm².
    const long double fy = fyValue, Es = EsValue;
    // Zero over zero is an invalid operation; a nonzero fy over zero is a division by zero.
    if (Es == 0.0L) RaiseArith(fy == 0.0L ? ErrorKind::InvalidOperation : ErrorKind::DivisionByZero, "ξb");
    // For example, fy 360 and Es 2.0 give q = 360/330/2 ≈ 0.545, so ξb = 0.8/1.545 ≈ 0.518.
    const long double q = fy / 330.0L / Es;
    if (q + 1.0L == 0.0L) RaiseArith(ErrorKind::DivisionByZero, "ξb");
    const long double xib = 0.8L / (q + 1.0L);
    if (!std::isfinite(static_cast<double>(xib))) RaiseArith(ErrorKind::Overflow, "ξb");
    return static_cast<double>(xib);
}

}  // namespace karvelo
