// The catalogue's quantities as an engineer writes them on paper, for the
// calculation book and the verification notes: engineering symbols (b′f,
// a′s, [x], Acf,s) and formulas in consistent units (N, mm), with the unit
// conversions said once instead of as factors inside the formulas.
//
// The catalogue (calc/quantities.h) keeps the formulas as the steps evaluate
// them, over the record's own units (Ecf in 10⁵ N/mm², M in kN·m), and the
// symbols its error messages name; this file only says how they are written.
// A test evaluates every paper form on converted operands and compares it
// with the catalogue's result, so that the two cannot drift apart.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace karvelo {

// An operand the record holds in other units than the paper forms use: its
// value there is the stored value × 10^power, in `unit`.
struct UnitConversion {
    std::string_view name;  // operand name: "Ecf"
    int power;              // 5
    std::string_view unit;  // "N/mm²"
};

// The conversion of operand `name`, or nullptr for one used as stored.
const UnitConversion* ConversionOf(std::string_view name);

// Every conversion, in the order the book states them.
std::span<const UnitConversion> UnitConversions();

// A power of ten as a factor, as a conversion writes it: "×10⁵", "×10⁻⁶".
std::string TimesTenTo(int power);

// A catalogue formula rewritten in consistent units: over the same operands,
// those with a conversion taken in its unit. Its value is the catalogue's
// result × 10^resultPower, in resultUnit (N where the catalogue gives kN).
struct PaperForm {
    std::string_view id;       // the catalogue formula's id: "esi"
    std::string_view formula;  // "psi * Mi / (eta * Es * As * h0)"
    int resultPower = 0;
    std::string_view resultUnit = {};
};

// The paper form of the catalogue formula `id`, or nullptr where the
// catalogue's text carries no unit factor and is written as it stands.
const PaperForm* PaperFormOf(std::string_view id);

// The symbol as an engineer writes it, for a symbol as the catalogue prints
// it ("bf'" → "b′f", "AcfSteel" → "Acf,s"); the symbol itself where it is
// written so already.
std::string_view PaperSymbol(std::string_view printed);

// Whether `word` is a symbol as written on paper (a catalogue symbol kept as
// it is, or the paper form of one).
bool IsPaperSymbol(std::string_view word);

// What a paper symbol that is an intermediate of the solve stands for, where
// its letters alone do not say it ("Mc", "D"); empty otherwise.
std::string_view SymbolMeaning(std::string_view paperSymbol);

}  // namespace karvelo
