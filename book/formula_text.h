// A formula of the calculation as the book prints it: over operand names
// ("As / Ate", with + - * / ( ) and sqrt(...)), written once with the printed
// symbols and once with the operand values put in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/calc_run.h"

namespace karvelo::book {

struct FormulaTexts {
    std::string symbolic;     // "As / Ate" with symbols: "As / Ate", "0.65·ftk / (σsi·ρte)"
    std::string substituted;  // "3437 / 137500"
};

// Names not among `operands` (constants, function names) stay as they are;
// each operand is replaced by its symbol, resp. its value (negative values in
// parentheses).
FormulaTexts RenderFormula(std::string_view formula, const std::vector<StepOperand>& operands);

}  // namespace karvelo::book
