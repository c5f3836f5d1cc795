/*
 * Turns a formula string into two texts in one left-to-right scan: one with each operand's symbol,
 * one with its value. Names become operand symbols and values, √ for sqrt, or stay as written;
 * constants, multiplication and other characters go into both texts.
 */
#include "book/formula_text.h"

#include <cctype>

#include "book/number_format.h"

namespace karvelo::book {
namespace {

bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Linear search: the first operand with a matching name wins, so later duplicates are never used.
const StepOperand* Find(const std::vector<StepOperand>& operands, std::string_view name) {
    for (const StepOperand& o : operands)
        if (o.name == name) return &o;
    return nullptr;
}

}  // namespace

FormulaTexts RenderFormula(std::string_view f, const std::vector<StepOperand>& operands) {
    FormulaTexts out;
    std::size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        if (NameStart(c)) {
            std::size_t j = i;
            while (j < f.size() && NamePart(f[j])) ++j;
            const std::string_view name = f.substr(i, j - i);
            if (const StepOperand* o = Find(operands, name)) {
                out.symbolic += o->symbol;
                const std::string v = Sig(o->value);
                // A negative value is bracketed so that a minus or product before it still reads
                // as one term, for example "a-(v)".
                out.substituted += o->value < 0 ? "(" + v + ")" : v;
            } else if (name == "sqrt") {
                out.symbolic += "√";
                out.substituted += "√";
            } else {
                out.symbolic += name;
                out.substituted += name;
            }
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // A constant, exponent included ("1e6"), written as it stands.
            std::size_t j = i;
            // A sign is taken only right after e or E, so "1e-6" stays one constant while "2-x"
            // stops at the minus; letters are taken too.
            while (j < f.size() && (std::isalnum(static_cast<unsigned char>(f[j])) || f[j] == '.' ||
                                    ((f[j] == '-' || f[j] == '+') && (f[j - 1] == 'e' || f[j - 1] == 'E'))))
                ++j;
            out.symbolic += f.substr(i, j - i);
            out.substituted += f.substr(i, j - i);
            i = j;
        } else if (c == '*') {
            // The symbolic text joins factors with a middle dot, the substituted one with a times
            // sign between numbers.
            out.symbolic += "·";
            out.substituted += "×";
            ++i;
        } else {
            out.symbolic += c;
            out.substituted += c;
            ++i;
        }
    }
    return out;
}

}  // namespace karvelo::book
