// Material properties of a calculation: the table row for a code, or, for
// the "other" entry, for no selection and for any code outside a table, what
// the property's row of calc/material_sources.h says stands in.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/material_sources.h"

namespace karvelo {

// The property `source` for the code `code`: its table row's value, or for a
// code without a row the number read from `typed` (Fallback::Typed), the
// fixed value (Fallback::Fixed) or NaN (Fallback::Formula: the caller's
// formula). A typed text beyond the range of a double raises the overflow
// error, named after the property.
double LookUp(const MaterialSource& source, std::int32_t code, std::string_view typed = {});

// Whether `code` has a row in the table of `source`'s column.
bool HasTableRow(const MaterialSource& source, std::int32_t code);

// ξb of the steel `SteelType` from the table, or for any other code
// 0.8 / (fy/330/Es + 1) on the record's fy and Es, evaluated in extended
// precision where available.
double GetXib(std::int32_t SteelType, double fy, double Es);

}  // namespace karvelo
