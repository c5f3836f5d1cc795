/*
 * Finds the row of a material table with a given code by a linear scan of the constant tables.
 */
#include "materials/material_tables.h"

#include <algorithm>

namespace karvelo {
namespace {

template <typename Table>
const typename Table::value_type* Find(const Table& table, std::int32_t code) {
    auto it = std::find_if(table.begin(), table.end(), [code](const auto& row) { return row.code == code; });
    // The result is nullptr when no row has the code; otherwise it points into the static table,
    // at the first row with that code.
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

const ConcreteRow* FindConcrete(std::int32_t code) { return Find(kConcreteTable, code); }
const SteelRow* FindSteel(std::int32_t code) { return Find(kSteelTable, code); }
const FibreRow* FindFibre(std::int32_t code) { return Find(kFibreTable, code); }

}  // namespace karvelo
