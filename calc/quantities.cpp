/*
 * Maps each calculation step to its note name and book title through a table indexed by the enum
 * value. Catalogue symbols are looked up by operand name or printed symbol, and the first matching
 * row wins.
 */
#include "calc/quantities.h"

#include <algorithm>

namespace karvelo {
namespace {

// Each step's name in the verification notes and its title in the calculation book.
struct StepDef {
    CalcStep step;
    std::string_view name;
    std::string_view title;
};
constexpr std::array kSteps{
    StepDef{CalcStep::Section, "section parameters", "截面参数"},
    StepDef{CalcStep::InitialStrain, "initial strain", "加固前初始应变与碳纤维应变限值"},
    StepDef{CalcStep::Flexure, "flexural solve", "受弯加固计算"},
    StepDef{CalcStep::Anchorage, "anchorage", "锚固长度"},
    StepDef{CalcStep::Shear, "shear strengthening", "抗剪加固计算"},
    StepDef{CalcStep::Check, "check of the design", "给定方案验算"},
};
// Row i must hold step i and the last row must be Check, which keeps the direct index in
// CalcStepName and CalcStepTitle in range.
static_assert([] {
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        if (static_cast<std::size_t>(kSteps[i].step) != i) return false;
    return kSteps.back().step == CalcStep::Check;
}(), "one row per step, in the order of CalcStep");

}  // namespace

std::string_view CalcStepName(CalcStep step) { return kSteps[static_cast<std::size_t>(step)].name; }
std::string_view CalcStepTitle(CalcStep step) { return kSteps[static_cast<std::size_t>(step)].title; }

const SymbolDef* FindSymbol(std::string_view name) {
    auto it = std::find_if(kSymbols.begin(), kSymbols.end(), [name](const SymbolDef& s) { return s.name == name; });
    return it == kSymbols.end() ? nullptr : &*it;
}

// Printed symbols repeat ("ncf" for ncf and ncfg), so this returns the earlier row, the design
// value.
const SymbolDef* FindSymbolPrinted(std::string_view symbol) {
    auto it = std::find_if(kSymbols.begin(), kSymbols.end(), [symbol](const SymbolDef& s) { return s.symbol == symbol; });
    return it == kSymbols.end() ? nullptr : &*it;
}

// twoAs1 names "x" through errorName, and rhote names "ρte".
std::string_view FormulaDef::ErrorQuantity() const {
    if (!errorName.empty()) return errorName;
    const SymbolDef* s = FindSymbol(name);
    return s ? s->symbol : name;
}

}  // namespace karvelo
