// The derived quantities of a calculation: each symbol as printed with its
// unit, and each formula that stores a value, as an expression over named
// operands.
//
// The calculation steps evaluate their formulas in C++ (calc/section_params.cpp,
// calc/flexure.cpp, calc/shear.cpp); this catalogue names and describes them.
// A formula's text uses the operand names of the record (TBaseRec's field
// names) and of the running values (h0, Ate, x, …), numbers, + − * /,
// parentheses and the functions sqrt, min and max. A test evaluates every
// traced formula from its text and compares it with the value the
// calculation stored, so that the text cannot drift from the code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/capacity_limit.h"

namespace karvelo {

// The steps of a calculation in the order they run.
enum class CalcStep : std::uint8_t { Section, InitialStrain, Flexure, Anchorage, Shear, Check };

// "section parameters", "initial strain", …: as the verification notes name the step.
std::string_view CalcStepName(CalcStep step);
// "截面参数", "加固前初始应变与碳纤维应变限值", …: the step's title in the calculation book.
std::string_view CalcStepTitle(CalcStep step);

// A named value of the calculation: a record field, a running value of a
// step, or a limit that a step compares against.
struct SymbolDef {
    std::string_view name;    // operand name: "rhote", "h0", "twoAs1"
    std::string_view symbol;  // as printed and in error messages: "ρte", "h0", "2as'"
    std::string_view unit;    // "mm", "N/mm²", "" for a pure number
};

// Every symbol of the calculation; an operand of a formula below needs its
// row here. Moduli are held scaled (Ec in 10^4 N/mm², Es and Ecf in
// 10^5 N/mm²); moments in kN·m except the internal ones in N·mm.
inline constexpr std::array kSymbols{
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

// nullptr for a name that is no symbol of the calculation.
const SymbolDef* FindSymbol(std::string_view name);
// The symbol printed as `symbol` ("ρte"), or nullptr.
const SymbolDef* FindSymbolPrinted(std::string_view symbol);

// One formula of the calculation.
struct FormulaDef {
    std::string_view id;       // unique: "Acf.case1"
    std::string_view name;     // the symbol it computes: "Acf"
    std::string_view formula;  // "(M * 1e6 - fy * As * (h0 - as1)) / (1e5 * Ecf * ecf * (h - as1))"
    CalcStep step;
    // The quantity that an error of this formula names, where it is not the
    // symbol computed (a limit's error names the value compared with it).
    std::string_view errorName = {};

    // What an arithmetic error in this formula names: "ρte", "x", …
    std::string_view ErrorQuantity() const;
};

// Every formula, in the order the calculation can meet them. Named here so
// that the steps read `Store(B.rhote, formula::rhote, As / Ate)`.
namespace formula {
// Section parameters.
inline constexpr FormulaDef bf{"bf", "bf", "max(bf, b)", CalcStep::Section};
inline constexpr FormulaDef bf1{"bf1", "bf1", "max(bf1, b)", CalcStep::Section};
inline constexpr FormulaDef h0{"h0", "h0", "h - as", CalcStep::Section};
inline constexpr FormulaDef gammaf1{"gammaf1", "gammaf1", "(bf1 - b) * hf1 / (b * h0)", CalcStep::Section};
inline constexpr FormulaDef Ate{"Ate", "Ate", "0.5 * b * h + (bf - b) * hf", CalcStep::Section};
inline constexpr FormulaDef rhote{"rhote", "rhote", "As / Ate", CalcStep::Section};
inline constexpr FormulaDef rho{"rho", "rho", "As / (b * h0)", CalcStep::Section};
inline constexpr FormulaDef eta{"eta", "eta", "0.87", CalcStep::Section};
// The moduli in N/mm², given their scaled units.
inline constexpr FormulaDef alphaE{"alphaE", "alphaE", "10 * Es / Ec", CalcStep::Section};
// Initial strains left by the initial moment Mi.
inline constexpr FormulaDef sigmasi{"sigmasi", "sigmasi", "1e6 * Mi / (As * eta * h0)", CalcStep::InitialStrain};
inline constexpr FormulaDef psi{"psi", "psi", "1.1 - 0.65 * ftk / (sigmasi * rhote)", CalcStep::InitialStrain};
// Without an initial moment σsi = 0: no initial strain, ψ taken as 0.2.
inline constexpr FormulaDef psiUnloaded{"psi.unloaded", "psi", "0.2", CalcStep::InitialStrain};
// ψ bounded to 0.2…1.0 where the option asks for it.
inline constexpr FormulaDef psiMin{"psi.min", "psi", "0.2", CalcStep::InitialStrain};
inline constexpr FormulaDef psiMax{"psi.max", "psi", "1.0", CalcStep::InitialStrain};
inline constexpr FormulaDef zeta{"zeta", "zeta",
                                 "(1 + 3.5 * gammaf1) * alphaE * rho / (0.2 * (1 + 3.5 * gammaf1) + 6 * alphaE * rho)",
                                 CalcStep::InitialStrain};
// ψ·Mi·10^6 / (η·Es·10^5·As·h0)
inline constexpr FormulaDef esi{"esi", "esi", "10 * psi * Mi / (eta * Es * As * h0)", CalcStep::InitialStrain};
// Mi·10^6 / (ζ·Ec·10^4·b·h0²)
inline constexpr FormulaDef eci{"eci", "eci", "100 * Mi / (zeta * Ec * b * h0 * h0)", CalcStep::InitialStrain};
// The line through −εci at the compression face and εsi at the depth h0,
// read at the tension face.
inline constexpr FormulaDef ei{"ei", "ei", "(eci + esi) * h / h0 - eci", CalcStep::InitialStrain};
inline constexpr FormulaDef esiNone{"esi.none", "esi", "0", CalcStep::InitialStrain};
inline constexpr FormulaDef eciNone{"eci.none", "eci", "0", CalcStep::InitialStrain};
inline constexpr FormulaDef eiNone{"ei.none", "ei", "0", CalcStep::InitialStrain};
// Fibre strain limits.
inline constexpr FormulaDef Km{"Km", "Km", "1 - ncf * 1e5 * Ecf * tcf / 420000", CalcStep::InitialStrain};
inline constexpr FormulaDef ecu{"ecu", "ecu", "0.0033", CalcStep::InitialStrain};
inline constexpr FormulaDef fcf{"fcf", "fcf", "3000", CalcStep::InitialStrain};
// fcf / (Ecf·10^5)
inline constexpr FormulaDef ecfu{"ecfu", "ecfu", "0.00001 * fcf / Ecf", CalcStep::InitialStrain};
inline constexpr FormulaDef ecfAllow{"ecfAllow", "ecfAllow", "min(Km * ecfu, 2 * ecfu / 3, 0.01)",
                                     CalcStep::InitialStrain};
inline constexpr FormulaDef xicfb{"xicfb", "xicfb", "0.8 * ecu / (ecu + ecfAllow + ei)", CalcStep::InitialStrain};
inline constexpr FormulaDef As1{"As1", "As1", "0", CalcStep::InitialStrain};
inline constexpr FormulaDef fy1{"fy1", "fy1", "fy", CalcStep::InitialStrain};
inline constexpr FormulaDef as1{"as1", "as1", "as", CalcStep::InitialStrain};
// ξb of a steel type outside the table; q = fy / (0.0033 · Es · 10^5).
inline constexpr FormulaDef xib{"xib", "xib", "0.8 / (fy / 330 / Es + 1)", CalcStep::InitialStrain};

// Flexural solve.
inline constexpr FormulaDef Mcf{"Mcf", "Mcf", "M * 1e6 - fy1 * As1 * (h - as1) + fy * As * as", CalcStep::Flexure};
inline constexpr FormulaDef D{"D", "D", "h * h - 2 * Mcf / fc / b", CalcStep::Flexure};
// The smaller root of fc·b·x·(h − x/2) = Mcf.
inline constexpr FormulaDef x{"x", "x", "h - sqrt(D)", CalcStep::Flexure};
inline constexpr FormulaDef xLimit08{"xLimit.0.8", "xLimit", "0.8 * xib * h0", CalcStep::Flexure};
inline constexpr FormulaDef xLimit{"xLimit", "xLimit", "xib * h0", CalcStep::Flexure};
inline constexpr FormulaDef twoAs1{"twoAs1", "twoAs1", "2 * as1", CalcStep::Flexure, "x"};
inline constexpr FormulaDef xicfbH{"xicfbH", "xicfbH", "xicfb * h", CalcStep::Flexure, "x"};
// Case 1, x < 2as': moments about the compression bars.
inline constexpr FormulaDef ecfCase12{"ecf.allow", "ecf", "ecfAllow", CalcStep::Flexure};
inline constexpr FormulaDef AcfCase1{"Acf.case1", "Acf", "(M * 1e6 - fy * As * (h0 - as1)) / (1e5 * Ecf * ecf * (h - as1))",
                                     CalcStep::Flexure};
// Case 2, x < ξcfb·h: the fibre reaches its allowable strain first; depth
// taken as ξcfb·h, moments about the centre of the compression block.
inline constexpr FormulaDef AcfCase2{"Acf.case2", "Acf",
                                     "(M * 1e6 - fy * As * (h0 - 0.5 * xicfb * h)) / (1e5 * Ecf * ecf * h * (1 - 0.5 * xicfb))",
                                     CalcStep::Flexure};
// Case 3: the concrete reaches its ultimate strain first: strain
// compatibility less the initial strain, then equilibrium of forces.
inline constexpr FormulaDef ecfCase3{"ecf.case3", "ecf", "0.8 * ecu * h / x - ecu - ei", CalcStep::Flexure};
inline constexpr FormulaDef AcfCase3{"Acf.case3", "Acf", "(fc * b * x - fy * As + fy1 * As1) / (1e5 * Ecf * ecf)",
                                     CalcStep::Flexure};
inline constexpr FormulaDef AcfNone{"Acf.none", "Acf", "0", CalcStep::Flexure};
inline constexpr FormulaDef AcfInsufficient{"Acf.insufficient", "Acf", "-1", CalcStep::Flexure};
inline constexpr FormulaDef sigmacf{"sigmacf", "sigmacf", "ecf * 1e5 * Ecf", CalcStep::Flexure};
// Bar area that keeps the bar stress at fyk under Ms, and the shortfall as
// fibre area by the ratio of the moduli and the depths.
inline constexpr FormulaDef AcfSteel{"AcfSteel", "AcfSteel", "(Ms * 1e6 / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h)",
                                     CalcStep::Flexure};
inline constexpr FormulaDef AcfRaised{"Acf.steel", "Acf", "AcfSteel", CalcStep::Flexure};
inline constexpr FormulaDef bcf{"bcf", "bcf", "Acf / (ncf * tcf)", CalcStep::Flexure};
// Capacity of the unstrengthened section, which the strengthening may raise
// by the capacity limit at most (calc/capacity_limit.h): Mu0 in N·mm, its limit in kN·m.
inline constexpr FormulaDef x0{"x0", "x0", "(fy * As - fy1 * As1) / (fcm * b)", CalcStep::Flexure};
inline constexpr FormulaDef x0TwoAs1{"twoAs1.x0", "twoAs1", "2 * as1", CalcStep::Flexure, "x0"};
inline constexpr FormulaDef x0Raised{"x0.raised", "x0", "twoAs1", CalcStep::Flexure};
inline constexpr FormulaDef x0Limit{"x0Limit", "x0Limit", "xib * h0", CalcStep::Flexure, "x0"};
inline constexpr FormulaDef Mu0{"Mu0", "Mu0", "fcm * b * x0 * (h0 - 0.5 * x0) + fy1 * As1 * (h0 - as1)",
                                CalcStep::Flexure};
inline constexpr ComposedText kMu0RaisedFormula = Compose({kMu0FactorText.view(), "e-6 * Mu0"});
inline constexpr FormulaDef Mu0Raised{"Mu0Max", "Mu0Max", kMu0RaisedFormula.view(), CalcStep::Flexure, "Mu0"};

// Anchorage: the fibre stress times the sheet thickness ncf·tcf, over the
// bond stress.
inline constexpr FormulaDef taucf{"taucf", "taucf", "0.5", CalcStep::Anchorage};
inline constexpr FormulaDef Ld{"Ld", "Ld", "1e5 * Ecf * ecf * Acf / (taucf * bcf)", CalcStep::Anchorage};
inline constexpr FormulaDef LdNone{"Ld.none", "Ld", "0", CalcStep::Anchorage};

// Shear strengthening.
inline constexpr FormulaDef lambda{"lambda", "lambda", "max(min(lambda, 3), 1.5)", CalcStep::Shear};
inline constexpr FormulaDef ecfv{"ecfv", "ecfv", "(0.24 * lambda + 0.4) * ecfu / 3", CalcStep::Shear};
// Strips over the whole length (ratio 1) on both faces of the web; kN.
inline constexpr FormulaDef Vbcf1{"Vbcf1", "Vbcf1", "0.001 * phi * 2 * ncf * tcf * ecfv * 1e5 * Ecf * hcf",
                                  CalcStep::Shear, "Vbcf"};
// Concrete and stirrups; Asv per metre, so 1.5 · 0.001 = 0.0015.
inline constexpr FormulaDef Vbrc{"Vbrc", "Vbrc", "(0.07 * fc * b * h0 + 0.0015 * fyv * Asv * h0) * 0.001",
                                 CalcStep::Shear};
inline constexpr FormulaDef Wscf{"Wscf", "Wscf", "(V - Vbrc) / Vbcf1", CalcStep::Shear};
inline constexpr FormulaDef WscfNone{"Wscf.none", "Wscf", "0", CalcStep::Shear};
inline constexpr FormulaDef Vbcf{"Vbcf", "Vbcf", "Vbcf1 * Wscf", CalcStep::Shear};

// The check of a given design: a sheet of ncfg layers and width bcfg, strips
// of nv layers, width wv and spacing sv, wrapped with φg. What the
// strengthened section carries, by the rules of the design: the sheet's own
// strain limits, then the case by the depth x of the moment carried.
inline constexpr FormulaDef ncfg{"ncfg", "ncfg", "ncfg", CalcStep::Check};
inline constexpr FormulaDef bcfg{"bcfg", "bcfg", "bcfg", CalcStep::Check};
inline constexpr FormulaDef nv{"nv", "nv", "nv", CalcStep::Check};
inline constexpr FormulaDef wv{"wv", "wv", "wv", CalcStep::Check};
inline constexpr FormulaDef sv{"sv", "sv", "sv", CalcStep::Check};
inline constexpr FormulaDef phig{"phig", "phig", "phig", CalcStep::Check};
inline constexpr FormulaDef Acfg{"Acfg", "Acfg", "ncfg * tcf * bcfg", CalcStep::Check};
inline constexpr FormulaDef Kmg{"Kmg", "Kmg", "1 - ncfg * 1e5 * Ecf * tcf / 420000", CalcStep::Check};
inline constexpr FormulaDef ecfAllowg{"ecfAllowg", "ecfAllowg", "min(Kmg * ecfu, 2 * ecfu / 3, 0.01)", CalcStep::Check};
inline constexpr FormulaDef xicfbg{"xicfbg", "xicfbg", "0.8 * ecu / (ecu + ecfAllowg + ei)", CalcStep::Check};
inline constexpr FormulaDef twoAs1g{"twoAs1.check", "twoAs1", "2 * as1", CalcStep::Check, "xg"};
inline constexpr FormulaDef xicfbHg{"xicfbHg", "xicfbHg", "xicfbg * h", CalcStep::Check, "xg"};
// Case 3: the concrete reaches εcu; the depth from the equilibrium of forces
// fc·b·x = fy·As − fy'·As' + Ecf·Acf·(0.8·εcu·h/x − εcu − εi), the positive root.
inline constexpr FormulaDef Tg{"Tg", "Tg", "fy * As - fy1 * As1 - 1e5 * Ecf * Acfg * (ecu + ei)", CalcStep::Check};
inline constexpr FormulaDef xgCase3{"xg.case3", "xg",
                                    "(Tg + sqrt(Tg * Tg + 3.2 * fc * b * 1e5 * Ecf * Acfg * ecu * h)) / (2 * fc * b)",
                                    CalcStep::Check};
inline constexpr FormulaDef ecfgCase3{"ecfg.case3", "ecfg", "0.8 * ecu * h / xg - ecu - ei", CalcStep::Check};
// Case 2: the sheet at [εcf], moments about the centre of a block of depth ξcfb·h.
inline constexpr FormulaDef MugCase2{"Mug.case2", "Mug",
                                     "(1e5 * Ecf * ecfAllowg * Acfg * h * (1 - 0.5 * xicfbg) + fy * As * (h0 - 0.5 * xicfbg * h)) / 1e6",
                                     CalcStep::Check};
// Case 1: the sheet at [εcf], moments about the compression bars.
inline constexpr FormulaDef MugCase1{"Mug.case1", "Mug",
                                     "(1e5 * Ecf * ecfAllowg * Acfg * (h - as1) + fy * As * (h0 - as1)) / 1e6",
                                     CalcStep::Check};
// The depth at which the compression zone carries Mug about the sheet, as the
// design finds x from M; the discriminant first.
inline constexpr FormulaDef Dg{"Dg", "Dg", "h * h - 2 * (Mug * 1e6 + fy * As * as - fy1 * As1 * (h - as1)) / fc / b",
                               CalcStep::Check};
inline constexpr FormulaDef xgOfMu{"xg.ofMu", "xg", "h - sqrt(Dg)", CalcStep::Check};
// A sheet between two cases carries the moment of the boundary depth.
inline constexpr FormulaDef xgAtXicfbH{"xg.atXicfbH", "xg", "xicfbHg", CalcStep::Check};
inline constexpr FormulaDef xgAtTwoAs1{"xg.atTwoAs1", "xg", "twoAs1", CalcStep::Check};
inline constexpr FormulaDef ecfgAllow{"ecfg.allow", "ecfg", "ecfAllowg", CalcStep::Check};
// The moment the compression zone of depth xg carries, about the sheet, as M.
inline constexpr FormulaDef MugOfX{"Mug.ofX", "Mug", "(fc * b * xg * (h - 0.5 * xg) - fy * As * as + fy1 * As1 * (h - as1)) / 1e6",
                                   CalcStep::Check};
inline constexpr FormulaDef sigmacfg{"sigmacfg", "sigmacfg", "ecfg * 1e5 * Ecf", CalcStep::Check};
inline constexpr FormulaDef MRatio{"MRatio", "MRatio", "M / Mug", CalcStep::Check};
inline constexpr FormulaDef xLimitg08{"xLimitg.0.8", "xLimitg", "0.8 * xib * h0", CalcStep::Check};
inline constexpr FormulaDef xLimitg{"xLimitg", "xLimitg", "xib * h0", CalcStep::Check};
inline constexpr FormulaDef AcfSteelg{"AcfSteelg", "AcfSteelg", "(Ms * 1e6 / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h)",
                                      CalcStep::Check};
// The anchorage of that sheet: its stress times its thickness over the bond stress.
inline constexpr FormulaDef Ldg{"Ldg", "Ldg", "sigmacfg * ncfg * tcf / taucf", CalcStep::Check};
// The strips: their shear at a ratio of 1 for their own layers, the ratio
// given, the shear they carry and the demand over the capacity.
inline constexpr FormulaDef Vbcf1g{"Vbcf1g", "Vbcf1g", "0.001 * phig * 2 * nv * tcf * ecfv * 1e5 * Ecf * hcf", CalcStep::Check};
inline constexpr FormulaDef Wscfg{"Wscfg", "Wscfg", "wv / sv", CalcStep::Check};
inline constexpr FormulaDef Vbcfg{"Vbcfg", "Vbcfg", "Vbcf1g * Wscfg", CalcStep::Check};
inline constexpr FormulaDef VRatio{"VRatio", "VRatio", "V / (Vbrc + Vbcfg)", CalcStep::Check};
inline constexpr FormulaDef VRatioNoStrips{"VRatio.none", "VRatio", "V / Vbrc", CalcStep::Check};
}  // namespace formula

// Every formula above.
inline constexpr std::array kFormulas{
    &formula::bf,
    &formula::bf1,
    &formula::h0,
    &formula::gammaf1,
    &formula::Ate,
    &formula::rhote,
    &formula::rho,
    &formula::eta,
    &formula::alphaE,
    &formula::sigmasi,
    &formula::psi,
    &formula::psiUnloaded,
    &formula::psiMin,
    &formula::psiMax,
    &formula::zeta,
    &formula::esi,
    &formula::eci,
    &formula::ei,
    &formula::esiNone,
    &formula::eciNone,
    &formula::eiNone,
    &formula::Km,
    &formula::ecu,
    &formula::fcf,
    &formula::ecfu,
    &formula::ecfAllow,
    &formula::xicfb,
    &formula::As1,
    &formula::fy1,
    &formula::as1,
    &formula::xib,
    &formula::Mcf,
    &formula::D,
    &formula::x,
    &formula::xLimit08,
    &formula::xLimit,
    &formula::twoAs1,
    &formula::xicfbH,
    &formula::ecfCase12,
    &formula::AcfCase1,
    &formula::AcfCase2,
    &formula::ecfCase3,
    &formula::AcfCase3,
    &formula::AcfNone,
    &formula::AcfInsufficient,
    &formula::sigmacf,
    &formula::AcfSteel,
    &formula::AcfRaised,
    &formula::bcf,
    &formula::x0,
    &formula::x0TwoAs1,
    &formula::x0Raised,
    &formula::x0Limit,
    &formula::Mu0,
    &formula::Mu0Raised,
    &formula::taucf,
    &formula::Ld,
    &formula::LdNone,
    &formula::lambda,
    &formula::ecfv,
    &formula::Vbcf1,
    &formula::Vbrc,
    &formula::Wscf,
    &formula::WscfNone,
    &formula::Vbcf,
    &formula::ncfg,
    &formula::bcfg,
    &formula::nv,
    &formula::wv,
    &formula::sv,
    &formula::phig,
    &formula::Acfg,
    &formula::Kmg,
    &formula::ecfAllowg,
    &formula::xicfbg,
    &formula::twoAs1g,
    &formula::xicfbHg,
    &formula::Tg,
    &formula::xgCase3,
    &formula::ecfgCase3,
    &formula::MugCase2,
    &formula::MugCase1,
    &formula::Dg,
    &formula::xgOfMu,
    &formula::xgAtXicfbH,
    &formula::xgAtTwoAs1,
    &formula::ecfgAllow,
    &formula::MugOfX,
    &formula::sigmacfg,
    &formula::MRatio,
    &formula::xLimitg08,
    &formula::xLimitg,
    &formula::AcfSteelg,
    &formula::Ldg,
    &formula::Vbcf1g,
    &formula::Wscfg,
    &formula::Vbcfg,
    &formula::VRatio,
    &formula::VRatioNoStrips,
};

}  // namespace karvelo
