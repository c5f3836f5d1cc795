#include "book/summary.h"

#include <cmath>

#include "book/book_content.h"
#include "book/decision_text.h"
#include "book/figures.h"
#include "book/number_format.h"
#include "calc/flexure.h"
#include "materials/selection_lists.h"

namespace karvelo::book {
namespace {


std::vector<const DecisionEntry*> Failed(const BookCalc& c, DecisionKind kind) {
    std::vector<const DecisionEntry*> out;
    for (const DecisionEntry& e : c.Decisions())
        if (e.def->kind == kind && !e.Satisfied()) out.push_back(&e);
    return out;
}

bool Holds(const BookCalc& c, const DecisionDef& d) {
    const DecisionEntry* e = Decided(c, d);
    return e && e->holds;
}

// The sheet needs anchoring from this calculation's own strain.
bool SheetFromEarlierStrain(const BookCalc& c) { return Holds(c, decision::AcfPositive) && !Computed(c, "ecf"); }

std::string FlexureText(const BookCalc& c) {
    const TBaseRec& r = c.record;
    if (Holds(c, decision::McfNegative) && !Holds(c, decision::AcfPositive))
        return "受弯：Mcf < 0，原截面已能承担弯矩，不需粘贴受弯碳纤维布。";
    if (c.Caption() == kSectionInsufficient) {
        std::string why;
        for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
            if (e->def == &decision::DNegative || e->def == &decision::xAboveLimit ||
                e->def == &decision::x0AboveLimit || e->def == &decision::MAboveMu0Max)
                why += "；" + Comparison(c, *e) + "，" + std::string(e->def->Consequence(e->holds));
        if (why.empty() && Holds(c, decision::AcfNegative)) {
            why = "；按所适用情形的公式求得 Acf = " + AsReported("Acf", r.Acf) +
                  " mm² 为负（原钢筋按该情形已能承担 M），程序对负的 Acf 一律判为“截面不够”";
            if (Computed(c, "Mu0"))
                why += "；未加固截面受弯承载力 Mu0 = " + Sig(c.Values().flexure.Mu0 / 1e6, kBookDigits) +
                       " kN·m，M = " + AsReported("M", r.M) + " kN·m";
        }
        return "受弯：截面不够" + why + "。";
    }
    return "受弯：需粘贴碳纤维布，Acf = " + AsReported("Acf", r.Acf) + " mm²；按输入的 " + std::to_string(r.ncf) +
           " 层，bcf = " + AsReported("bcf", r.bcf) + " mm。";
}

void LayerTable(const BookCalc& c, std::vector<Block>& out) {
    Table t;
    t.header = {"层数 ncf", "Km", "[εcf]", "εcf", "Acf (mm²)", "bcf (mm)", "受拉面内", "结论"};
    t.widths = {1.6, 1.3, 1.5, 1.5, 1.5, 1.5, 1.3, 2.6};
    for (const LayerRun& run : c.layers) {
        std::string n = std::to_string(run.ncf);
        if (run.ncf == c.record.ncf) n += "（输入）";
        if (!run.completed) {
            t.rows.push_back({n, AsReported("Km", run.Km), "", "", "", "", "", "计算中止"});
            continue;
        }
        std::string verdict = run.caption;
        if (!run.failed.empty()) {
            verdict += "；不满足：";
            for (std::size_t i = 0; i < run.failed.size(); ++i) verdict += (i ? "、" : "") + run.failed[i];
        }
        const bool sheet = run.bcfComputed && run.Acf > 0;
        t.rows.push_back({n, AsReported("Km", run.Km), AsReported("ecfAllow", run.ecfAllow),
                          run.ecfComputed ? AsReported("ecf", run.ecf) : kNotComputed,
                          AsReported("Acf", run.Acf), run.bcfComputed ? AsReported("bcf", run.bcf) : kNotComputed,
                          sheet ? (run.fits ? "是" : "否") : "—", verdict});
    }
    out.push_back(t);
    bool listed = false;
    for (const LayerRun& run : c.layers) listed |= run.ncf == c.record.ncf;
    if (!listed)
        out.push_back(Paragraph{"输入的 " + std::to_string(c.record.ncf) + " 层不在表内（Km = " +
                                    Sig(c.record.Km, kBookDigits) + "，层数超出表的范围）。",
                                true, false});
}

void SchemeText(const BookCalc& c, std::vector<Block>& out) {
    const Scheme s = ProposedScheme(c);
    if (s.run) {
        out.push_back(Paragraph{"加固方案：梁底粘贴碳纤维布 " + std::to_string(s.run->ncf) + " 层 × 宽 " +
                                    Sig(s.width, 6) + " mm（该层数下 bcf = " + AsReported("bcf", s.run->bcf) +
                                    " mm，按 " + Sig(kWidthIncrement, 3) + " mm 向上取整）。",
                                false, false});
        return;
    }
    std::string why;
    bool anySheet = false, anyFit = false;
    for (const LayerRun& run : c.layers) {
        anySheet |= run.completed && run.Acf > 0 && run.bcfComputed;
        anyFit |= run.fits;
    }
    if (c.layers.empty())
        why = "一层时 Km 已不为正";
    else if (!anySheet)
        why = "各层数下均无可粘贴的碳纤维布（截面不够或不需碳纤维布）";
    else if (!anyFit)
        why = "在 Km 保持为正的 1～" + std::to_string(c.layers.back().ncf) + " 层内，bcf 均大于受拉面宽度";
    else
        why = "bcf 放得下的层数下仍有验算不满足或结论为截面不够";
    out.push_back(Paragraph{"加固方案：无可行方案——" + why + "。应修改截面、材料或加固方式。", false, true});
}

void Anchorage(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    const DecisionEntry* sheet = Decided(c, decision::AcfPositive);
    std::string text;
    if (!sheet || !sheet->holds) {
        text = "锚固：无碳纤维布，无需锚固。";
    } else {
        text = "锚固：Ld = " + AsReported("Ld", r.Ld) + " mm，由碳纤维布应力 σcf = 10⁵·Ecf·εcf 与粘结强度 τcf 求得（εcf = " +
               AsReported("ecf", r.ecf) + "）。";
        if (SheetFromEarlierStrain(c))
            text += "注意：本次计算未求 εcf（Acf 由钢筋应力验算提高），Ld 所用 εcf 为本次会话上一次计算留下的值，"
                    "仅供参考。";
    }
    out.push_back(Paragraph{text, false, SheetFromEarlierStrain(c)});
}

void Shear(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
    if (!need) return;
    if (!need->holds) {
        out.push_back(Paragraph{"受剪：" + Comparison(c, *need) + "，不需抗剪加固。", false, false});
        return;
    }
    out.push_back(Paragraph{"受剪：" + Comparison(c, *need) + "，需粘贴抗剪条带（" +
                                std::string(SymbolText("phi")) + " = " + Sig(r.phi, kBookDigits) +
                                "），条带宽度与间距之比 Wscf = " + AsReported("Wscf", r.Wscf) + "。",
                            false, false});
    if (r.Wscf > 1) {
        out.push_back(Paragraph{"Wscf > 1：所需条带宽度大于间距，即满贴一层仍不足，应增加层数或改用其它加固方式。", false,
                                true});
        return;
    }
    Table t;
    t.header = {"条带宽度 (mm)", "间距 = 宽度 / Wscf (mm)"};
    for (double w : kStripWidths) t.rows.push_back({Sig(w, 6), Sig(w / r.Wscf, kBookDigits)});
    out.push_back(t);
}

void BeforeAfter(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    Table t;
    t.header = {"加固前后", "数值", "单位"};
    t.widths = {6, 3, 2};
    if (Computed(c, "Mu0")) {
        const double Mu0 = c.Values().flexure.Mu0 / 1e6;  // N·mm → kN·m
        t.rows.push_back({"未加固截面受弯承载力 Mu0", Sig(Mu0, kBookDigits), "kN·m"});
        t.rows.push_back({"弯矩设计值 M", AsReported("M", r.M), "kN·m"});
        t.rows.push_back({"M / Mu0", Sig(r.M / Mu0, kBookDigits), ""});
        if (const DecisionEntry* e = Decided(c, decision::MAboveMu0Max))
            t.rows.push_back({"承载力提高幅度（限 " + std::string(kMu0IncreasePercent.view()) + "%）", Sig((r.M / Mu0 - 1) * 100, 3) + "%", Verdict(*e)});
    } else {
        t.rows.push_back({"未加固截面受弯承载力 Mu0", kNotComputed, ""});
        t.rows.push_back({"弯矩设计值 M", AsReported("M", r.M), "kN·m"});
    }
    t.rows.push_back({"混凝土与箍筋受剪承载力 Vbrc", ComputedValue(c, "Vbrc", r.Vbrc), "kN"});
    t.rows.push_back({"条带承担剪力 Vbcf", ComputedValue(c, "Vbcf", r.Vbcf), "kN"});
    t.rows.push_back({"剪力设计值 V", AsReported("V", r.V), "kN"});
    out.push_back(t);
}

}  // namespace

Scheme ProposedScheme(const BookCalc& c) {
    for (const LayerRun& run : c.layers)
        if (run.completed && run.caption != kSectionInsufficient && run.failed.empty() && run.bcfComputed &&
            run.Acf > 0 && run.fits) {
            Scheme s;
            s.run = &run;
            s.width = std::ceil(run.bcf / kWidthIncrement) * kWidthIncrement;
            return s;
        }
    return {};
}

std::string VerdictWords(const BookCalc& c) {
    if (!c.Completed()) return "计算中止";
    if (c.Caption() == kSectionInsufficient) return "截面不够";
    if (!Failed(c, DecisionKind::Check).empty()) return "验算不满足";
    if (!Holds(c, decision::AcfPositive)) return "不需受弯加固";
    return "满足";
}

void Summary(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "一、结论与加固方案"});
    out.push_back(Paragraph{"结论：" + VerdictWords(c) + "。", false, VerdictWords(c) != "满足" &&
                                                                 VerdictWords(c) != "不需受弯加固"});
    out.push_back(Paragraph{FlexureText(c), false, false});
    for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
        out.push_back(Paragraph{"验算不满足：" + std::string(e->def->title) + "，" + Comparison(c, *e) + "，" +
                                    std::string(e->def->Consequence(e->holds)) + "。",
                                false, true});
    for (const DecisionEntry* e : Failed(c, DecisionKind::Advisory))
        out.push_back(Paragraph{"注意：" + Comparison(c, *e) + "，" + std::string(e->def->Consequence(e->holds)) + "。",
                                true, false});
    if (!WrapFormAt(c.input.RadioGroup1))
        out.push_back(Paragraph{"注意：未选受剪加固粘贴形式，φ = " + Sig(c.record.phi, kBookDigits) +
                                    (c.before.phi != 0 ? " 沿用本次会话上一次计算的值。" : "（本次会话此前无计算，未赋值）。"),
                                true, false});
    if (!kConcreteList.IsListed(c.input.CStr) && Computed(c, "x0"))
        out.push_back(Paragraph{"注意：混凝土强度等级为“其它”，fcm 取程序内定值 " + Sig(c.record.fcm, 6) +
                                    " N/mm²，不随输入的 fc 变化；x0、Mu0 与 " +
                                    std::string(kMu0IncreasePercent.view()) + "% 提高幅度的验算以此为准。",
                                true, false});
    if (!Holds(c, decision::McfNegative) || Holds(c, decision::AcfPositive)) {
        out.push_back(Paragraph{"各层数下的计算（其余输入不变；层数增至 Km 不为正或 " +
                                    std::to_string(kMaxSchemeLayers) + " 层为止）：",
                                false, false});
        LayerTable(c, out);
        SchemeText(c, out);
    }
    Anchorage(c, out);
    Shear(c, out);
    BeforeAfter(c, out);
}

std::vector<std::string> SummaryRow(const BookCalc& c) {
    const std::string member = c.input.BaseNameEdit.empty() ? "（未命名构件）" : c.input.BaseNameEdit;
    if (!c.Completed()) return {member, "计算中止", "—", "—", "—", "于 " + c.outcome.error->quantity + "：" + ErrorKindText(c.outcome.error->kind)};
    const Scheme s = ProposedScheme(c);
    const std::string scheme = s.run ? std::to_string(s.run->ncf) + " 层 × " + Sig(s.width, 6) + " mm" : "无";
    const DecisionEntry* sheet = Decided(c, decision::AcfPositive);
    const std::string ld = sheet && sheet->holds ? AsReported("Ld", c.record.Ld) + " mm" : "—";
    const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
    const std::string strips = need && need->holds ? "Wscf = " + AsReported("Wscf", c.record.Wscf) : "不需";
    std::string failed;
    for (const DecisionEntry* e : Failed(c, DecisionKind::Check)) failed += (failed.empty() ? "" : "、") + std::string(e->def->title);
    return {member, VerdictWords(c), scheme, ld, strips, failed.empty() ? "—" : failed};
}

}  // namespace karvelo::book
