#include "book/book_content.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "book/decision_text.h"
#include "book/figures.h"
#include "book/summary.h"
#include "book/number_format.h"
#include "calc/flexure.h"
#include "calc/formula_text.h"
#include "calc/number_text.h"
#include "calc/paper_form.h"
#include "calc/input_catalogue.h"
#include "calc/material_sources.h"
#include "calc/record_fields.h"
#include "materials/selection_lists.h"

#ifndef KARVELO_VERSION
#error "KARVELO_VERSION comes from the project version"
#endif

namespace karvelo::book {
namespace {

const char* YesNo(bool ticked) { return ticked ? "已选用" : "未选用"; }



// What to change, by the kind of the error.
const char* ErrorAdvice(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::DivisionByZero: return "下列输入中有为零的值使分母为零，请改为符合实际的正值后重新计算。";
    case ErrorKind::InvalidOperation: return "下列输入使运算无意义（如负数开方、零除以零），请检查其取值与正负后重新计算。";
    case ErrorKind::Overflow: return "下列输入使数值超出可表示的范围，请检查其数量级与单位后重新计算。";
    default: return "请检查下列输入后重新计算。";
    }
}

std::string Term(const InputSpec& spec) { return std::string(BookTerm(spec)); }

// Powers of ten as engineers write them: "1e6" → "10⁶", "1.4e-6" → "1.4×10⁻⁶".
std::string EngineeringNumbers(const std::string& text) {
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.'));
        std::size_t j = i;
        if (starts) {
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
            std::size_t k = j;
            if (k < text.size() && text[k] == 'e') {
                ++k;
                const bool negative = k < text.size() && text[k] == '-';
                if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
                const std::size_t digits = k;
                while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
                if (k > digits) {
                    const std::string mantissa = text.substr(i, j - i);
                    if (mantissa != "1") out += mantissa + "×";
                    out += "10";
                    if (negative) out += "⁻";
                    for (std::size_t d = digits; d < k; ++d) out += kSuperscript[text[d] - '0'];
                    i = k;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

// An operand's value in the unit of the paper forms: "2.1×10⁵" for Ecf held
// in 10⁵ N/mm², "515×10⁶" for M in kN·m, the value itself for a fraction
// (Asv in mm²/m as 1.005 mm²/mm).
std::string InPaperUnit(std::string_view name, double value) {
    const UnitConversion* c = ConversionOf(name);
    if (!c) return AsReported(name, value);
    if (c->power > 0) return AsReported(name, value) + TimesTenTo(c->power);
    return Sig(value * std::pow(10.0, c->power), 6);
}

FormulaLine LineOf(const StepEntry& e) {
    FormulaLine line;
    line.symbol = e.symbol;
    line.unit = e.unit;
    // A formula whose catalogue text carries unit factors is written in N and
    // mm, its operands converted (said once, before the steps).
    const PaperForm* paper = PaperFormOf(e.id);
    const std::string_view text = paper ? paper->formula : std::string_view(e.formula);
    // A constant ("0.87", "-1") is written as its result alone.
    if (!FormulaOperands(e.formula).empty()) {
        auto operand = [&](std::string_view name) -> const StepOperand* {
            for (const StepOperand& o : e.operands)
                if (o.name == name) return &o;
            return nullptr;
        };
        line.formula = RenderFormula(text, [&](std::string_view name) {
            const StepOperand* o = operand(name);
            return o ? o->symbol : std::string(name);
        });
        line.substituted = RenderFormula(text, [&](std::string_view name) {
            const StepOperand* o = operand(name);
            if (!o) return std::string(name);
            const std::string v = paper ? InPaperUnit(o->name, o->value) : AsReported(o->name, o->value);
            return o->value < 0 || (paper && ConversionOf(o->name) && ConversionOf(o->name)->power > 0) ? "(" + v + ")" : v;
        });
        // Between numbers a product reads "×".
        for (std::size_t at; (at = line.substituted.find("·")) != std::string::npos;)
            line.substituted.replace(at, std::string("·").size(), "×");
        // A limit named by its own formula ("ξcfb·h") shows it once.
        if (line.formula == line.symbol) line.formula.clear();
        // A formula that is a single operand has nothing more to show.
        if (line.formula == line.substituted ||
            (FormulaOperands(e.formula).size() == 1 && e.formula == FormulaOperands(e.formula).front()))
            line.substituted.clear();
        // A result formed in N or N·mm, then given in kN or kN·m.
        if (paper && paper->resultPower != 0 && !line.substituted.empty() && e.error == ErrorKind::None)
            line.substituted += " = " + AsReported(e.name, e.result) + TimesTenTo(paper->resultPower) + " " +
                                std::string(paper->resultUnit);
    }
    line.note = std::string(SymbolMeaning(line.symbol));
    if (line.formula.find('e') != std::string::npos) {
        line.formula = EngineeringNumbers(line.formula);
        line.substituted = EngineeringNumbers(line.substituted);
    }
    if (e.id == formula::LdNone.id) {
        // The step writes 0 where there is no sheet to anchor: no length was formed.
        line.result = kNotComputed;
        line.unit.clear();
        line.note = "无碳纤维布，无需锚固";
    } else if (e.error != ErrorKind::None) {
        line.result = std::string("计算中止：") + ErrorKindText(e.error);
        line.error = true;
    } else {
        line.result = AsReported(e.name, e.result);
    }
    return line;
}

// The materials: the list entry that gave the values, or the typed fallback.
std::string Selected(const EntryList& list, std::int32_t position) {
    if (position < 0) return "（未选）";
    if (!list.Has(position)) return "（第 " + std::to_string(position) + " 项，不在列表中）";
    return std::string(list.Shown(position));
}
std::string WrapFormShown(std::int32_t index) {
    const WrapForm* form = WrapFormAt(index);
    return form ? std::string(form->shown) : "（未选）";
}

// The list whose entry decides where the typed property field `spec` is
// read (the table row of a listed entry, or the typed text): `CStr` for
// `fcstr`; nullptr for an input that no property falls back to.
const InputSpec* ChoosingListOf(const InputSpec& spec) {
    for (const MaterialSource& source : kMaterialSources)
        if (TypedInput(source) == &spec) return ChoosingList(source);
    return nullptr;
}

// The list entry shown for a selection input, and whether it is a table row.
std::pair<std::string, bool> Entry(const TBaseInput& in, const InputSpec& selection) {
    const std::int32_t position = in.*std::get<std::int32_t TBaseInput::*>(selection.member);
    return {Selected(selection.entries, position), selection.entries.IsListed(position)};
}


void Inputs(const BookCalc& c, std::vector<Block>& out) {
    const TBaseInput& in = c.input;
    const TBaseRec& r = c.record;
    // Values as used appear only where the calculation got past reading them.
    const bool read = c.Completed() || !c.steps.empty();
    out.push_back(Heading{2, "二、输入与材料"});
    Table t;
    t.header = {"项目", "符号", "输入", "采用值", "单位", "来源"};
    t.widths = {3.6, 1.1, 1.5, 1.5, 1.5, 2.4};
    Table options;
    options.header = {"设计选项", "状态"};
    options.widths = {8, 2};
    for (const InputSpec& spec : kInputs) {
        if (spec.kind == InputKind::CheckBox) {
            options.rows.push_back({Term(spec), YesNo(in.*std::get<bool TBaseInput::*>(spec.member))});
            continue;
        }
        if (spec.kind == InputKind::Text) continue;  // the identifier heads the chapter
        std::string typed, used, source;
        const RecordField* field = FindRecordField(spec.feeds);
        if (read && field) used = Sig(FieldValue(r, *field), 6);
        if (spec.kind == InputKind::Selection) {
            typed = Entry(in, spec).first;
            used.clear();  // the code the entry gives is no quantity
        } else if (spec.kind == InputKind::Radio) {
            typed = WrapFormShown(in.RadioGroup1);
            if (!WrapFormAt(in.RadioGroup1)) source = "未选：φ 沿用本次会话上一次计算的值";
        } else {
            typed = in.*std::get<std::string TBaseInput::*>(spec.member);
        }
        if (const InputSpec* list = ChoosingListOf(spec)) {
            const auto [entry, listed] = Entry(in, *list);
            // A typed value only where it was used.
            if (listed) typed = "—";
            if (read) source = listed ? entry + "（表列）" : "按输入值";
        }
        if (const DecisionEntry* e = spec.name == "bfEdit"    ? Decided(c, decision::bfRaised)
                                     : spec.name == "bf1Edit" ? Decided(c, decision::bf1Raised)
                                                              : nullptr)
            source = std::string(e->def->Consequence(e->holds));
        if (spec.name == "lambdaEdit") {
            const DecisionEntry* above = Decided(c, decision::lambdaAbove);
            const DecisionEntry* below = Decided(c, decision::lambdaBelow);
            if (above && above->holds) source = std::string(above->def->whenHolds);
            else if (below && below->holds) source = std::string(below->def->whenHolds);
            else if (above)
                source = "在 " + std::string(decision::lambdaBelow.limit) + "～" + std::string(decision::lambdaAbove.limit) +
                         " 之间，按输入值";
        }
        t.rows.push_back({Term(spec), std::string(PaperSymbol(spec.symbol)), typed, used, BookUnit(spec), source});
    }
    // Properties looked up without a field to type them in (Ecf is shown,
    // never read): the table row, or the fixed value that stands in.
    for (const MaterialSource& source : kMaterialSources) {
        if (source.fallback != Fallback::Fixed) continue;
        const InputSpec* shown = FindInput(source.shownIn);
        const auto [entry, listed] = Entry(in, *ChoosingList(source));
        t.rows.push_back({shown ? Term(*shown) : std::string(source.caption), SymbolText(source.field), "—",
                          read ? Sig(r.*source.member, 6) : "", shown ? BookUnit(*shown) : UnitOf(source.field),
                          read ? (listed ? entry + "（表列）" : std::string("其它：表中无此项，取程序内定值")) : ""});
    }
    out.push_back(t);
    out.push_back(options);
}

// The flexural solve's comparisons that decide its road, in the order made:
// the ones that held, and the two that choose the case whichever way they went.
std::string CaseText(const BookCalc& c) {
    std::string text;
    const DecisionEntry* last = nullptr;
    for (const DecisionEntry& e : c.Decisions()) {
        if (std::find(kFlexureRoad.begin(), kFlexureRoad.end(), e.def) == kFlexureRoad.end()) continue;
        last = &e;
        const bool caseTest = e.def == &decision::xBelowTwoAs1 || e.def == &decision::xBelowXicfbH;
        if (!e.holds && !caseTest) continue;
        if (!text.empty()) text += "，";
        text += Comparison(c, e);
    }
    if (!last) return "";
    return text + "：" + std::string(last->def->Consequence(last->holds)) + "。";
}

// Every comparison that is a check, in the order made, and the options not ticked.
void Checks(const BookCalc& c, std::vector<Block>& out) {
    const TBaseInput& in = c.input;
    out.push_back(Heading{2, "四、验算"});
    Table t;
    t.header = {"验算项目", "计算值", "限值", "结论"};
    t.widths = {4.5, 2.5, 3.0, 3.5};
    for (const DecisionEntry& e : c.Decisions()) {
        const DecisionDef& d = *e.def;
        if (d.kind == DecisionKind::Branch) continue;
        t.rows.push_back({std::string(d.title) + "：" + Requirement(c, d),
                          WithUnit(AsReported(d.value, e.value), d.value), LimitValue(c, e), Verdict(e)});
    }
    auto ticked = [&](DecisionOption o) {
        switch (o) {
        case DecisionOption::CheckBox1: return in.CheckBox1;
        case DecisionOption::CheckBox2: return in.CheckBox2;
        case DecisionOption::CheckBox3: return in.CheckBox3;
        case DecisionOption::CheckBox4: return in.CheckBox4;
        case DecisionOption::None: return true;
        }
        return true;
    };
    auto ofCheck = [](const DecisionDef* d) {
        return std::find(kDesignCheckDecisions.begin(), kDesignCheckDecisions.end(), d) != kDesignCheckDecisions.end();
    };
    for (const DecisionDef* d : kDecisions)
        if (d->kind != DecisionKind::Branch && !ticked(d->option) && !ofCheck(d))
            t.rows.push_back({std::string(d->title) + "：" + Requirement(c, *d), "—", "—", "未选用"});
    out.push_back(t);
    if (FailsBound(decision::WscfAtMostOne, c.record.Wscf))
        out.push_back(Paragraph{"注：Wscf = " + AsReported("Wscf", c.record.Wscf) + " > 1，所需条带宽度大于其间距，即 " +
                                    std::to_string(c.record.ncf) + " 层条带满贴仍不足。",
                                true, false});
}

void Results(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    out.push_back(Heading{2, "五、计算结果"});
    Table t;
    t.header = {"结果", "数值", "单位"};
    t.widths = {6, 3, 2};
    t.rows.push_back({"结论", c.Caption(), ""});
    t.rows.push_back({"受压区高度 x", ComputedValue(c, "x", c.Values().flexure.x), "mm"});
    t.rows.push_back({"碳纤维应变 εcf", ComputedValue(c, "ecf", r.ecf), ""});
    t.rows.push_back({"碳纤维应力 σcf", ComputedValue(c, "sigmacf", r.sigmacf), "N/mm²"});
    t.rows.push_back({"所需碳纤维截面面积 Acf",
                      r.Acf < 0 ? AsReported("Acf", r.Acf) + "（截面不够）" : AsReported("Acf", r.Acf), "mm²"});
    t.rows.push_back({"所需碳纤维布宽度 bcf", ComputedValue(c, "bcf", r.bcf), "mm"});
    t.rows.push_back({"碳纤维布层数 ncf", std::to_string(r.ncf), "层"});
    const DecisionEntry* sheet = Decided(c, decision::AcfPositive);
    t.rows.push_back({"锚固长度 Ld", sheet && sheet->holds ? ComputedValue(c, "Ld", r.Ld) : std::string(kNotComputed), "mm"});
    t.rows.push_back({"混凝土与箍筋受剪承载力 Vbrc", ComputedValue(c, "Vbrc", r.Vbrc), "kN"});
    t.rows.push_back({"条带宽度与间距之比 Wscf", ComputedValue(c, "Wscf", r.Wscf), ""});
    t.rows.push_back({"条带承担剪力 Vbcf", ComputedValue(c, "Vbcf", r.Vbcf), "kN"});
    out.push_back(t);
}

// Where a value is taken rather than formed, the line says why: no initial
// moment, or ψ bounded by the option ("ψ = −0.90222 < 0.2，ψ 取 0.2").
FormulaLine WithNote(const BookCalc& c, const StepEntry& e, FormulaLine line) {
    if (e.id == formula::psiUnloaded.id) line.note = "Mi = 0，加固前无初始弯矩，σsi = 0，ψ 取 0.2";
    if (e.id == formula::esiNone.id || e.id == formula::eciNone.id || e.id == formula::eiNone.id)
        line.note = "无初始弯矩，无初始应变";
    const DecisionDef* bound = e.id == formula::psiMin.id   ? &decision::psiBelowMin
                               : e.id == formula::psiMax.id ? &decision::psiAboveMax
                                                            : nullptr;
    if (const DecisionEntry* d = bound ? Decided(c, *bound) : nullptr)
        line.note = Comparison(c, *d) + "，" + std::string(d->def->whenHolds) + "（按 0.2～1.0 取值）";
    return line;
}

// The unit conversions the formulas below rest on, said once with this
// beam's values: "Ecf = 2.1×10⁵ N/mm²", "M = 515 kN·m = 515×10⁶ N·mm".
std::string ConversionText(const BookCalc& c) {
    std::string text;
    for (const UnitConversion& u : UnitConversions()) {
        const RecordField* field = FindRecordField(u.name);
        if (!field) continue;
        const double v = FieldValue(c.record, *field);
        const std::string held = UnitOf(u.name);  // "10⁵ N/mm²", "kN·m", "mm²/m"
        text += text.empty() ? "" : "，";
        text += SymbolText(u.name) + " = ";
        if (held.rfind("10", 0) == 0)  // a modulus held in powers of ten: the same number
            text += AsReported(u.name, v) + "×" + held;
        else
            text += AsReported(u.name, v) + " " + held + " = " + InPaperUnit(u.name, v) + " " + std::string(u.unit);
    }
    return "单位换算：以下公式中力以 N、长度以 mm 计，" + text +
           "；以 N、N·mm 算得的剪力与弯矩再换算为 kN、kN·m（1 kN = 10³ N，1 kN·m = 10⁶ N·mm）。";
}

void Steps(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "三、计算过程"});
    out.push_back(Paragraph{ConversionText(c), true, false});
    // The case is stated once x is known, before the quantities it governs.
    bool first = true, caseShown = !c.Completed();
    CalcStep current{};
    int number = 0;
    for (const StepEntry& e : c.steps) {
        if (first || e.step != current) {
            current = e.step;
            first = false;
            out.push_back(Heading{3, std::to_string(++number) + " " + std::string(CalcStepTitle(current))});
        }
        if (!caseShown && e.step == CalcStep::Flexure && (e.name == "ecf" || e.name == "Acf")) {
            out.push_back(Paragraph{"受弯计算情形：" + CaseText(c), false, false});
            caseShown = true;
        }
        out.push_back(WithNote(c, e, LineOf(e)));
    }
}

// The scheme the conclusion recommends (or the engineer's given design), checked as built: its formulas
// and its checks.
void SchemeCheckSection(const BookCalc& c, std::vector<Block>& out) {
    if (!c.scheme) return;
    const SchemeCheck& s = *c.scheme;
    out.push_back(Heading{2, s.given ? "七、给定方案验算" : "七、方案验算"});
    const std::string given = std::string(s.given ? "给定方案：" : "方案：") + DesignText(s.design);
    out.push_back(Paragraph{given + (s.given ? "（由设计人给定）。其余输入与材料同上。"
                                             : "。其余输入与材料同上，按该层数计算（" + std::to_string(s.design.ncf) +
                                                   " 层的计算见“各层数下的计算”）。"),
                            false, false});
    // The given values are in the sentence above, h0 in the steps.
    for (const StepEntry& e : StepsOf(s.trace))
        if (e.step == CalcStep::Check && e.formula != e.name) out.push_back(LineOf(e));
    Table t;
    t.header = {"验算项目", "计算值", "限值", "结论"};
    t.widths = {4.5, 2.5, 3.0, 3.5};
    for (const DecisionEntry& e : s.trace.decisions) {
        const DecisionDef& d = *e.def;
        if (d.kind == DecisionKind::Branch) continue;
        t.rows.push_back({std::string(d.title) + "：" + Requirement(c, d), WithUnit(AsReported(d.value, e.value), d.value),
                          LimitValue(c, e), Verdict(e)});
    }
    out.push_back(t);
}

void Error(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "计算中止"});
    out.push_back(Paragraph{"计算在 " + std::string(PaperSymbol(c.outcome.error->quantity)) + " 处中止：" + ErrorKindText(c.outcome.error->kind) + "。", false, true});
    out.push_back(Paragraph{ErrorAdvice(c.outcome.error->kind), false, false});
    if (!c.errorInputs.empty()) {
        Table t;
        t.header = {"计算所依据的量", "数值", "单位"};
        t.widths = {4, 3, 2};
        for (const StepOperand& o : c.errorInputs) t.rows.push_back({o.symbol, Sig(o.value, 6), UnitOf(o.name)});
        out.push_back(t);
    }
    if (!c.outcome.error->inputs.empty()) {
        Table t;
        t.header = {"应检查的输入", "符号", "输入值", "单位"};
        t.widths = {5, 1.5, 2, 2};
        for (const std::string& key : c.outcome.error->inputs)
            if (const InputSpec* spec = FindInput(key)) {
                std::string typed;
                if (const auto* m = std::get_if<std::string TBaseInput::*>(&spec->member)) typed = c.input.**m;
                t.rows.push_back({Term(*spec), std::string(PaperSymbol(spec->symbol)), typed, BookUnit(*spec)});
            }
        out.push_back(t);
    }
    out.push_back(Paragraph{"计算未完成，本构件无计算结果。", true, false});
}

}  // namespace

