/*
 * Holds three constant tables (operand unit conversions, catalogue formulas rewritten in N and mm,
 * and symbols spelled differently on paper) and answers lookups on them by linear search. Each
 * lookup returns a pointer or view into these static arrays, or nullptr or an empty view when no
 * row matches. PaperSymbol reads kWritten from the printed side and IsPaperSymbol from the paper
 * side, falling back to catalogue symbols through FindSymbolPrinted. TimesTenTo formats a power of
 * ten as a superscripted factor.
 */
#include "calc/paper_form.h"

#include <algorithm>
#include <array>

#include "calc/capacity_limit.h"
#include "calc/quantities.h"

namespace karvelo {
namespace {

// The moduli in N/mm², the moments in N·mm, the stirrups per mm of beam.
constexpr std::array kConversions{
    UnitConversion{"Ec", 4, "N/mm²"},  UnitConversion{"Es", 5, "N/mm²"},   UnitConversion{"Ecf", 5, "N/mm²"},
    UnitConversion{"M", 6, "N·mm"},    UnitConversion{"Mi", 6, "N·mm"},    UnitConversion{"Ms", 6, "N·mm"},
    UnitConversion{"Mug", 6, "N·mm"},  UnitConversion{"Asv", -3, "mm²/mm"},
};

// The catalogue's Mu0Max text ends in "e-6 * Mu0" to give kN·m. Dropping the e-6 leaves the result
// in N·mm, which is why its row below gives resultPower 6 and "N·mm".
inline constexpr ComposedText kMu0MaxPaper = Compose({kMu0FactorText.view(), " * Mu0"});

// Every catalogue formula whose text carries a unit factor, written in N and mm.
constexpr std::array kPaperForms{
    PaperForm{formula::alphaE.id, "Es / Ec"},
    PaperForm{formula::sigmasi.id, "Mi / (As * eta * h0)"},
    PaperForm{formula::esi.id, "psi * Mi / (eta * Es * As * h0)"},
    PaperForm{formula::eci.id, "Mi / (zeta * Ec * b * h0 * h0)"},
    PaperForm{formula::Km.id, "1 - ncf * Ecf * tcf / 420000"},
    PaperForm{formula::ecfu.id, "fcf / Ecf"},
    PaperForm{formula::xib.id, "0.8 / (1 + fy / (0.0033 * Es))"},
    PaperForm{formula::Mcf.id, "M - fy1 * As1 * (h - as1) + fy * As * as"},
    PaperForm{formula::AcfCase1.id, "(M - fy * As * (h0 - as1)) / (Ecf * ecf * (h - as1))"},
    PaperForm{formula::AcfCase2.id, "(M - fy * As * (h0 - 0.5 * xicfb * h)) / (Ecf * ecf * h * (1 - 0.5 * xicfb))"},
    PaperForm{formula::AcfCase3.id, "(fc * b * x - fy * As + fy1 * As1) / (Ecf * ecf)"},
    PaperForm{formula::sigmacf.id, "Ecf * ecf"},
    PaperForm{formula::AcfSteel.id, "(Ms / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h)"},
    PaperForm{formula::Mu0Raised.id, kMu0MaxPaper.view(), 6, "N·mm"},
    PaperForm{formula::Ld.id, "Ecf * ecf * Acf / (taucf * bcf)"},
    PaperForm{formula::Vbcf1.id, "2 * phi * ncf * tcf * ecfv * Ecf * hcf", 3, "N"},
    PaperForm{formula::Vbrc.id, "0.07 * fc * b * h0 + 1.5 * fyv * Asv * h0", 3, "N"},
    PaperForm{formula::Kmg.id, "1 - ncfg * Ecf * tcf / 420000"},
    PaperForm{formula::Tg.id, "fy * As - fy1 * As1 - Ecf * Acfg * (ecu + ei)"},
    PaperForm{formula::xgCase3.id, "(Tg + sqrt(Tg * Tg + 3.2 * fc * b * Ecf * Acfg * ecu * h)) / (2 * fc * b)"},
    PaperForm{formula::MugCase2.id, "Ecf * ecfAllowg * Acfg * h * (1 - 0.5 * xicfbg) + fy * As * (h0 - 0.5 * xicfbg * h)", 6,
              "N·mm"},
    PaperForm{formula::MugCase1.id, "Ecf * ecfAllowg * Acfg * (h - as1) + fy * As * (h0 - as1)", 6, "N·mm"},
    PaperForm{formula::Dg.id, "h * h - 2 * (Mug + fy * As * as - fy1 * As1 * (h - as1)) / fc / b"},
    PaperForm{formula::MugOfX.id, "fc * b * xg * (h - 0.5 * xg) - fy * As * as + fy1 * As1 * (h - as1)", 6, "N·mm"},
    PaperForm{formula::sigmacfg.id, "Ecf * ecfg"},
    PaperForm{formula::AcfSteelg.id, "(Ms / (fyk * eta * h0) - As) * Es * h0 / (Ecf * h)"},
    PaperForm{formula::Vbcf1g.id, "2 * phig * nv * tcf * ecfv * Ecf * hcf", 3, "N"},
};

// Catalogue symbols that are program names or put the prime after the
// subscript, and how they are written: the prime on the letter, an
// intermediate by its engineering symbol.
struct Written {
    std::string_view printed;
    std::string_view paper;
    // Empty for rows whose letters say enough; SymbolMeaning returns it as it stands.
    std::string_view meaning = {};
};
// Searched by printed spelling in PaperSymbol and by paper spelling in IsPaperSymbol and
// SymbolMeaning, and the first match wins. The D row maps D to itself, so it only adds a meaning.
constexpr std::array kWritten{
    Written{"bf'", "b′f"},
    Written{"hf'", "h′f"},
    Written{"fy'", "f′y"},
    Written{"As'", "A′s"},
    Written{"as'", "a′s"},
    Written{"2as'", "2a′s"},
    Written{"γf'", "γ′f"},
    Written{"xLimit", "[x]", "受压区高度限值"},
    Written{"AcfSteel", "Acf,s", "按短期弯矩下钢筋应力不超过 fyk 所需的碳纤维截面面积"},
    Written{"Vbcf(1)", "Vbcf,1", "条带满贴（宽度与间距之比为 1）时承担的剪力"},
    Written{"Mcf", "Mc", "受压区混凝土对碳纤维布合力点应承担的弯矩"},
    Written{"D", "D", "求受压区高度 x 的判别式"},
};

}  // namespace

// Example: a stored Ecf of 2.1 is 2.1 × 10⁵ N/mm² on paper, and Asv with power −3 turns mm²/m into
// mm²/mm.
const UnitConversion* ConversionOf(std::string_view name) {
    auto it = std::find_if(kConversions.begin(), kConversions.end(), [name](const auto& c) { return c.name == name; });
    return it == kConversions.end() ? nullptr : &*it;
}

std::span<const UnitConversion> UnitConversions() { return kConversions; }

const PaperForm* PaperFormOf(std::string_view id) {
    auto it = std::find_if(kPaperForms.begin(), kPaperForms.end(), [id](const auto& f) { return f.id == id; });
    return it == kPaperForms.end() ? nullptr : &*it;
}

// With no matching row it returns the argument itself, so the result then refers to the caller's
// storage, not the table: "h0" → "h0", "As'" → "A′s".
std::string_view PaperSymbol(std::string_view printed) {
    for (const Written& w : kWritten)
        if (w.printed == printed) return w.paper;
    return printed;
}

bool IsPaperSymbol(std::string_view word) {
    for (const Written& w : kWritten)
        if (w.paper == word) return true;
    // A catalogue symbol counts only if PaperSymbol leaves it unchanged. "ρte" is accepted, but
    // "bf'" is rejected because its paper spelling is "b′f". An unknown word yields nullptr and so
    // false.
    const SymbolDef* s = FindSymbolPrinted(word);
    return s && PaperSymbol(s->symbol) == s->symbol;
}

std::string_view SymbolMeaning(std::string_view paperSymbol) {
    for (const Written& w : kWritten)
        if (w.paper == paperSymbol) return w.meaning;
    return {};
}

std::string TimesTenTo(int power) {
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = "×10";
    if (power < 0) text += "⁻";
    // The sign is written separately, so every character of the magnitude is a decimal digit that
    // indexes the table: −6 gives "×10⁻⁶", 12 gives "×10¹²".
    for (char d : std::to_string(power < 0 ? -power : power)) text += kSuperscript[d - '0'];
    return text;
}

}  // namespace karvelo
