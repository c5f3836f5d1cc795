#include "book/book_content.h"

#include <ctime>

#include "book/figures.h"
#include "book/number_format.h"
#include "calc/flexure.h"
#include "calc/formula_text.h"
#include "calc/number_text.h"
#include "calc/input_catalogue.h"
#include "calc/record_fields.h"
#include "materials/selection_lists.h"

#ifndef KARVELO_VERSION
#error "KARVELO_VERSION comes from the project version"
#endif

namespace karvelo::book {
namespace {

const char* YesNo(bool ticked) { return ticked ? "已选用" : "未选用"; }

const char* StepTitle(CalcStep s) {
    switch (s) {
    case CalcStep::Section: return "截面参数";
    case CalcStep::InitialStrain: return "加固前初始应变与碳纤维应变限值";
    case CalcStep::Flexure: return "受弯加固计算";
    case CalcStep::Anchorage: return "锚固长度";
    case CalcStep::Shear: return "抗剪加固计算";
    }
    return "";
}

std::string Value(const BookCalc& c, std::string_view name, double v) {
    return Computed(c, name) ? AsReported(name, v) : kNotComputed;
}

FormulaLine LineOf(const StepEntry& e) {
    FormulaLine line;
    line.symbol = e.symbol;
    line.unit = e.unit;
    // A constant ("0.87", "-1") is written as its result alone.
    if (!FormulaOperands(e.formula).empty()) {
        auto operand = [&](std::string_view name) -> const StepOperand* {
            for (const StepOperand& o : e.operands)
                if (o.name == name) return &o;
            return nullptr;
        };
        line.formula = RenderFormula(e.formula, [&](std::string_view name) {
            const StepOperand* o = operand(name);
            return o ? o->symbol : std::string(name);
        });
        line.substituted = RenderFormula(e.formula, [&](std::string_view name) {
            const StepOperand* o = operand(name);
            if (!o) return std::string(name);
            const std::string v = Sig(o->value);
            return o->value < 0 ? "(" + v + ")" : v;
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
    }
    if (e.error != ErrorKind::None) {
        line.result = std::string("计算中止：") + ErrorKindName(e.error);
        line.error = true;
    } else {
        line.result = AsReported(e.name, e.result);
    }
    return line;
}

// The materials: the list entry that gave the values, or the typed fallback.
template <typename Row>
std::string Selected(const SelectionList<Row>& list, std::int32_t position) {
    if (position < 0) return "（未选）";
    if (position > list.OtherPosition()) return "（第 " + std::to_string(position) + " 项，不在列表中）";
    return std::string(list.Shown(position));
}
template <typename Row>
std::string Source(const SelectionList<Row>& list, std::int32_t position, std::int32_t code) {
    if (list.IsListed(position) && list.IsTableCode(code)) return Selected(list, position) + "（表列）";
    return "按输入值";
}
std::string WrapForm(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(kWrapForms.size())) return "（未选）";
    return std::string(kWrapForms[static_cast<std::size_t>(index)].shown);
}

const RecordField* RecordFieldNamed(std::string_view name) {
    for (const RecordField& f : kRecordFields)
        if (f.name == name) return &f;
    return nullptr;
}

// The selection whose entry decides where a typed property field is read:
// the table row of a listed entry, or the typed text.
struct Fallback {
    std::string_view field;      // the property field's input
    std::string_view selection;  // the list's input
};
constexpr Fallback kFallbacks[] = {{"fcstr", "CStr"},   {"ftkstr", "CStr"},  {"EcStr", "CStr"},
                                   {"fystr", "SteelStr"}, {"EsStr", "SteelStr"}, {"fyvStr", "SteelvStr"},
                                   {"tcfEdit", "WfStr"}};

// The list entry shown for a selection input, and whether it is a table row.
std::pair<std::string, bool> Entry(const TBaseInput& in, std::string_view selection) {
    auto of = [](const auto& list, std::int32_t position) {
        return std::make_pair(Selected(list, position), list.IsListed(position));
    };
    if (selection == "CStr") return of(kConcreteList, in.CStr);
    if (selection == "SteelStr") return of(kSteelList, in.SteelStr);
    if (selection == "SteelvStr") return of(kSteelList, in.SteelvStr);
    if (selection == "WfStr") return of(kFibreMassList, in.WfStr);
    return {"", false};
}

void Inputs(const BookCalc& c, std::vector<Block>& out) {
    const TBaseInput& in = c.input;
    const TBaseRec& r = c.record;
    // Values as used appear only where the calculation got past reading them.
    const bool read = c.completed || !c.steps.empty();
    out.push_back(Heading{2, "一、输入与材料"});
    Table t;
    t.header = {"项目", "符号", "输入", "采用值", "单位", "来源"};
    t.widths = {3.6, 1.1, 1.5, 1.5, 1.5, 2.4};
    Table options;
    options.header = {"设计选项", "状态"};
    options.widths = {8, 2};
    for (const InputSpec& spec : kInputs) {
        if (spec.kind == InputKind::CheckBox) {
            options.rows.push_back({std::string(spec.caption), YesNo(in.*std::get<bool TBaseInput::*>(spec.member))});
            continue;
        }
        if (spec.kind == InputKind::Text) continue;  // the identifier heads the chapter
        std::string typed, used, source;
        const RecordField* field = RecordFieldNamed(spec.feeds);
        if (read && field) used = Sig(FieldValue(r, *field));
        if (spec.kind == InputKind::Selection) {
            typed = Entry(in, spec.name).first;
            used.clear();  // the code the entry gives is no quantity
        } else if (spec.kind == InputKind::Radio) {
            typed = WrapForm(in.RadioGroup1);
        } else {
            typed = in.*std::get<std::string TBaseInput::*>(spec.member);
        }
        for (const Fallback& f : kFallbacks)
            if (f.field == spec.name && read) {
                const auto [entry, listed] = Entry(in, f.selection);
                source = listed ? entry + "（表列）" : "按输入值";
            }
        if (spec.name == "bf1Edit" || spec.name == "bfEdit") source = "小于 b 时取 b";
        if (spec.name == "lambdaEdit") source = "限于 1.5～3";
        t.rows.push_back({std::string(spec.caption), std::string(spec.symbol), typed, used, std::string(spec.unit),
                          source});
    }
    // Properties looked up without a field of their own.
    auto lookedUp = [&](const char* what, const char* symbol, double value, const char* unit,
                        std::string_view selection) {
        const auto [entry, listed] = Entry(in, selection);
        t.rows.push_back({what, symbol, "", read ? Sig(value) : "", unit,
                          read ? (listed ? entry + "（表列）" : std::string("其它取值")) : ""});
    };
    lookedUp("混凝土弯曲抗压强度", "fcm", r.fcm, "N/mm²", "CStr");
    lookedUp("纵向受拉钢筋强度标准值", "fyk", r.fyk, "N/mm²", "SteelStr");
    lookedUp("碳纤维布弹性模量", "Ecf", r.Ecf, "×10⁵ N/mm²", "WfStr");
    out.push_back(t);
    out.push_back(options);
}

// Which case of the flexural solve applied, and the comparison that decided it.
std::string CaseText(const BookCalc& c) {
    const TBaseRec& r = c.record;
    const FlexureResult& f = c.values.flexure;
    const std::string x = Sig(f.x, 6) + " mm";
    switch (f.path) {
    case FlexurePath::NoFibreNeeded:
        return "Mcf = " + Sig(f.Mcf) + " N·mm < 0：受压区无需承担附加弯矩，不需粘贴受弯碳纤维布，Acf 取 0。";
    case FlexurePath::NegativeDiscriminant:
        return "D = " + Sig(f.D) + " mm² < 0：受压区高度方程无解，截面不够，Acf 取 −1。";
    case FlexurePath::DepthAboveLimit:
        return "x = " + x + " > xLimit = " + Sig(f.xLimit) + " mm：受压区高度超限，截面不够，Acf 取 −1。";
    case FlexurePath::Case1:
        return "x = " + x + " < 2as' = " + Sig(2 * r.as1) +
               " mm：情形 1，对受压钢筋合力点取矩，碳纤维应变取允许应变 [εcf]。";
    case FlexurePath::Case2:
        return "2as' = " + Sig(2 * r.as1) + " mm ≤ x = " + x + " < ξcfb·h = " + Sig(r.xicfb * r.h) +
               " mm：情形 2，碳纤维先达到允许应变，受压区高度取 ξcfb·h。";
    case FlexurePath::Case3:
        return "x = " + x + " ≥ 2as' = " + Sig(2 * r.as1) + " mm 且 x ≥ ξcfb·h = " + Sig(r.xicfb * r.h) +
               " mm：情形 3，混凝土先达到极限压应变，εcf 由应变协调求得。";
    }
    return "";
}

void Checks(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    const FlexureResult& f = c.values.flexure;
    const TBaseInput& in = c.input;
    out.push_back(Heading{2, "三、验算"});
    Table t;
    t.header = {"验算项目", "计算值", "限值", "结论"};
    t.widths = {4.5, 2.5, 2.5, 2.5};
    if (f.path == FlexurePath::NoFibreNeeded)
        t.rows.push_back({"碳纤维所需承担弯矩 Mcf", Sig(f.Mcf) + " N·mm", "≥ 0", "Mcf < 0，不需碳纤维布"});
    else
        t.rows.push_back({"受压区高度方程判别式 D", Sig(f.D) + " mm²", "≥ 0", f.D >= 0 ? "满足" : "不满足，截面不够"});
    if (Computed(c, "x"))
        t.rows.push_back({std::string("受压区高度 x ≤ ") + (in.CheckBox1 ? "0.8ξb·h0" : "ξb·h0"),
                          Sig(f.x) + " mm", Sig(f.xLimit) + " mm", f.x > f.xLimit ? "不满足，截面不够" : "满足"});
    if (in.CheckBox3) {
        std::string verdict;
        if (r.Acf < 0)
            verdict = "截面不够，不提高";
        else if (r.Acf == f.AcfSteel && f.AcfSteel > 0)
            verdict = "Acf 提高至 AcfSteel";
        else
            verdict = "满足";
        t.rows.push_back({"短期组合下钢筋拉应力 ≤ fyk：所需面积 AcfSteel", Sig(f.AcfSteel) + " mm²",
                          "Acf ≥ AcfSteel", verdict});
    } else {
        t.rows.push_back({"短期组合下钢筋拉应力 ≤ fyk", "—", "—", "未选用"});
    }
    if (in.CheckBox2) {
        const double xbh0 = r.xib * c.values.section.h0;
        t.rows.push_back({"未加固截面受压区高度 x0 ≤ ξb·h0", Sig(f.x0) + " mm", Sig(xbh0) + " mm",
                          f.x0 > xbh0 ? "不满足，截面不够" : "满足"});
        if (f.x0 <= xbh0)
            t.rows.push_back({"受弯承载力提高幅度 ≤ 40%：M ≤ 1.4·Mu0", Sig(r.M) + " kN·m",
                              Sig(1.4e-6 * f.Mu0) + " kN·m", 1.4e-6 * f.Mu0 < r.M ? "不满足，截面不够" : "满足"});
    } else {
        t.rows.push_back({"受弯承载力提高幅度 ≤ 40%", "—", "—", "未选用"});
    }
    t.rows.push_back({"剪力 V ≤ Vbrc（混凝土与箍筋）", Sig(r.V) + " kN", Sig(r.Vbrc) + " kN",
                      r.V > r.Vbrc ? "不满足，需粘贴抗剪条带" : "满足，不需抗剪加固"});
    out.push_back(t);
    if (r.Wscf > 1)
        out.push_back(Paragraph{"注：Wscf = " + Sig(r.Wscf, 4) + " > 1，条带宽度大于其间距。", true, false});
}

void Results(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    out.push_back(Heading{2, "四、计算结果"});
    Table t;
    t.header = {"结果", "数值", "单位"};
    t.widths = {6, 3, 2};
    t.rows.push_back({"结论", c.caption, ""});
    t.rows.push_back({"受压区高度 x", Value(c, "x", c.values.flexure.x), "mm"});
    t.rows.push_back({"碳纤维应变 εcf", Value(c, "ecf", r.ecf), ""});
    t.rows.push_back({"碳纤维应力 σcf", Value(c, "sigmacf", r.sigmacf), "N/mm²"});
    t.rows.push_back({"所需碳纤维截面面积 Acf",
                      r.Acf < 0 ? AsReported("Acf", r.Acf) + "（截面不够）" : AsReported("Acf", r.Acf), "mm²"});
    t.rows.push_back({"所需碳纤维布宽度 bcf", Value(c, "bcf", r.bcf), "mm"});
    t.rows.push_back({"碳纤维布层数 ncf", std::to_string(r.ncf), "层"});
    t.rows.push_back({"锚固长度 Ld", r.Acf > 0 ? Value(c, "Ld", r.Ld) : std::string(kNotComputed), "mm"});
    t.rows.push_back({"混凝土与箍筋受剪承载力 Vbrc", Value(c, "Vbrc", r.Vbrc), "kN"});
    t.rows.push_back({"条带宽度与间距之比 Wscf", Value(c, "Wscf", r.Wscf), ""});
    t.rows.push_back({"条带承担剪力 Vbcf", Value(c, "Vbcf", r.Vbcf), "kN"});
    out.push_back(t);
    if (c.caption == kSectionInsufficient && r.Acf >= 0)
        out.push_back(Paragraph{"注：Acf 与 bcf 为受弯计算所得，但加固后受弯承载力的提高幅度超过 40%（或未加固截面受压区"
                                "高度超限），结论为截面不够。",
                                true, false});
}

void Steps(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "二、计算过程"});
    // Which case applied closes the flexural step.
    auto caseText = [&] {
        out.push_back(Paragraph{"受弯计算情形：" + CaseText(c), false, false});
    };
    bool first = true, caseShown = false;
    CalcStep current{};
    int number = 0;
    for (const StepEntry& e : c.steps) {
        if (first || e.step != current) {
            if (!first && current == CalcStep::Flexure && c.completed) caseText(), caseShown = true;
            current = e.step;
            first = false;
            out.push_back(Heading{3, std::to_string(++number) + " " + StepTitle(current)});
        }
        out.push_back(LineOf(e));
    }
    if (c.completed && !caseShown) caseText();
}

void Error(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "计算中止"});
    out.push_back(Paragraph{"计算在 " + c.errorQuantity + " 处中止：" + ErrorKindName(c.errorKind) + "。" +
                                (c.errorMessage.empty() ? "" : "（" + c.errorMessage + "）"),
                            false, true});
    if (!c.errorInputs.empty()) {
        Table t;
        t.header = {"计算所依据的输入", "数值"};
        for (const StepOperand& o : c.errorInputs) t.rows.push_back({o.symbol, Sig(o.value)});
        out.push_back(t);
    }
    out.push_back(Paragraph{"计算未完成，无计算结果；报告文件与结果显示保持上一次计算的内容。", true, false});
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

Chapter BuildChapter(const BookCalc& c, const std::string& date) {
    Chapter ch;
    ch.title = c.input.BaseNameEdit.empty() ? "（未命名构件）" : c.input.BaseNameEdit;
    std::vector<Block>& b = ch.blocks;
    b.push_back(Heading{1, ch.title});
    Table head;
    head.widths = {2, 6};
    head.rows = {{"构件编号", ch.title}, {"计算日期", date}, {"计算程序", ProgramName()}};
    b.push_back(head);
    b.push_back(SignatureBlock{});
    Inputs(c, b);
    Steps(c, b);
    if (!c.completed) {
        Error(c, b);
        return ch;
    }
    Checks(c, b);
    Results(c, b);
    b.push_back(PageBreak{});  // the two figures fill a page
    b.push_back(Heading{2, "五、图示"});
    if (auto f = SectionFigure(c))
        b.push_back(*f);
    else
        b.push_back(Paragraph{"截面尺寸不是正数，无法绘制截面图。", true, false});
    if (auto f = StrainFigure(c)) b.push_back(*f);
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