std::string ProgramName() { return std::string("Karvelo ") + KARVELO_VERSION; }

std::string Today() {
    // The engineer's own calendar day (local time); called from one thread.
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char buf[16];
    if (!local || std::strftime(buf, sizeof buf, "%Y-%m-%d", local) == 0) return "";
    return buf;
}

// What the calculation rests on: the built-in values and formulas, pointed
// to in the book, and the codes the engineer names. The book claims no code.
void Basis(const BookInfo& info, std::vector<Block>& out) {
    out.push_back(Heading{2, "计算依据"});
    out.push_back(Paragraph{"1. 材料强度、弹性模量与碳纤维布厚度按程序内置表取值，所用数值及其来源见“二、输入与材料”。", false,
                            false});
    out.push_back(Paragraph{"2. 计算公式为程序内置公式，每一式及其代入数值见“三、计算过程”；判别与验算见“四、验算”。", false,
                            false});
    if (info.basis.empty()) {
        out.push_back(Paragraph{"3. 设计所依据的规范与标准：（由设计人填写）", false, false});
    } else {
        out.push_back(Paragraph{"3. 设计人所依据的规范与标准：", false, false});
        for (const std::string& line : info.basis) out.push_back(Paragraph{"　　" + line, false, false});
    }
    out.push_back(Paragraph{"本计算书不声称内置公式与表格符合上列任何规范；是否适用由设计人判断。", true, false});
}

