// The book's texts for the calculation's recorded comparisons and symbols:
// "x = 156.0 mm ≥ 2as' = 70 mm", "满足", each limit as the trace holds it.
#pragma once

#include <string>
#include <string_view>

#include "book/calc_run.h"
#include "calc/decisions.h"

namespace karvelo::book {

// The symbol of an operand name as printed ("twoAs1" → "2as'"), or the name.
std::string SymbolText(std::string_view name);
// The unit of an operand name, empty for a pure number.
std::string UnitOf(std::string_view name);
// The text followed by the unit of `name`, if it has one.
std::string WithUnit(std::string text, std::string_view name);
// The formula a traced limit was formed by, in symbols ("0.8·ξb·h0"), or its symbol.
std::string LimitSymbol(const BookCalc& c, std::string_view limit);
// The limit's value as compared: "2as' = 70 mm", "0".
std::string LimitValue(const BookCalc& c, const DecisionEntry& e);
// "x = 156.0 mm ≥ 2as' = 70 mm": the comparison as it came out.
std::string Comparison(const BookCalc& c, const DecisionEntry& e);
// The requirement a check states: "x ≤ 0.8·ξb·h0".
std::string Requirement(const BookCalc& c, const DecisionDef& d);
// 满足 / 不满足：… / 注意：…; for an adjustment, what it did.
std::string Verdict(const DecisionEntry& e);

// The value to the book's digits where this calculation formed `name` on its
// path, "本路径未计算" where it did not.
std::string ComputedValue(const BookCalc& c, std::string_view name, double v);

// The kind of an arithmetic error in words: "除数为零", "无效运算", "数值溢出".
const char* ErrorKindText(ErrorKind kind);

}  // namespace karvelo::book
