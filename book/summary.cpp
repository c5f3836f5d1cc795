/*
 * Writes the summary section of one calculation's book, "一、结论与加固方案", as blocks appended to out,
 * and builds that calculation's row for the summary table. Summary emits, in this order: the
 * verdict, the flexure result or the scheme, the advisories and notes, anchorage, shear, the
 * result for the entered layer count with its per-layer table, and a before-and-after table.
 * VerdictWords, JudgesNoSheet and NoSheetNeeded decide between the four verdicts. SummaryRow uses
 * the same tests in the same order, so the table row and the section agree. A decision that was
 * never reached counts as not holding, through Decided and Holds.
 */
#include "book/summary.h"

#include <cmath>

#include "book/book_content.h"
#include "book/decision_text.h"
#include "book/figures.h"
#include "book/number_format.h"
#include "calc/flexure.h"
#include "calc/material_sources.h"
#include "calc/paper_form.h"
#include "materials/selection_lists.h"

namespace karvelo::book {
namespace {


// Collects the entries of one kind that are not satisfied, in the order of c.Decisions(). The
// pointers point into c's own decisions.
std::vector<const DecisionEntry*> Failed(const BookCalc& c, DecisionKind kind) {
    std::vector<const DecisionEntry*> out;
    for (const DecisionEntry& e : c.Decisions())
        if (e.def->kind == kind && !e.Satisfied()) out.push_back(&e);
    return out;
}

// Returns false both when the decision was never reached (Decided gives null) and when it was
// reached and did not hold.
bool Holds(const BookCalc& c, const DecisionDef& d) {
    const DecisionEntry* e = Decided(c, d);
    return e && e->holds;
}


// The value to as many digits as tell it from the limit it is compared with:
// 2.0004 beside 2, not "2".
std::string DecidingDigits(double value, double limit, int digits) {
    // Adds digits until the rounded value and the rounded limit differ. If value equals limit, it
    // stops at the first count. Where 2.0004 and 2 round alike at four digits, it goes on to five.
    for (int d = digits; d < 17; ++d)
        if (value == limit || Sig(value, d) != Sig(limit, d)) return Sig(value, d);
    return Sig(value, 17);
}

// The verdict speaks of the given design where there is one, even where the
// existing section alone carries M.
bool JudgesNoSheet(const BookCalc& c) { return !c.given && NoSheetNeeded(c); }

// What the book calls the design it checks.
std::string SchemeName(const SchemeCheck& s) { return s.given ? "给定方案" : "方案"; }

// Each failed check of the scheme's check, and what to change.
void SchemeFailures(const BookCalc& c, const SchemeCheck& s, std::vector<Block>& out) {
    // Reports only the scheme's own failed checks. A strip width larger than its spacing gets
    // advice: for a given design, the rule itself; otherwise the strip layer count that fits, or,
    // when stripLayersThatFit is zero, another method. Each paragraph carries the third flag, as
    // the not-met verdict does.
    for (const DecisionEntry& e : s.trace.decisions) {
        if (!e.Failed()) continue;
        std::string text = "不满足：" + std::string(e.def->title) + "，" + Comparison(c, e) + "，" +
                           std::string(e.def->Consequence(e.holds));
        if (e.def == &decision::WscfgAtMostOne && s.given)
            text += "；条带宽度不应大于间距";
        else if (e.def == &decision::WscfgAtMostOne)
            text += s.stripLayersThatFit > 0 ? "；改用 " + std::to_string(s.stripLayersThatFit) + " 层条带可放下"
                                             : "；" + std::to_string(kMaxSchemeLayers) + " 层以内的条带均放不下，应改用其它加固方式";
        out.push_back(Paragraph{text + "。", false, true});
    }
}

// Three outcomes are tried in order. If McfNegative holds without AcfPositive, no sheet is needed.
// If the caption says the section is insufficient, the reasons follow. Otherwise the entered layer
// count's Acf and bcf are given. Only four checks can supply reasons. When none of them failed but
// Acf came out negative, the text explains that a negative Acf is always judged insufficient.
std::string FlexureText(const BookCalc& c) {
    const TBaseRec& r = c.record;
    if (Holds(c, decision::McfNegative) && !Holds(c, decision::AcfPositive))
        return "受弯：Mc < 0，原截面已能承担弯矩，不需粘贴受弯碳纤维布。";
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
        // Each reason already begins with "；", so the parts join directly.
        return "受弯：截面不够" + why + "。";
    }
    return "受弯：需粘贴碳纤维布，Acf = " + AsReported("Acf", r.Acf) + " mm²；按输入的 " + std::to_string(r.ncf) +
           " 层，bcf = " + AsReported("bcf", r.bcf) + " mm。";
}

// Writes one row per layer run and marks the entered count. A run that stopped shows only Km and
// "计算中止". The fit column shows a yes or no only where a positive Acf and a bcf were computed, and
// a dash otherwise.
void LayerTable(const BookCalc& c, std::vector<Block>& out) {
    Table t;
    t.header = {"层数 ncf", "Km", "[εcf]", "εcf", "Acf (mm²)", "bcf (mm)", "受拉面内", "结论"};
    // Wide enough for "本路径未计算" and a strain of eight digits on one line.
    t.widths = {1.5, 1.2, 1.9, 1.9, 1.6, 1.6, 1.2, 2.9};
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
    // The entered count is missing from the table when it lies beyond the range of the runs, so a
    // note is added after the table.
    if (!listed)
        out.push_back(Paragraph{"输入的 " + std::to_string(c.record.ncf) + " 层不在表内（Km = " +
                                    Sig(c.record.Km, kBookDigits) + "，层数超出表的范围）。",
                                true, false});
}

// Handles a given design whose check stopped first, and returns after it. Otherwise it states
// either the given design or the proposed one, whose width is the run's bcf rounded up by
// kSchemeWidthIncrement. It then reports the scheme's check and its failures. With no scheme, the
// first matching reason is given: no runs at all, no run with a sheet, no run that fits, or failed
// checks.
void SchemeText(const BookCalc& c, std::vector<Block>& out) {
    if (c.given && !c.given->check) {
        out.push_back(Paragraph{"给定方案：" + DesignText(c.given->design) + "。给定方案验算在 " + c.given->stoppedAt +
                                    " 处中止：" + ErrorKindText(c.given->error) + "，应检查给定方案的输入。",
                                false, true});
        return;
    }
    if (c.scheme && c.scheme->given) {
        out.push_back(Paragraph{"给定方案：" + DesignText(c.scheme->design) + "（由设计人给定，按其验算）。", false, false});
    } else if (c.scheme) {
        const SchemeCheck& s = *c.scheme;
        const LayerRun& run = c.layers[s.layer];
        out.push_back(Paragraph{"加固方案：梁底粘贴碳纤维布 " + std::to_string(s.design.ncf) + " 层 × 宽 " +
                                    Sig(s.design.bcf, 6) + " mm（该层数下 bcf = " + AsReported("bcf", run.bcf) +
                                    " mm，按 " + Sig(kSchemeWidthIncrement, 3) + " mm 向上取整）。",
                                false, false});
    }
    if (c.scheme) {
        const SchemeCheck& s = *c.scheme;
        const DesignCheck& k = s.check;
        out.push_back(Paragraph{SchemeName(s) + "验算：Acf = " + Sig(k.Acf, kBookDigits) + " mm²，受压区高度 x = " +
                                    Sig(k.x, kBookDigits) + " mm，εcf = " + Sig(k.ecf, kBookDigits) +
                                    "，受弯承载力 Mu = " + Sig(k.Mu, kBookDigits) + " kN·m，M / Mu = " +
                                    DecidingDigits(k.MRatio, 1, kBookDigits) + (k.MRatio <= 1 ? " ≤ 1" : " > 1") +
                                    (s.given ? "（验算各式见“七、给定方案验算”）。" : "（验算各式见“七、方案验算”）。"),
                                false, false});
        SchemeFailures(c, s, out);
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
        why = "各层数下均无可粘贴的碳纤维布（截面不够）";
    else if (!anyFit)
        why = "在 Km 保持为正的 1～" + std::to_string(c.layers.back().ncf) + " 层内，bcf 均大于受拉面宽度";
    else
        why = "bcf 放得下的层数下仍有验算不满足或结论为截面不够";
    out.push_back(Paragraph{"加固方案：无可行方案——" + why + "。应修改截面、材料或加固方式。", false, true});
}

// The cases are tried in order: no sheet, no scheme, a check not met, and then Ld with its
// formula.
void Anchorage(const BookCalc& c, std::vector<Block>& out) {
    if (JudgesNoSheet(c)) {
        out.push_back(Paragraph{"锚固：无碳纤维布，无需锚固。", false, false});
        return;
    }
    if (!c.scheme) {
        out.push_back(Paragraph{c.given ? "锚固：给定方案验算中止，不给出锚固长度。" : "锚固：无可行方案，不给出锚固长度。",
                                false, false});
        return;
    }
    const SchemeCheck& s = *c.scheme;
    if (!s.check.satisfied) {
        out.push_back(Paragraph{"锚固：" + SchemeName(s) + "验算不满足，不给出锚固长度。", false, false});
        return;
    }
    out.push_back(Paragraph{"锚固：Ld = " + Sig(s.check.Ld, kBookDigits) + " mm，按" + SchemeName(s) + "的 " +
                                std::to_string(s.design.ncf) + " 层由碳纤维布应力 σcf = " +
                                Sig(s.check.sigmacf, kBookDigits) + " N/mm² 与粘结强度 τcf 求得（Ld = σcf·ncf·tcf / τcf）。",
                            false, false});
}

// The strips of the calculation as entered, with its own layer count.
void EnteredShear(const BookCalc& c, std::vector<Block>& out) {
    // Writes nothing when V against Vbrc was never decided.
    const TBaseRec& r = c.record;
    const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
    if (!need) return;
    if (!need->holds) {
        out.push_back(Paragraph{"受剪：" + Comparison(c, *need) + "，不需抗剪加固。", false, false});
        return;
    }
    out.push_back(Paragraph{"受剪：" + Comparison(c, *need) + "，需粘贴抗剪条带 " + std::to_string(r.ncf) + " 层（" +
                                std::string(SymbolText("phi")) + " = " + Sig(r.phi, kBookDigits) +
                                "），条带宽度与间距之比 Wscf = " + AsReported("Wscf", r.Wscf) + "。",
                            false, false});
    if (FailsBound(decision::WscfAtMostOne, r.Wscf)) {
        // Suggests the layer count that would fit: Wscf 1.4 at 2 layers gives ceil(2.8) = 3
        // layers, if that is within kMaxSchemeLayers.
        const int fit = static_cast<int>(std::ceil(r.Wscf * r.ncf));
        out.push_back(Paragraph{"Wscf > 1：" + std::to_string(r.ncf) + " 层条带所需宽度大于间距，无法粘贴；" +
                                    (fit <= kMaxSchemeLayers ? "改用 " + std::to_string(fit) + " 层条带可放下。"
                                                             : "应改用其它加固方式。"),
                                false, true});
        return;
    }
    Table t;
    t.header = {"条带宽度 (mm)", "间距 = 宽度 / Wscf (mm)"};
    // Spacing is width / Wscf: a 100 mm strip at Wscf 0.5 gives 200 mm.
    for (double w : kStripWidths) t.rows.push_back({Sig(w, 6), Sig(w / r.Wscf, kBookDigits)});
    out.push_back(t);
}

// The strips of the given design, as given.
void GivenShear(const BookCalc& c, const SchemeCheck& s, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
    // Without the decision, V is stated alone.
    const std::string against = need ? Comparison(c, *need) : "V = " + AsReported("V", r.V) + " kN";
    if (!s.stripsNeeded) {
        out.push_back(Paragraph{"受剪：" + against + "，给定方案无抗剪条带" +
                                    (s.check.VRatio <= 1 ? "，不需抗剪加固。" : "，受剪承载力不足。"),
                                false, s.check.VRatio > 1});
        return;
    }
    out.push_back(Paragraph{"受剪：" + against + "，给定抗剪条带 " + std::to_string(s.design.stripLayers) + " 层（" +
                                std::string(SymbolText("phi")) + " = " + Sig(s.design.phi, kBookDigits) + "），宽 " +
                                Sig(s.design.stripWidth, 6) + " mm，间距 " + Sig(s.design.stripSpacing, 6) +
                                " mm，Wscf = " + Sig(s.check.Wscf, kBookDigits) + "，Vbcf = " +
                                Sig(s.check.Vbcf, kBookDigits) + " kN，V / (Vbrc + Vbcf) = " +
                                DecidingDigits(s.check.VRatio, 1, kBookDigits) + "。",
                            false, false});
}

// No sheet leads to the entered strips, and a given scheme leads to its own strips. Without a
// scheme, only the need comparison is written. A proposed scheme gets its strips and a spacing
// table.
void Shear(const BookCalc& c, std::vector<Block>& out) {
    if (JudgesNoSheet(c)) {
        EnteredShear(c, out);
        return;
    }
    if (c.scheme && c.scheme->given) {
        GivenShear(c, *c.scheme, out);
        return;
    }
    const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
    if (!c.scheme) {
        if (need)
            out.push_back(Paragraph{"受剪：" + Comparison(c, *need) + "，" +
                                        (need->holds ? "无可行方案，不给出抗剪条带。" : "不需抗剪加固。"),
                                    false, false});
        return;
    }
    const SchemeCheck& s = *c.scheme;
    // V, Vbrc and Wscf are taken from the run at the scheme's layer count, not from the entered
    // record.
    const TBaseRec& r = c.layers[s.layer].record;
    if (!s.stripsNeeded) {
        out.push_back(Paragraph{"受剪：V = " + AsReported("V", r.V) + " kN ≤ Vbrc = " + AsReported("Vbrc", r.Vbrc) +
                                    " kN，不需抗剪加固。",
                                false, false});
        return;
    }
    if (FailsBound(decision::WscfgAtMostOne, s.check.Wscf)) {
        out.push_back(Paragraph{"受剪：方案的 " + std::to_string(s.design.stripLayers) + " 层条带所需 Wscf = " +
                                    AsReported("Wscf", r.Wscf) + " > 1，条带宽度大于间距，无法粘贴；不给出条带。",
                                false, true});
        return;
    }
    out.push_back(Paragraph{"受剪：V = " + AsReported("V", r.V) + " kN > Vbrc = " + AsReported("Vbrc", r.Vbrc) +
                                " kN，粘贴抗剪条带 " + std::to_string(s.design.stripLayers) + " 层（与方案层数相同，" +
                                std::string(SymbolText("phi")) + " = " + Sig(s.design.phi, kBookDigits) + "），宽 " +
                                Sig(s.design.stripWidth, 6) + " mm，间距 " + Sig(s.design.stripSpacing, 6) +
                                " mm（所需 Wscf = " + AsReported("Wscf", r.Wscf) + "，取 " +
                                Sig(s.check.Wscf, kBookDigits) + "），Vbcf = " + Sig(s.check.Vbcf, kBookDigits) +
                                " kN，V / (Vbrc + Vbcf) = " + DecidingDigits(s.check.VRatio, 1, kBookDigits) + "。",
                            false, false});
    Table t;
    t.header = {"条带宽度 (mm)", "最大间距 = 宽度 / Wscf (mm)"};
    for (double w : kStripWidths) t.rows.push_back({Sig(w, 6), Sig(w / r.Wscf, kBookDigits)});
    out.push_back(t);
}

// The Mu0 rows appear only when Mu0 was computed, converted from N·mm to kN·m. The increase row
// appears only when its check was decided: M / Mu0 = 1.25 shows 25% against (kMu0Factor − 1) ×
// 100.
void BeforeAfter(const BookCalc& c, std::vector<Block>& out) {
    const TBaseRec& r = c.record;
    Table t;
    t.header = {"加固前后", "数值", "单位"};
    t.widths = {6, 3, 2};
    if (Computed(c, "Mu0")) {
        const double Mu0 = c.Values().flexure.Mu0 / 1e6;  // N·mm → kN·m
        t.rows.push_back({"未加固截面受弯承载力 Mu0", Sig(Mu0, kBookDigits), "kN·m"});
        t.rows.push_back({"弯矩设计值 M", AsReported("M", r.M), "kN·m"});
        // To the digits that decide the check against the factor on Mu0.
        t.rows.push_back({"M / Mu0", DecidingDigits(r.M / Mu0, kMu0Factor, kBookDigits), ""});
        if (const DecisionEntry* e = Decided(c, decision::MAboveMu0Max))
            t.rows.push_back({"承载力提高幅度（限 " + std::string(kMu0IncreasePercent.view()) + "%）",
                              DecidingDigits((r.M / Mu0 - 1) * 100, (kMu0Factor - 1) * 100, 3) + "%", Verdict(*e)});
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

std::string DesignText(const GivenDesign& d) {
    std::string text = "碳纤维布 " + std::to_string(d.ncf) + " 层 × 宽 " + Sig(d.bcf, 6) + " mm";
    // Strips are described only when the design has strip layers.
    if (d.stripLayers > 0)
        text += "；抗剪条带 " + std::to_string(d.stripLayers) + " 层，宽 " + Sig(d.stripWidth, 6) + " mm，间距 " +
                Sig(d.stripSpacing, 6) + " mm";
    return text;
}

Scheme ProposedScheme(const BookCalc& c) {
    // Returns an empty Scheme when there is no scheme or its layer index lies outside the runs.
    if (!c.scheme || c.scheme->layer >= c.layers.size()) return {};
    Scheme s;
    s.run = &c.layers[c.scheme->layer];
    s.width = c.scheme->design.bcf;
    return s;
}

bool NoSheetNeeded(const BookCalc& c) {
    // A calculation that did not complete, or one where AcfPositive holds, always needs judging as
    // a sheet case. McfNegative alone is enough for no sheet. Otherwise a negative Acf is needed,
    // with neither DNegative nor xAboveLimit holding.
    if (!c.Completed() || Holds(c, decision::AcfPositive)) return false;
    if (Holds(c, decision::McfNegative)) return true;
    if (!Holds(c, decision::AcfNegative) || Holds(c, decision::DNegative) || Holds(c, decision::xAboveLimit))
        return false;
    // A case formula gave a negative area at a positive sheet strain: the bars
    // alone carry M, unless the steel-stress option asks for fibre under Ms.
    return Computed(c, "ecf") && c.record.ecf > 0 && !(c.input.CheckBox3 && c.Values().flexure.AcfSteel > 0);
}

std::string VerdictWords(const BookCalc& c) {
    // The verdicts are tried in order: stopped (the calculation, or a given design's check), no
    // sheet, met, and otherwise not met.
    if (!c.Completed() || (c.given && !c.given->check)) return kVerdictStopped;
    if (JudgesNoSheet(c)) return kVerdictNoSheet;
    if (c.scheme && c.scheme->check.satisfied) return kVerdictMet;
    return kVerdictNotMet;
}

// Appends the whole section to out. The as-entered paragraph and the layer table are written only
// when a sheet is needed.
void Summary(const BookCalc& c, std::vector<Block>& out) {
    out.push_back(Heading{2, "一、结论与加固方案"});
    const std::string verdict = VerdictWords(c);
    out.push_back(Paragraph{"结论：" + verdict + "。", false, verdict == kVerdictNotMet});
    const bool noSheet = JudgesNoSheet(c);
    if (noSheet) {
        std::string why = Holds(c, decision::McfNegative) ? "Mc < 0" : "按所适用情形的公式求得 Acf = " +
                                                                             AsReported("Acf", c.record.Acf) + " mm² 为负";
        if (Computed(c, "Mu0"))
            why += "，未加固截面受弯承载力 Mu0 = " + Sig(c.Values().flexure.Mu0 / 1e6, kBookDigits) + " kN·m，M = " +
                   AsReported("M", c.record.M) + " kN·m";
        out.push_back(Paragraph{"受弯：" + why + "，原截面已能承担弯矩，不需粘贴碳纤维布（受剪见下）。", false, false});
    } else {
        SchemeText(c, out);
        // Without a scheme, failed checks are listed here as failures. With a scheme, they are
        // listed further down, against the entered layer count, as notes.
        if (!c.scheme)
            for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
                out.push_back(Paragraph{"验算不满足：" + std::string(e->def->title) + "，" + Comparison(c, *e) + "，" +
                                            std::string(e->def->Consequence(e->holds)) + "。",
                                        false, true});
    }
    for (const DecisionEntry* e : Failed(c, DecisionKind::Advisory))
        out.push_back(Paragraph{"注意：" + Comparison(c, *e) + "，" + std::string(e->def->Consequence(e->holds)) + "。",
                                true, false});
    // With no wrap form chosen, φ is taken over from the session. A nonzero previous φ is taken to
    // mean an earlier calculation ran.
    if (!WrapFormAt(c.input.RadioGroup1))
        out.push_back(Paragraph{"注意：未选受剪加固粘贴形式，φ = " + Sig(c.record.phi, kBookDigits) +
                                    (c.before.phi != 0 ? " 沿用本次会话上一次计算的值。" : "（本次会话此前无计算，未赋值）。"),
                                true, false});
    // Finds the input list that chooses fcm and reads the entered value through its pointer to
    // member. std::get throws if the member holds another alternative. An unlisted value, together
    // with a computed x0, gives the note.
    const InputSpec& grade = *ChoosingList(MaterialSourceOf("fcm"));
    if (!grade.entries.IsListed(c.input.*std::get<std::int32_t TBaseInput::*>(grade.member)) && Computed(c, "x0"))
        out.push_back(Paragraph{"注意：混凝土强度等级为“其它”，fcm 取程序内定值 " + Sig(c.record.fcm, 6) +
                                    " N/mm²，不随输入的 fc 变化；x0、Mu0 与 " +
                                    std::string(kMu0IncreasePercent.view()) + "% 提高幅度的验算以此为准。",
                                true, false});
    Anchorage(c, out);
    Shear(c, out);
    if (!noSheet) {
        // The calculation as entered, and each layer count.
        out.push_back(Paragraph{"按输入的 " + std::to_string(c.record.ncf) + " 层计算：" + FlexureText(c).substr(std::string("受弯：").size()), false, false});
        if (c.scheme)
            for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
                out.push_back(Paragraph{"按输入的 " + std::to_string(c.record.ncf) + " 层验算不满足：" +
                                            std::string(e->def->title) + "，" + Comparison(c, *e) + "，" +
                                            std::string(e->def->Consequence(e->holds)) + "。",
                                        true, false});
        out.push_back(Paragraph{"各层数下的计算（其余输入不变；层数增至 Km 不为正或 " +
                                    std::to_string(kMaxSchemeLayers) + " 层为止）：",
                                false, false});
        LayerTable(c, out);
    }
    BeforeAfter(c, out);
}

// Returns six columns: member, verdict, scheme, Ld, strips, and either the failures or the reason.
// The cases are tried in the same order as VerdictWords.
std::vector<std::string> SummaryRow(const BookCalc& c) {
    const std::string member = c.input.BaseNameEdit.empty() ? "（未命名构件）" : c.input.BaseNameEdit;
    // A calculation that stopped names, in its last column, the quantity where it stopped and the
    // kind of error.
    if (!c.Completed()) return {member, kVerdictStopped, kNothingToGive, kNothingToGive, kNothingToGive, "于 " + std::string(PaperSymbol(c.outcome.error->quantity)) + "：" + ErrorKindText(c.outcome.error->kind)};
    const std::string verdict = VerdictWords(c);
    if (JudgesNoSheet(c)) {
        const DecisionEntry* need = Decided(c, decision::VAboveVbrc);
        const std::string strips = need && need->holds ? std::to_string(c.record.ncf) + " 层，Wscf = " +
                                                             AsReported("Wscf", c.record.Wscf)
                                                       : "不需";
        std::string failed;
        for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
            failed += (failed.empty() ? "" : "、") + std::string(e->def->title);
        return {member, verdict, "不需", kNothingToGive, strips, failed.empty() ? kNothingToGive : failed};
    }
    if (c.given && !c.given->check)
        return {member, verdict, "给定 " + std::to_string(c.given->design.ncf) + " 层 × " + Sig(c.given->design.bcf, 6) + " mm",
                kNothingToGive, kNothingToGive, "给定方案验算于 " + c.given->stoppedAt + "：" + ErrorKindText(c.given->error)};
    if (!c.scheme) {
        std::string failed;
        for (const DecisionEntry* e : Failed(c, DecisionKind::Check))
            failed += (failed.empty() ? "" : "、") + std::string(e->def->title);
        return {member, verdict, "无", kNothingToGive, kNothingToGive, failed.empty() ? "无可行方案" : failed};
    }
    const SchemeCheck& s = *c.scheme;
    const std::string scheme = std::string(s.given ? "给定 " : "") + std::to_string(s.design.ncf) + " 层 × " +
                               Sig(s.design.bcf, 6) + " mm";
    const bool met = s.check.satisfied;
    const std::string ld = met ? Sig(s.check.Ld, kBookDigits) + " mm" : kNothingToGive;
    std::string strips = s.given ? "无" : "不需";
    // Strip details are given only when the check is met. Without strips, a given design shows "无"
    // and a proposed one shows "不需".
    if (s.stripsNeeded)
        strips = met ? std::to_string(s.design.stripLayers) + " 层 " + Sig(s.design.stripWidth, 6) + "@" +
                           Sig(s.design.stripSpacing, 6)
                     : kNothingToGive;
    std::string failed;
    // Failures come from the scheme's own trace, not from the calculation's decisions.
    for (const DecisionEntry& e : s.trace.decisions)
        if (e.Failed()) failed += (failed.empty() ? "" : "、") + std::string(e.def->title);
    return {member, verdict, scheme, ld, strips, failed.empty() ? kNothingToGive : failed};
}

}  // namespace karvelo::book
