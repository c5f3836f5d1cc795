#include "calc/quantities.h"

#include <algorithm>

namespace karvelo {
namespace {

// Moduli are held scaled (Ec in 10^4 N/mm², Es and Ecf in 10^5 N/mm²);
// moments in kN·m except the internal ones in N·mm.
constexpr std::array kSymbols{
    // The section and the actions.
    SymbolDef{"b", "b", "mm"},
    SymbolDef{"h", "h", "mm"},
    SymbolDef{"bf", "bf", "mm"},
    SymbolDef{"hf", "hf", "mm"},
    SymbolDef{"bf1", "bf'", "mm"},
    SymbolDef{"hf1", "hf'", "mm"},
    SymbolDef{"hcf", "hcf", "mm"},
    SymbolDef{"M", "M", "kN·m"},
    SymbolDef{"Mi", "Mi", "kN·m"},
    SymbolDef{"Ms", "Ms", "kN·m"},
    SymbolDef{"V", "V", "kN"},
    // Materials.
    SymbolDef{"ftk", "ftk", "N/mm²"},
    SymbolDef{"fc", "fc", "N/mm²"},
    SymbolDef{"fcm", "fcm", "N/mm²"},
    SymbolDef{"Ec", "Ec", "10⁴ N/mm²"},
    SymbolDef{"fy", "fy", "N/mm²"},
    SymbolDef{"fyk", "fyk", "N/mm²"},
    SymbolDef{"fy1", "fy'", "N/mm²"},
    SymbolDef{"Es", "Es", "10⁵ N/mm²"},
    SymbolDef{"fyv", "fyv", "N/mm²"},
    SymbolDef{"As", "As", "mm²"},
    SymbolDef{"As1", "As'", "mm²"},
    SymbolDef{"Asv", "Asv", "mm²/m"},
    SymbolDef{"as", "as", "mm"},
    SymbolDef{"as1", "as'", "mm"},
    SymbolDef{"tcf", "tcf", "mm"},
    SymbolDef{"fcf", "fcf", "N/mm²"},
    SymbolDef{"Ecf", "Ecf", "10⁵ N/mm²"},
    SymbolDef{"ncf", "ncf", ""},
    SymbolDef{"xib", "ξb", ""},
    SymbolDef{"phi", "φ", ""},
    SymbolDef{"lambda", "λ", ""},
    // Section parameters and initial strains.
    SymbolDef{"h0", "h0", "mm"},
    SymbolDef{"Ate", "Ate", "mm²"},
    SymbolDef{"gammaf1", "γf'", ""},
    SymbolDef{"rhote", "ρte", ""},
    SymbolDef{"rho", "ρ", ""},
    SymbolDef{"eta", "η", ""},
    SymbolDef{"alphaE", "αE", ""},
    SymbolDef{"sigmasi", "σsi", "N/mm²"},
    SymbolDef{"psi", "ψ", ""},
    SymbolDef{"zeta", "ζ", ""},
    SymbolDef{"esi", "εsi", ""},
    SymbolDef{"eci", "εci", ""},
    SymbolDef{"ei", "εi", ""},
    SymbolDef{"Km", "Km", ""},
    SymbolDef{"ecu", "εcu", ""},
    SymbolDef{"ecfu", "εcfu", ""},
    SymbolDef{"ecfAllow", "[εcf]", ""},
    SymbolDef{"xicfb", "ξcfb", ""},
    // Flexural solve.
    SymbolDef{"Mcf", "Mcf", "N·mm"},
    SymbolDef{"D", "D", "mm²"},
    SymbolDef{"x", "x", "mm"},
    SymbolDef{"xLimit", "xLimit", "mm"},
    SymbolDef{"twoAs1", "2as'", "mm"},
    SymbolDef{"xicfbH", "ξcfb·h", "mm"},
    SymbolDef{"ecf", "εcf", ""},
    SymbolDef{"Acf", "Acf", "mm²"},
    SymbolDef{"sigmacf", "σcf", "N/mm²"},
    SymbolDef{"AcfSteel", "AcfSteel", "mm²"},
    SymbolDef{"bcf", "bcf", "mm"},
    SymbolDef{"x0", "x0", "mm"},
    SymbolDef{"x0Limit", "ξb·h0", "mm"},
    SymbolDef{"Mu0", "Mu0", "N·mm"},
    SymbolDef{"Mu0Max", kMu0MaxSymbol.view(), "kN·m"},
    // Anchorage and shear.
    SymbolDef{"taucf", "τcf", "N/mm²"},
    SymbolDef{"Ld", "Ld", "mm"},
    SymbolDef{"ecfv", "εcfv", ""},
    SymbolDef{"Vbcf1", "Vbcf(1)", "kN"},
    SymbolDef{"Vbrc", "Vbrc", "kN"},
    SymbolDef{"Wscf", "Wscf", ""},
    SymbolDef{"Vbcf", "Vbcf", "kN"},
    // The check of a given design.
    SymbolDef{"ncfg", "ncf", ""},
    SymbolDef{"bcfg", "bcf", "mm"},
    SymbolDef{"nv", "nv", ""},
    SymbolDef{"wv", "wv", "mm"},
    SymbolDef{"sv", "sv", "mm"},
    SymbolDef{"phig", "φ", ""},
    SymbolDef{"Acfg", "Acf", "mm²"},
    SymbolDef{"Kmg", "Km", ""},
    SymbolDef{"ecfAllowg", "[εcf]", ""},
    SymbolDef{"xicfbg", "ξcfb", ""},
    SymbolDef{"xicfbHg", "ξcfb·h", "mm"},
    SymbolDef{"Tg", "T", "N"},
    SymbolDef{"xg", "x", "mm"},
    SymbolDef{"ecfg", "εcf", ""},
    SymbolDef{"Dg", "D", "mm²"},
    SymbolDef{"Mug", "Mu", "kN·m"},
    SymbolDef{"sigmacfg", "σcf", "N/mm²"},
    SymbolDef{"MRatio", "M/Mu", ""},
    SymbolDef{"xLimitg", "xLimit", "mm"},
    SymbolDef{"AcfSteelg", "AcfSteel", "mm²"},
    SymbolDef{"Ldg", "Ld", "mm"},
    SymbolDef{"Vbcf1g", "Vbcf(1)", "kN"},
    SymbolDef{"Wscfg", "Wscf", ""},
    SymbolDef{"Vbcfg", "Vbcf", "kN"},
    SymbolDef{"VRatio", "V/(Vbrc+Vbcf)", ""},
    // Grade codes.
    SymbolDef{"ConcreteGrade", "ConcreteGrade", ""},
    SymbolDef{"SteelType", "SteelType", ""},
    SymbolDef{"StirrupType", "StirrupType", ""},
    SymbolDef{"FibreMassIndex", "FibreMassIndex", ""},
};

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

const SymbolDef* FindSymbolPrinted(std::string_view symbol) {
    auto it = std::find_if(kSymbols.begin(), kSymbols.end(), [symbol](const SymbolDef& s) { return s.symbol == symbol; });
    return it == kSymbols.end() ? nullptr : &*it;
}

std::string_view FormulaDef::ErrorQuantity() const {
    if (!errorName.empty()) return errorName;
    const SymbolDef* s = FindSymbol(name);
    return s ? s->symbol : name;
}

}  // namespace karvelo
