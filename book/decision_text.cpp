#include "book/decision_text.h"

#include <cmath>

#include "book/book_content.h"
#include "book/figures.h"
#include "book/number_format.h"
#include "calc/formula_text.h"
#include "calc/number_text.h"
#include "calc/paper_form.h"
#include "calc/quantities.h"

namespace karvelo::book {

std::string SymbolText(std::string_view name) {
    const SymbolDef* s = FindSymbol(name);
    return std::string(s ? PaperSymbol(s->symbol) : name);
}
std::string UnitOf(std::string_view name) {
    const SymbolDef* s = FindSymbol(name);
    return s ? std::string(s->unit) : std::string();
}
std::string WithUnit(std::string text, std::string_view name) {
    const std::string unit = UnitOf(name);
    return unit.empty() ? text : text + " " + unit;
}

// The formula a traced limit was formed by, in symbols ("0.8·ξb·h0"), or its symbol.
std::string LimitSymbol(const BookCalc& c, std::string_view limit) {
    const SymbolDef* s = FindSymbol(limit);
    if (!s) return std::string(limit);
    // A limit without a symbol of its own ("xLimit") reads as its short formula.
    if (s->symbol != s->name) return std::string(PaperSymbol(s->symbol));
    for (auto e = c.steps.rbegin(); e != c.steps.rend(); ++e)
        if (e->name == limit && FormulaOperands(e->formula).size() > 1 && FormulaOperands(e->formula).size() <= 3)
            return RenderFormula(e->formula, [](std::string_view n) { return SymbolText(n); });
    return SymbolText(limit);
}

// The limit's value as compared: "2as' = 70 mm", "0"; a limit written as
// text shows its value after it.
std::string LimitValue(const BookCalc& c, const DecisionEntry& e) {
    const DecisionDef& d = *e.def;
    if (FindSymbol(d.limit)) return LimitSymbol(c, d.limit) + " = " + WithUnit(AsReported(d.limit, e.limit), d.limit);
    // A number as the step compared with it, in the decimals the row states it with.
    if (d.HasBound()) return FormatFixed(e.limit, d.BoundDecimals());
    return std::string(d.limit) + " = " + WithUnit(AsReported(d.value, e.limit), d.value);
}

// "x = 156.0 mm ≥ 2as' = 70 mm": the comparison as it came out.
std::string Comparison(const BookCalc& c, const DecisionEntry& e) {
    const DecisionDef& d = *e.def;
    const Relation shown = e.holds ? d.relation : Negated(d.relation);
    std::string value = AsReported(d.value, e.value);
    std::string limit = LimitValue(c, e);
    // Where the digits printed do not tell the two apart (M just above the capacity limit on Mu0,
    // both printed 671.9), both to the digits that do.
    const std::string limitShown = FindSymbol(d.limit) ? AsReported(d.limit, e.limit) : AsReported(d.value, e.limit);
    if (value == limitShown && e.value != e.limit && std::isfinite(e.value) && std::isfinite(e.limit)) {
        int digits = kBookDigits;
        while (digits < 17 && Sig(e.value, digits) == Sig(e.limit, digits)) ++digits;
        value = Sig(e.value, digits);
        const std::size_t at = limit.rfind(limitShown);
        if (at != std::string::npos) limit.replace(at, limitShown.size(), Sig(e.limit, digits));
    }
    return SymbolText(d.value) + " = " + WithUnit(value, d.value) + " " + std::string(RelationText(shown)) + " " + limit;
}

// The requirement a check states: "x ≤ 0.8·ξb·h0".
std::string Requirement(const BookCalc& c, const DecisionDef& d) {
    const Relation required = d.holdsIsSatisfied ? d.relation : Negated(d.relation);
    return SymbolText(d.value) + " " + std::string(RelationText(required)) + " " + LimitSymbol(c, d.limit);
}

// 满足 / 不满足 / 注意, with what follows; for an adjustment, what it did.
std::string Verdict(const DecisionEntry& e) {
    const DecisionDef& d = *e.def;
    const std::string consequence(d.Consequence(e.holds));
    switch (d.kind) {
    case DecisionKind::Check: return e.Satisfied() ? "满足" : "不满足：" + consequence;
    case DecisionKind::Advisory: return e.Satisfied() ? "满足" : "注意：" + consequence;
    default: return consequence;
    }
}

std::string ComputedValue(const BookCalc& c, std::string_view name, double v) {
    return Computed(c, name) ? AsReported(name, v) : kNotComputed;
}

const char* ErrorKindText(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::DivisionByZero: return "除数为零";
    case ErrorKind::InvalidOperation: return "无效运算";
    case ErrorKind::Overflow: return "数值溢出";
    case ErrorKind::Io: return "文件读写错误";
    case ErrorKind::None: break;
    }
    return "";
}

}  // namespace karvelo::book
