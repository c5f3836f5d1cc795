// Reading the formula texts of the quantity catalogue: their operand names,
// their value for given operands, and their text with each operand replaced
// (by its printed symbol, or by its value for the substituted line).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// The operand names of a formula in order of first appearance (numbers and
// the functions sqrt, min and max are not operands).
std::vector<std::string_view> FormulaOperands(std::string_view formula);

// The formula's value in double arithmetic, evaluated left to right as C++
// evaluates the same expression; NaN when an operation gives a value that is
// not finite (the steps' checked arithmetic stops there); nullopt for a text
// that is not a formula or an operand that `value` does not know.
std::optional<double> EvaluateFormula(std::string_view formula,
                                      const std::function<std::optional<double>(std::string_view)>& value);

// The formula with each operand replaced by `operand(name)`, "*" written "·",
// "-" written "−" and the other operators between blanks: "As / Ate" with
// symbols gives "As / Ate", with values "3437 / 137500".
std::string RenderFormula(std::string_view formula, const std::function<std::string(std::string_view)>& operand);

}  // namespace karvelo