Chapter BuildChapter(const BookCalc& c, const std::string& date, const BookInfo& info) {
    Chapter ch;
    ch.title = c.input.BaseNameEdit.empty() ? "（未命名构件）" : c.input.BaseNameEdit;
    std::vector<Block>& b = ch.blocks;
    b.push_back(Heading{1, ch.title});
    Table head;
    head.widths = {2, 6};
    if (!info.project.empty()) head.rows.push_back({"工程名称", info.project});
    if (!info.number.empty()) head.rows.push_back({"计算书编号", info.number});
    if (!info.firm.empty()) head.rows.push_back({"设计单位", info.firm});
    head.rows.push_back({"构件编号", ch.title});
    head.rows.push_back({"计算日期", date});
    head.rows.push_back({"计算程序", ProgramName()});
    b.push_back(head);
    SignatureBlock signatures;
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i) {
        signatures.roles.emplace_back(kSignatureRoles[i]);
        signatures.names.push_back(info.names[i]);
    }
    b.push_back(signatures);
    Basis(info, b);
    ch.verdict = VerdictWords(c);
    ch.summary = SummaryRow(c);
    if (c.Completed()) Summary(c, b);
    Inputs(c, b);
    Steps(c, b);
    if (!c.Completed()) {
        Error(c, b);
        return ch;
    }
    Checks(c, b);
    Results(c, b);
    b.push_back(Heading{2, "六、图示"});
    if (auto f = SectionFigure(c))
        b.push_back(*f);
    else if (!(c.record.b > 0) || !(c.record.h > 0))
        b.push_back(Paragraph{"截面尺寸不是正数，无法绘制截面图。", true, false});
    else  // an overflowed dimension: no scale can draw it
        b.push_back(Paragraph{"截面尺寸超出可绘制的范围（b = " + Sig(c.record.b, kBookDigits) + " mm，h = " +
                                  Sig(c.record.h, kBookDigits) + " mm），无法绘制截面图。",
                              true, false});
    if (auto f = StrainFigure(c)) b.push_back(*f);
    SchemeCheckSection(c, b);
    return ch;
}

Document MakeDocument(std::vector<Chapter> chapters, const std::string& date) {
    Document d;
    d.title = kBookTitle;
    d.program = ProgramName();
    d.date = date;
    d.chapters = std::move(chapters);
    return d;
}

}  // namespace karvelo::book
