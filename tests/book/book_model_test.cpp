// The calculation book's content and figures, read on the document model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <set>

#include "book_support.h"
#include "calc/capacity_limit.h"
#include "book/figure_geometry.h"
#include "book/fonts.h"
#include "book/long_runs.h"
#include "book/notation.h"
#include "book/number_format.h"
#include "book/packed_input.h"
#include "book/summary.h"
#include "book/table_columns.h"
#include "calc/formula_text.h"
#include "calc/paper_form.h"
#include "calc/quantities.h"
#include "report/run_calculation.h"
#include "book/svg_writer.h"
#include "calc/input_catalogue.h"
#include "materials/selection_lists.h"

namespace karvelo::book {
namespace {

using namespace testing;

// The capacity limit as the tests expect it, from its factor alone: the
// increase in per cent, the factor and the limit as the book names them, and
// the default beam's Mu0 (kN·m, worked by hand).
std::string IncreasePercent() { return std::to_string(std::lround((kMu0Factor - 1) * 100)); }
std::string Factor() { return Sig(kMu0Factor, 6); }
std::string Mu0Max() { return Factor() + "·Mu0"; }
constexpr double kDefaultMu0 = 479.915455;

constexpr const char* kDate = "2026-12-13";

// A run without a blank longer than the book shows is cut after kLongestRun
// characters (not bytes) and marked; every other text is drawn as it is.
TEST(LongRuns, CutAfterTheLongestRunTheBookShows) {
    const std::string longest(kLongestRun, 'L');
    const std::string han = "梁";
    std::string hans;
    for (std::size_t i = 0; i < kLongestRun + 5; ++i) hans += han;
    std::string cutHans;
    for (std::size_t i = 0; i < kLongestRun; ++i) cutHans += han;
    const struct {
        std::string text, shown;
    } cases[] = {
        {"KL-1", "KL-1"},
        {longest, longest},
        {longest + "L", longest + "…"},
        {longest + "LLLLLL 短", longest + "… 短"},
        {longest + " " + longest, longest + " " + longest},  // runs counted apart
        {longest + "\u3000" + longest, longest + "\u3000" + longest},
        {hans, cutHans + "…"},  // characters, not bytes
        {"L" + std::string(4 * kLongestRun, ' ') + "L", "L" + std::string(4 * kLongestRun, ' ') + "L"},
    };
    for (const auto& c : cases) EXPECT_EQ(CutLongRuns(c.text), c.shown) << c.text.substr(0, 40);
}

// A packed input set comes back as it went in: every worked beam, and texts
// that are empty, long (a length over several bytes) or hold any byte.
TEST(PackedInput, ComesBackAsItWentIn) {
    std::vector<TBaseInput> inputs;
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) inputs.push_back(BeamInput(w.id));
    TBaseInput odd;
    odd.BaseNameEdit = std::string(70000, 'L') + "梁";
    odd.MEdit = "";
    odd.VEdit = std::string("1\0\x80\xff", 4);
    odd.CStr = -1;
    odd.RadioGroup1 = 1 << 30;
    odd.CheckBox1 = !odd.CheckBox1;
    odd.CheckBox4 = !odd.CheckBox4;
    inputs.push_back(odd);
    // Every text input of every table of the catalogue (the given design's
    // among them) with a text of its own.
    TBaseInput named;
    for (const InputSpec& spec : kCalculationInputs)
        if (const auto text = std::get_if<std::string TBaseInput::*>(&spec.member))
            named.*(*text) = std::string(spec.name) + "=7";
    inputs.push_back(named);
    for (const TBaseInput& in : inputs) EXPECT_EQ(PackedInput(in).Unpack(), in) << in.BaseNameEdit.substr(0, 20);
}

TEST(BookContent, DefaultBeamHeaderCaseChecksAndResult) {
    const BookCalc c = RunBeam(TBaseInput{});
    ASSERT_TRUE(c.Completed());
    const Chapter ch = BuildChapter(c, kDate);
    EXPECT_EQ(ch.title, "XX工程 J-1");
    EXPECT_EQ(Row(ch, "计算日期")[1], kDate);
    EXPECT_EQ(Row(ch, "计算程序")[1], ProgramName());
    EXPECT_EQ(BlocksOf<SignatureBlock>(ch).size(), 1u);
    // The flange width as used after the raise to b, beside the typed one.
    EXPECT_EQ(Row(ch, "受压翼缘宽度")[2], "200");
    EXPECT_EQ(Row(ch, "受压翼缘宽度")[3], "500");
    EXPECT_EQ(Row(ch, "混凝土轴心抗压强度设计值")[3], "15");
    // A listed grade: the disabled field's leftover text is not shown as an input.
    EXPECT_EQ(Row(ch, "混凝土轴心抗压强度设计值")[2], "—");
    EXPECT_EQ(Row(ch, "碳纤维布单位面积质量")[4], "g/m²");
    EXPECT_EQ(Row(ch, "弯矩设计值（含初始弯矩）")[4], "kN·m");
    EXPECT_EQ(Row(ch, "纵向受拉钢筋面积")[1], "As");
    EXPECT_EQ(Row(ch, "箍筋面积")[1], "Asv");
    EXPECT_EQ(Row(ch, "混凝土轴心抗压强度设计值")[5], "C30（表列）");
    EXPECT_EQ(Row(ch, "纵向受拉钢筋抗拉强度设计值")[5], "Ⅱ级（表列）");
    EXPECT_EQ(Row(ch, "箍筋抗拉强度设计值")[5], "Ⅰ级（表列）");
    EXPECT_EQ(Row(ch, "受剪加固粘贴形式")[2], "U形粘贴");
    EXPECT_EQ(Row(ch, "控制加固后受弯承载力的提高幅度不超过" + IncreasePercent() + "%")[1], "已选用");
    // The depth option reads whole, as the window's caption and its two labels do.
    EXPECT_EQ(Row(ch, "控制受压区高度不大于")[0], "控制受压区高度不大于0.8ξb·h0");

    // The "other" entry: the typed property values are used.
    TBaseInput other;
    other.CStr = kConcreteList.OtherPosition();
    other.fcstr = "13.3";
    const Chapter typed = BuildChapter(RunBeam(other), kDate);
    EXPECT_EQ(Row(typed, "混凝土强度等级")[2], "其它");
    EXPECT_EQ(Row(typed, "混凝土轴心抗压强度设计值")[2], "13.3");
    EXPECT_EQ(Row(typed, "混凝土轴心抗压强度设计值")[3], "13.3");
    EXPECT_EQ(Row(typed, "混凝土轴心抗压强度设计值")[5], "按输入值");
    // fcm of the "other" entry does not follow the typed fc: the summary says so.
    EXPECT_NE(AllText(typed).find("fcm 取程序内定值 5.5 N/mm²"), std::string::npos) << AllText(typed);
    // The steps write Ld 0 where there is no sheet: the book says no length was formed.
    EXPECT_NE(AllText(BuildChapter(RunBeam(BeamInput("F04")), kDate)).find("Ld =  =  = 本路径未计算"), std::string::npos);

    const std::string text = AllText(ch);
    EXPECT_NE(text.find("情形 3"), std::string::npos) << text;
    EXPECT_NE(text.find("x = 156.0 mm ≥ ξcfb·h = 112.2 mm：情形 3"), std::string::npos) << text;

    EXPECT_EQ(Row(ch, "受压区高度：x ≤ 0.8·ξb·h0")[2], "0.8·ξb·h0 = 224.1 mm");
    EXPECT_EQ(Row(ch, "受压区高度：x ≤ 0.8·ξb·h0")[3], "满足");
    EXPECT_EQ(Row(ch, "受弯承载力提高幅度")[3], "满足");
    EXPECT_EQ(Row(ch, "剪力（混凝土与箍筋）：V ≤ Vbrc")[3], "满足，不需抗剪加固");
    EXPECT_EQ(Row(ch, "短期组合下钢筋拉应力")[3], "满足");
    // 762 mm of sheet on a 500 mm soffit: a failed check, shown on the summary.
    EXPECT_EQ(Row(ch, "碳纤维布宽度：bcf ≤ 受拉面宽度")[3], "不满足：受拉面放不下，应增加层数");
    EXPECT_NE(text.find("验算不满足：碳纤维布宽度"), std::string::npos) << text;

    EXPECT_EQ(Row(ch, "结论")[1], "bcf=762mm");
    // Results to the digits the report prints them.
    const std::vector<std::pair<const char*, const char*>> results = {
        {"受压区高度 x", "156.0"}, {"碳纤维应变 εcf", "0.005889"}, {"碳纤维应力 σcf", "1236.7"},
        {"所需碳纤维截面面积 Acf", "84.6"}, {"所需碳纤维布宽度 bcf", "762.4"}, {"锚固长度 Ld", "275"},
        {"混凝土与箍筋受剪承载力 Vbrc", "525.1"}, {"条带宽度与间距之比 Wscf", "0.000"},
        {"条带承担剪力 Vbcf", "0.0"}};
    for (const auto& [label, value] : results) EXPECT_EQ(Row(ch, label)[1], value) << label;
    EXPECT_EQ(text.find(kNotComputed), std::string::npos) << text;
}

// Each step's quantities from the trace: symbol = formula = numbers = result,
// the result to the digits the report prints it.
TEST(BookContent, DefaultBeamFormulaLines) {
    const Chapter ch = BuildChapter(RunBeam(TBaseInput{}), kDate);
    const std::string text = AllText(ch);
    for (const std::string& line : std::initializer_list<std::string>{
             "ρte = As / Ate = 3437 / 137500 = 0.0250 ",
             "h0 = h − as = 550 − 35.0 = 515 mm",
             "σsi = Mi / (As·η·h0) = (100.0×10⁶) / (3437×0.87×515) = 64.94 N/mm²",
             "x = h − √(D) = 550 − √(155222) = 156.0 mm",
             "εcf = 0.8·εcu·h / x − εcu − εi = 0.8×0.0033×550 / 156.0 − 0.0033 − 1.18×10⁻⁴ = 0.005889 ",
             "Acf = (fc·b·x − fy·As + f′y·A′s) / (Ecf·εcf) =",
             "= 84.6 mm²",
             "bcf = Acf / (ncf·tcf) = 84.6 / (1×0.111) = 762.4 mm",
             "Ld = Ecf·εcf·Acf / (τcf·bcf) =",
             Mu0Max() + " =  = " + Factor() + "×479915455 = " + Sig(kMu0Factor * kDefaultMu0, 4) + "×10⁶ N·mm = " +
                 Sig(kMu0Factor * kDefaultMu0, 4) + " kN·m",
             "ξcfb·h =  = 0.204×550 = 112.2 mm",
             "Vbrc = 0.07·fc·b·h0 + 1.5·fyv·Asv·h0 = 0.07×15.0×500×515 + 1.5×210×1.57×515 = 525.1×10³ N = 525.1 kN",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Steps in order, each once.
    std::vector<std::string> steps;
    for (const Heading& h : BlocksOf<Heading>(ch))
        if (h.level == 3) steps.push_back(h.text);
    EXPECT_EQ(steps, (std::vector<std::string>{"1 截面参数", "2 加固前初始应变与碳纤维应变限值", "3 受弯加固计算",
                                               "4 锚固长度", "5 抗剪加固计算"}));
}

// What each road of the flexural solve leaves unset is said to be so, and no
// earlier calculation's value is shown as this one's result.
TEST(BookContent, ValuesNotComputedOnThePath) {
    struct Case {
        const char* beam;
        std::vector<const char*> notComputed;
        std::vector<const char*> computed;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"F04", {"碳纤维应变 εcf", "碳纤维应力 σcf", "所需碳纤维布宽度 bcf", "锚固长度 Ld"}, {"受压区高度 x"}, "截面不够"},
        {"F06", {"受压区高度 x", "碳纤维应变 εcf", "所需碳纤维布宽度 bcf"}, {}, "截面不够"},
        {"F13", {"受压区高度 x", "碳纤维应变 εcf", "锚固长度 Ld"}, {"所需碳纤维布宽度 bcf"}, "bcf=0mm"},
        {"F03", {}, {"碳纤维应变 εcf", "所需碳纤维布宽度 bcf"}, "截面不够"},
    };
    const TBaseInput first;  // the default beam leaves εcf, σcf and bcf behind
    for (const Case& k : cases) {
        SCOPED_TRACE(k.beam);
        const BookCalc c = RunBeam(BeamInput(k.beam), &first);
        const Chapter ch = BuildChapter(c, kDate);
        EXPECT_EQ(Row(ch, "结论")[1], k.caption);
        for (const char* r : k.notComputed) EXPECT_EQ(Row(ch, r)[1], kNotComputed) << r;
        for (const char* r : k.computed) EXPECT_NE(Row(ch, r)[1], kNotComputed) << r;
    }
}

TEST(BookContent, ChecksFollowTheOptions) {
    TBaseInput in = BeamInput("F05");  // M 700, option 1 cleared: rejected only by the capacity limit
    const Chapter ch = BuildChapter(RunBeam(in), kDate);
    EXPECT_EQ(Row(ch, "受压区高度：x ≤ ξb·h0")[3], "满足");
    EXPECT_EQ(Row(ch, "受弯承载力提高幅度")[3], "不满足：加固后受弯承载力的提高幅度超过 " + IncreasePercent() + "%，截面不够");
    EXPECT_EQ(Row(ch, "结论")[1], "截面不够");

    in = TBaseInput{};
    in.CheckBox2 = in.CheckBox3 = false;
    const Chapter off = BuildChapter(RunBeam(in), kDate);
    EXPECT_EQ(Row(off, "受弯承载力提高幅度")[3], "未选用");
    EXPECT_EQ(Row(off, "短期组合下钢筋拉应力")[3], "未选用");

    const Chapter raised = BuildChapter(RunBeam(BeamInput("F01")), kDate);  // Ms 600
    EXPECT_EQ(Row(raised, "短期组合下钢筋拉应力")[3], "Acf 提高至 Acf,s");

    const Chapter shear = BuildChapter(RunBeam(BeamInput("V01")), kDate);  // V 700
    EXPECT_EQ(Row(shear, "剪力（混凝土与箍筋）：V ≤ Vbrc")[3], "需粘贴抗剪条带");
    EXPECT_NE(AllText(shear).find("Wscf = 2.069 > 1"), std::string::npos);
}

TEST(BookContent, CaseTextNamesTheDecidingComparison) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"F10", "< 2a′s = 70 mm：情形 1"},
        {"F09", "x = 81.4 mm < ξcfb·h = 110 mm：情形 2"},
        {"F04", "> 0.8·ξb·h0 = 224.1 mm：受压区高度超限"},
        {"F06", "D = −27444 mm² < 0：受压区高度方程无解"},
        {"F13", "< 0：受压区无需承担附加弯矩"},
    };
    for (const auto& [beam, expected] : cases) {
        const std::string text = AllText(BuildChapter(RunBeam(BeamInput(beam)), kDate));
        EXPECT_NE(text.find(expected), std::string::npos) << beam << "\n" << text;
    }
}

TEST(BookContent, StoppingBeamNamesTheError) {
    const BookCalc c = RunBeam(BeamInput("E05"));  // As 0: σsi divides by zero
    ASSERT_FALSE(c.Completed());
    const Chapter ch = BuildChapter(c, kDate);
    const std::string text = AllText(ch);
    EXPECT_NE(text.find("计算在 σsi 处中止：除数为零。"), std::string::npos) << text;
    EXPECT_EQ(text.find("division"), std::string::npos) << text;  // the kind in Chinese, once
    EXPECT_EQ(text.find("显示"), std::string::npos) << text;      // nothing about the window
    // The steps up to the stop, the failing one last with its error, and the inputs it depends on.
    const auto lines = BlocksOf<FormulaLine>(ch);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().symbol, "σsi");
    EXPECT_TRUE(lines.back().error);
    EXPECT_EQ(Row(ch, "As")[1], "0");
    EXPECT_EQ(Row(ch, "As")[2], "mm²");
    EXPECT_EQ(Row(ch, "Mi")[1], "100");
    EXPECT_NE(text.find("加固前已作用的初始弯矩 | Mi | 100 | kN·m |"), std::string::npos) << text;  // the input to check
    EXPECT_EQ(BlocksOf<Figure>(ch).size(), 0u);
    EXPECT_EQ(text.find("结论"), std::string::npos);
    // The inputs are still there.
    EXPECT_EQ(Row(ch, "纵向受拉钢筋面积")[2], "0");
}

// The comparisons recorded are the ones the solve's road went through: the
// case named by the road is the one the recorded comparisons give.
TEST(Decisions, RecordedComparisonsGiveTheRoadOfEveryWorkedBeam) {
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) {
        if (!w.path) continue;
        SCOPED_TRACE(w.id);
        const BookCalc c = RunBeam(BeamInput(w.id));
        auto holds = [&](const DecisionDef& d) {
            const DecisionEntry* e = Decided(c, d);
            return e && e->holds;
        };
        FlexurePath road = FlexurePath::Case3;
        if (holds(decision::McfNegative)) road = FlexurePath::NoFibreNeeded;
        else if (holds(decision::DNegative)) road = FlexurePath::NegativeDiscriminant;
        else if (holds(decision::xAboveLimit)) road = FlexurePath::DepthAboveLimit;
        else if (holds(decision::xBelowTwoAs1)) road = FlexurePath::Case1;
        else if (holds(decision::xBelowXicfbH)) road = FlexurePath::Case2;
        EXPECT_EQ(road, *w.path);
        // Each entry's limit is the value the trace stored under the limit's name.
        for (const DecisionEntry& e : c.Decisions()) {
            for (auto s = c.steps.rbegin(); s != c.steps.rend(); ++s)
                if (s->name == e.def->limit) {
                    EXPECT_EQ(e.limit, s->result) << e.def->id;
                    break;
                }
            EXPECT_EQ(e.holds, Compare(e.value, e.def->relation, e.limit)) << e.def->id;
        }
        // A rejected section is explained by a failed check or a negative area.
        if (c.Caption() == kSectionInsufficient) {
            bool failed = holds(decision::AcfNegative);
            for (const DecisionEntry& e : c.Decisions()) failed |= e.Failed();
            EXPECT_TRUE(failed);
            // The book's verdict: the design rejected, or the bars alone carry M
            // where a case formula's area is negative (F07, F08).
            const std::string verdict = BuildChapter(c, kDate).verdict;
            EXPECT_TRUE(verdict == "不满足" || (verdict == "不需粘贴碳纤维布" && holds(decision::AcfNegative)))
                << verdict;
        }
    }
}

// Every row of the layer table is the calculation run again with that
// number of layers, everything else as entered.
TEST(BookSummary, LayerTableRowsEqualRunsWithThatCount) {
    for (const char* beam : {"B00", "S01", "S03", "F07", "F09"}) {
        SCOPED_TRACE(beam);
        const BookCalc c = RunBeam(BeamInput(beam));
        ASSERT_FALSE(c.layers.empty());
        for (const LayerRun& run : c.layers) {
            TBaseInput in = BeamInput(beam);
            in.ncfStr = std::to_string(run.ncf);
            const BookCalc again = RunBeam(in);
            EXPECT_EQ(run.caption, again.Caption()) << run.ncf;
            EXPECT_EQ(run.bcf, again.record.bcf) << run.ncf;
            EXPECT_EQ(run.Acf, again.record.Acf) << run.ncf;
            EXPECT_EQ(run.Km, again.record.Km) << run.ncf;
            EXPECT_GT(run.Km, 0);
        }
        EXPECT_LE(c.layers.size(), static_cast<std::size_t>(kMaxSchemeLayers));
    }
    // 600 g/m²: Km stays positive up to 6 layers.
    EXPECT_EQ(RunBeam(BeamInput("S03")).layers.size(), 6u);
}

TEST(BookSummary, SchemeVerdictAndFailedChecks) {
    struct Case {
        const char* beam;
        const char* verdict;
        const char* scheme;  // a sentence of the summary
    };
    const std::vector<Case> cases = {
        // 762 mm on a 500 mm soffit: two layers, 381.2 mm rounded up to 390.
        {"B00", "结论：满足。", "加固方案：梁底粘贴碳纤维布 2 层 × 宽 390 mm"},
        // Ten layers of 600 g/m²: Km −0.665 fails; one layer fits.
        {"S03", "结论：满足。", "加固方案：梁底粘贴碳纤维布 1 层 × 宽 260 mm"},
        // A tension flange 700 wide is the face the sheet goes on.
        {"S01", "结论：", "受拉面宽度 = 700"},
        // Case 2 with a negative area: rejected, and the book says why.
        // Case 2 with a negative area: the bars alone carry M.
        {"F07", "结论：不需粘贴碳纤维布。", "为负，未加固截面受弯承载力 Mu0 = 479.9 kN·m，M = 300.0 kN·m，原截面已能承担弯矩"},
        {"F13", "结论：不需粘贴碳纤维布。", "Mc < 0"},
        // x above its limit for every layer count: no scheme.
        {"F04", "结论：不满足。", "加固方案：无可行方案"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.beam);
        const Chapter ch = BuildChapter(RunBeam(BeamInput(k.beam)), kDate);
        const std::string text = AllText(ch);
        EXPECT_NE(text.find(k.verdict), std::string::npos) << text;
        EXPECT_NE(text.find(k.scheme), std::string::npos) << text;
    }
    const std::string s03 = AllText(BuildChapter(RunBeam(BeamInput("S03")), kDate));
    EXPECT_NE(s03.find("验算不满足：碳纤维应变折减系数，Km = −0.6650 ≤ 0"), std::string::npos) << s03;
    EXPECT_NE(s03.find("输入的 10 层不在表内"), std::string::npos) << s03;
    const std::string f07 = AllText(BuildChapter(RunBeam(BeamInput("F07")), kDate));
    EXPECT_EQ(f07.find("无可行方案"), std::string::npos) << f07;
    EXPECT_EQ(f07.find("截面不够，"), std::string::npos) << f07;
}

// The review checks: each reported with value and limit, a failure on the
// summary, an advisory as 注意; none changes the result.
TEST(BookSummary, ReviewChecksReportAndNeverChangeTheResult) {
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        const char* row;      // the checks table's item
        const char* verdict;  // its verdict starts so
    };
    const std::vector<Case> cases = {
        {"typed steel, fy 360 above the fixed fyk 235",
         [](TBaseInput& i) {
             i.SteelStr = kSteelList.OtherPosition();
             i.fystr = "360";
             i.EsStr = "2.0";
         },
         "输入钢筋的强度标准值：fyk ≥ fy", "不满足"},
        {"V 2000 beyond 0.25·fc·b·h0", [](TBaseInput& i) { i.VEdit = "2000"; }, "受剪截面限制条件：V ≤ 0.25·fc·b·h0",
         "不满足"},
        {"Mi 40: ψ below 0.2", [](TBaseInput& i) { i.MiEdit = "40"; }, "钢筋应变不均匀系数：ψ ≥ 0.2", "注意"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBaseInput in;
        k.change(in);
        const BookCalc c = RunBeam(in);
        ASSERT_TRUE(c.Completed());
        const Chapter ch = BuildChapter(c, kDate);
        EXPECT_EQ(Row(ch, k.row)[3].rfind(k.verdict, 0), 0u) << Row(ch, k.row)[3];
        const std::string text = AllText(ch);
        EXPECT_NE(text.find(std::string(k.verdict == std::string("注意") ? "注意：" : "验算不满足：")), std::string::npos);
        // The calculation's own result is the one without the review.
        TBaseRec rec;
        const Outcome plain = RunCalculation(rec, in);
        EXPECT_EQ(c.Caption(), *plain.caption);
    }
}

// The conclusion reads as a checking engineer needs it: the verdict from the
// check of the scheme, its own anchorage and strips, the deciding digits, and
// nothing printed as a number for what a rejected design does not have.
TEST(BookSummary, ConclusionOfTheSchemeChecked) {
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        const char* verdict;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // M just above the capacity limit of the default beam (Mu0 479.915 kN·m):
    // the next whole kN·m, and the limit's four digits, which print it alike.
    const double limit = kMu0Factor * kDefaultMu0;
    static std::string above, printed;
    above = Sig(std::ceil(limit), 6), printed = Sig(limit, 4);
    ASSERT_GT(std::stod(printed), limit) << "the four digits no longer round the limit up: choose another M";
    const double ratio = std::ceil(limit) / kDefaultMu0;
    const std::vector<Case> cases = {
        {"the bars carry M", [](TBaseInput& i) { i.MEdit = "300", i.MiEdit = "50"; }, "不需粘贴碳纤维布",
         {"原截面已能承担弯矩，不需粘贴碳纤维布"}, {"截面不够，", "加固方案：", "锚固：Ld"}},
        {"five layers anchor as five", [](TBaseInput& i) {
             i.bEdit = "250", i.hEdit = "500", i.As0Str = "1520", i.MEdit = "230", i.MiEdit = "80", i.MsEdit = "170";
         },
         "满足", {"5 层 × 宽 210 mm", "锚固：Ld = 1084 mm，按方案的 5 层", "粘贴抗剪条带 5 层"}, {"Ld = 217"}},
        {"strips of the scheme's layers", [](TBaseInput& i) { i.VEdit = "900", i.ncfStr = "2"; }, "满足",
         {"5 层 × 宽 160 mm", "粘贴抗剪条带 5 层", "V / (Vbrc + Vbcf) = 0.9897"}, {"满贴一层"}},
        {"the capacity limit to its deciding digits", [](TBaseInput& i) { i.MEdit = above; }, "不满足",
         {Sig(ratio, 5), Sig((ratio - 1) * 100, 4) + "%"}, {"锚固：Ld", "加固方案：梁底"}},
        {"M beyond the limit by less than the printed digits", [](TBaseInput& i) { i.MEdit = printed; }, "不满足",
         {"M = " + printed + " kN·m > " + Mu0Max() + " = " + Sig(limit, 5) + " kN·m"},
         {printed + " kN·m > " + Mu0Max() + " = " + printed + " kN·m"}},
        {"strips higher than the beam", [](TBaseInput& i) { i.VEdit = "700", i.hcfStr = "900"; }, "不满足",
         {"hcf = 900 mm > 可粘贴高度 = 550 mm", "不给出抗剪条带"}, {"锚固：Ld"}},
        {"an unloaded beam", [](TBaseInput& i) { i.MiEdit = "0"; }, "满足",
         {"Mi = 0，加固前无初始弯矩，σsi = 0，ψ 取 0.2"}, {"计算中止"}},
        {"ψ bounded by the option", [](TBaseInput& i) { i.MiEdit = "50", i.CheckBox4 = true; }, "满足",
         {"ψ = −0.50178 < 0.2，ψ 取 0.2"}, {"ψ 低于常用范围"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBaseInput in;
        k.change(in);
        const BookCalc c = RunBeam(in);
        const Chapter ch = BuildChapter(c, kDate);
        EXPECT_EQ(ch.verdict, k.verdict);
        EXPECT_EQ(ch.summary.at(1), k.verdict);  // the summary table and the contents say the same
        std::string text = AllText(ch);
        for (const FormulaLine& line : BlocksOf<FormulaLine>(ch)) text += line.note + "\n";  // why a value was taken
        EXPECT_NE(text.find(std::string("结论：") + k.verdict + "。"), std::string::npos) << text;
        for (const std::string& p : k.present) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        for (const std::string& a : k.absent) EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
        if (c.scheme) {
            // The scheme's anchorage and strips are those of its own layers.
            EXPECT_EQ(c.scheme->design.stripLayers, c.scheme->design.stripLayers > 0 ? c.scheme->design.ncf : 0);
            EXPECT_NEAR(c.scheme->check.Ld,
                        c.scheme->check.sigmacf * c.scheme->design.ncf * c.record.tcf / c.record.taucf, 1e-9);
        }
    }
}

// With a given design the book judges that design: the verdict, the
// anchorage, the strips, the check section and the summary row are its own;
// blank fields are no design.
TEST(BookSummary, GivenDesignIsTheDesignJudged) {
    struct Case {
        const char* what;
        void (*change)(TBaseInput&);
        const char* verdict;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const std::vector<Case> cases = {
        {"a sheet that carries M", [](TBaseInput& i) { i.ncfgEdit = "2", i.bcfgEdit = "450"; }, "满足",
         {"给定方案：碳纤维布 2 层 × 宽 450 mm", "七、给定方案验算", "按给定方案的 2 层", "给定方案无抗剪条带，不需抗剪加固"},
         {"加固方案：梁底", "七、方案验算"}},
        {"a sheet too small", [](TBaseInput& i) { i.ncfgEdit = "1", i.bcfgEdit = "100"; }, "不满足",
         {"不满足：受弯承载力", "锚固：给定方案验算不满足"}, {"锚固：Ld"}},
        {"a design where the bars alone carry M",
         [](TBaseInput& i) { i.MEdit = "300", i.MiEdit = "50", i.ncfgEdit = "1", i.bcfgEdit = "100"; }, "满足",
         {"给定方案：碳纤维布 1 层 × 宽 100 mm"}, {"结论：不需粘贴碳纤维布"}},
        {"strips that do not carry V",
         [](TBaseInput& i) {
             i.VEdit = "900", i.ncfgEdit = "3", i.bcfgEdit = "450", i.nvEdit = "1", i.wvEdit = "100", i.svEdit = "100";
         },
         "不满足", {"给定抗剪条带 1 层", "宽 100 mm，间距 100 mm"}, {"锚固：Ld"}},
        {"strips wider than their spacing",
         [](TBaseInput& i) {
             i.ncfgEdit = "2", i.bcfgEdit = "450", i.nvEdit = "1", i.wvEdit = "200", i.svEdit = "100";
         },
         "不满足", {"条带宽度不应大于间距"}, {"层以内的条带均放不下"}},
        {"a design that stops", [](TBaseInput& i) { i.ncfgEdit = "2", i.bcfgEdit = "1e999"; }, "计算中止",
         {"给定方案验算在 bcf 处中止"}, {"锚固：Ld", "七、"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TBaseInput in;
        k.change(in);
        const BookCalc c = RunBeam(in);
        ASSERT_TRUE(c.given);
        EXPECT_EQ(c.scheme.has_value(), c.given->check.has_value());
        if (c.scheme) EXPECT_TRUE(c.scheme->given);
        const Chapter ch = BuildChapter(c, kDate);
        EXPECT_EQ(ch.verdict, k.verdict);
        EXPECT_EQ(ch.summary.at(1), k.verdict);
        EXPECT_TRUE(ch.summary.at(2).starts_with("给定 ")) << ch.summary.at(2);
        const std::string text = AllText(ch);
        EXPECT_NE(text.find(std::string("结论：") + k.verdict + "。"), std::string::npos) << text;
        for (const char* p : k.present) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        for (const char* a : k.absent) EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
    }
    TBaseInput blank;
    blank.ncfgEdit = " ", blank.svEdit = "　";
    const BookCalc c = RunBeam(blank);
    EXPECT_FALSE(c.given);
    EXPECT_EQ(AllText(BuildChapter(c, kDate)), AllText(BuildChapter(RunBeam(TBaseInput{}), kDate)));
}

TEST(BookSummary, NoSchemeThatFailsACheck) {
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) {
        if (!w.path) continue;
        SCOPED_TRACE(w.id);
        const BookCalc c = RunBeam(BeamInput(w.id));
        const Scheme s = ProposedScheme(c);
        if (!s.run) continue;
        EXPECT_TRUE(s.run->failed.empty());
        EXPECT_TRUE(s.run->fits);
        EXPECT_NE(s.run->caption, kSectionInsufficient);
        EXPECT_GE(s.width, s.run->bcf);
        EXPECT_LT(s.width - s.run->bcf, kWidthIncrement);
        for (const LayerRun& r : c.layers) {  // the smallest count that passes
            if (r.ncf < s.run->ncf) {
                EXPECT_TRUE(!r.fits || !r.failed.empty() || r.caption == kSectionInsufficient);
            }
        }
    }
}

TEST(BookSummary, ShearStripSpacingAndAnchorage) {
    TBaseInput in;
    in.VEdit = "560";
    const BookCalc c = RunBeam(in);
    ASSERT_TRUE(c.scheme);
    // The strips are the scheme's: two layers, Wscf formed for two layers.
    const TBaseRec& scheme = c.layers[c.scheme->layer].record;
    EXPECT_EQ(c.scheme->design.stripLayers, 2);
    EXPECT_NEAR(scheme.Wscf, c.record.Wscf / 2, 1e-12);
    const Chapter ch = BuildChapter(c, kDate);
    for (double w : kStripWidths) {
        const auto row = Row(ch, std::to_string(static_cast<int>(w)));
        ASSERT_EQ(row.size(), 2u);
        EXPECT_NEAR(std::stod(row[1]), w / scheme.Wscf, w / scheme.Wscf * 1e-3);
    }
    const std::string text = AllText(ch);
    EXPECT_NE(text.find("粘贴抗剪条带 2 层"), std::string::npos) << text;
    EXPECT_NE(text.find("宽 100 mm，间距 480 mm"), std::string::npos) << text;
    // V 700: strips of two layers edge to edge do not suffice (Wscf 1.035),
    // so the scheme takes three layers, whose strips fit.
    const std::string full = AllText(BuildChapter(RunBeam(BeamInput("V01")), kDate));
    EXPECT_NE(full.find("结论：满足。"), std::string::npos) << full;
    EXPECT_NE(full.find("加固方案：梁底粘贴碳纤维布 3 层 × 宽 260 mm"), std::string::npos) << full;
    EXPECT_NE(full.find("粘贴抗剪条带 3 层"), std::string::npos) << full;
    EXPECT_NE(full.find("即 1 层条带满贴仍不足"), std::string::npos) << full;

    // No sheet, no anchorage; a sheet raised by the steel rule anchors with
    // the strain an earlier calculation left, and the book says so.
    EXPECT_NE(AllText(BuildChapter(RunBeam(BeamInput("F13")), kDate)).find("锚固：无碳纤维布，无需锚固"),
              std::string::npos);
    const TBaseInput first;
    // An unset wrap form keeps φ of the calculation before, and the book says whose.
    TBaseInput unset;
    unset.RadioGroup1 = -1;
    EXPECT_NE(AllText(BuildChapter(RunBeam(unset, &first), kDate)).find("φ = 0.85 沿用本次会话上一次计算的值"),
              std::string::npos);
    EXPECT_NE(AllText(BuildChapter(RunBeam(unset), kDate)).find("φ = 0（本次会话此前无计算"), std::string::npos);
    // A sheet raised by the steel rule: the scheme's anchorage from the
    // scheme's own check, never from a strain an earlier calculation left.
    const std::string raised = AllText(BuildChapter(RunBeam(BeamInput("F14"), &first), kDate));
    EXPECT_NE(raised.find("锚固：Ld = 1825 mm，按方案的 10 层"), std::string::npos) << raised;
}

// Page position → section coordinates (u across from the web's left face, v
// up from the soffit).
double U(const Figure& f, double x) { return (x - f.origin.x) / f.scale; }
double V(const Figure& f, double y) { return (f.origin.y - y) / f.scale; }

// Absurd magnitudes (V = 1e200 typed) print in engineering notation, even
// where the report prints the quantity with fixed decimals: the 201 digits
// of the report would be cut by the result table.
TEST(NumberFormat, AbsurdMagnitudesInEngineeringNotation) {
    const struct {
        double value;
        const char* sig;       // Sig(value, 4)
        const char* reported;  // AsReported("Vbrc", value)
    } cases[] = {
        {1e200, "100.0×10¹⁹⁸", "100.0×10¹⁹⁸"},
        {-2.5e-12, "−2.500×10⁻¹²", "−2.500×10⁻¹²"},
        {1.234e15, "1.234×10¹⁵", "1.234×10¹⁵"},
        {12345, "12345", "12345.0"},
        {525.123, "525.1", "525.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sig(c.value, 4), c.sig) << c.value;
        EXPECT_EQ(AsReported("Vbrc", c.value), c.reported) << c.value;
    }
}

TEST(SectionFigure, SheetBarsAndOutlineWhereTheInputsSay) {
    TBaseInput in;
    in.ncfStr = "3";
    const BookCalc c = RunBeam(in);
    ASSERT_TRUE(c.Completed());
    const Figure f = *SectionFigure(c);
    const auto layers = ItemsOf<Rect>(f, Role::SheetLayer);
    ASSERT_EQ(layers.size(), 3u);
    for (const Rect& r : layers) {
        EXPECT_NEAR(r.w / f.scale, c.record.bcf, 1e-9);
        EXPECT_NEAR(U(f, r.x) + r.w / f.scale / 2, 250, 1e-9);  // centred on the web
        EXPECT_DOUBLE_EQ(r.h, kLayerDrawThickness);
    }
    EXPECT_NEAR(V(f, layers[0].y), 0, 1e-9);  // on the soffit, layers below it
    // The bars as one band at as, labelled with their area.
    const auto bars = ItemsOf<Rect>(f, Role::Bar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(V(f, bars[0].y + bars[0].h / 2), 35, 1e-9);
    bool marked = false;
    for (const Text& t : ItemsOf<Text>(f, Role::Label)) {
        marked |= t.text.find("厚度放大示意") != std::string::npos;
        if (t.text.rfind("As", 0) == 0) {
            EXPECT_EQ(t.text, "As = 3437 mm²");
        }
    }
    EXPECT_TRUE(marked);
    EXPECT_TRUE(ItemsOf<Text>(f, Role::Warning).empty());  // 254 mm on a 500 mm soffit

    const auto outline = ItemsOf<Polyline>(f, Role::Outline);
    ASSERT_EQ(outline.size(), 1u);
    double top = 0, width = 0;
    for (const Point& p : outline[0].points) top = std::max(top, V(f, p.y)), width = std::max(width, U(f, p.x));
    EXPECT_NEAR(top, 550, 1e-9);
    EXPECT_NEAR(width, 500, 1e-9);  // the flange of 200 is raised to the web width
}

// A section of absurd size (a typing error's b = 10⁷ mm, h = 10⁶ mm) is
// still drawn, at a scale that fits its room on the page.
TEST(SectionFigure, AnyMagnitudeIsDrawnToAScaleThatFits) {
    for (const auto& [b, h] : {std::pair{"10000000", "550"}, std::pair{"500", "1000000"}, std::pair{"1e12", "1e11"}}) {
        SCOPED_TRACE(std::string(b) + " × " + h);
        TBaseInput in;
        in.bEdit = b;
        in.hEdit = h;
        const BookCalc c = RunBeam(in);
        const auto f = SectionFigure(c);
        ASSERT_TRUE(f.has_value());
        EXPECT_GT(f->scale, 0);
        EXPECT_LE(f->width, 210 - 40);  // within the page's text width
        EXPECT_LE(c.record.h * f->scale, 70 + 1e-9);
    }
}

TEST(SectionFigure, FlangesAndAWideSheet) {
    const BookCalc c = RunBeam(BeamInput("S01"));  // bf' 800, hf' 120, bf 700, hf 150
    const Figure f = *SectionFigure(c);
    const auto outline = ItemsOf<Polyline>(f, Role::Outline)[0];
    double minU = 1e9, maxU = -1e9;
    for (const Point& p : outline.points) minU = std::min(minU, U(f, p.x)), maxU = std::max(maxU, U(f, p.x));
    EXPECT_NEAR(maxU - minU, 800, 1e-9);
    bool flangeFoot = false;
    for (const Point& p : outline.points) flangeFoot |= std::fabs(V(f, p.y) - 150) < 1e-9 && std::fabs(U(f, p.x) - 600) < 1e-9;
    EXPECT_TRUE(flangeFoot);  // the tension flange 700 wide, 150 high, centred on the 500 web

    // A sheet far wider than the beam is drawn broken, at the beam's own scale.
    const BookCalc wide = RunBeam(BeamInput("F01"));  // bcf 4502 mm on a 500 mm soffit
    const Figure w = *SectionFigure(wide);
    EXPECT_EQ(w.scale, SectionFigure(RunBeam(TBaseInput{}))->scale);
    EXPECT_LT(ItemsOf<Rect>(w, Role::SheetLayer)[0].w / w.scale, wide.record.bcf);
    EXPECT_EQ(ItemsOf<Polyline>(w, Role::Sheet).size(), 2u);  // the break lines
    bool bcfDimensioned = false;
    for (const Primitive& p : w.items)
        if (auto* d = std::get_if<Dimension>(&p)) bcfDimensioned |= d->text.find("bcf = 4502.4") == 0;
    EXPECT_TRUE(bcfDimensioned);
    ASSERT_EQ(ItemsOf<Text>(w, Role::Warning).size(), 1u);
    EXPECT_NE(ItemsOf<Text>(w, Role::Warning)[0].text.find("大于受拉面宽度 500 mm"), std::string::npos);

    // Rejected by the capacity limit although an area was formed: no sheet drawn.
    EXPECT_TRUE(ItemsOf<Rect>(*SectionFigure(RunBeam(BeamInput("F03"))), Role::SheetLayer).empty());
    // Section insufficient: no sheet drawn.
    EXPECT_TRUE(ItemsOf<Rect>(*SectionFigure(RunBeam(BeamInput("F04"))), Role::SheetLayer).empty());
}

TEST(SectionFigure, StripsByWrapForm) {
    struct Case {
        std::int32_t form;
        std::size_t pieces;
        bool closed;
        double top;  // v of the strips' upper end
    };
    for (const Case& k : {Case{0, 1, true, 550}, Case{1, 1, false, 400}, Case{2, 2, false, 400}}) {
        SCOPED_TRACE(k.form);
        TBaseInput in = BeamInput("V01");  // V 700: strips needed
        in.RadioGroup1 = k.form;
        const Figure f = *SectionFigure(RunBeam(in));
        const auto strips = ItemsOf<Polyline>(f, Role::ShearStrip);
        ASSERT_EQ(strips.size(), k.pieces);
        double top = -1e9, bottom = 1e9;
        for (const auto& s : strips) {
            EXPECT_EQ(s.closed, k.closed);
            for (const Point& p : s.points) top = std::max(top, V(f, p.y)), bottom = std::min(bottom, V(f, p.y));
        }
        EXPECT_NEAR(top, k.top, 1.5 / f.scale);  // drawn just outside the concrete (page mm)
        EXPECT_LE(bottom, 0.0 + 1e-9);
        if (k.form == 1) {
            EXPECT_EQ(strips[0].points.size(), 4u);  // up one side, under the soffit, up the other
        }
    }
    // No strips where the concrete and stirrups carry the shear.
    EXPECT_TRUE(ItemsOf<Polyline>(*SectionFigure(RunBeam(TBaseInput{})), Role::ShearStrip).empty());
}

TEST(StrainFigure, InitialAndUltimateProfiles) {
    const BookCalc c = RunBeam(TBaseInput{});
    const Figure f = *StrainFigure(c);
    const auto initial = ItemsOf<Polyline>(f, Role::InitialStrain);
    const auto ultimate = ItemsOf<Polyline>(f, Role::UltimateStrain);
    ASSERT_EQ(initial.size(), 1u);
    ASSERT_EQ(ultimate.size(), 1u);
    // Top and soffit offsets are the strains at each diagram's scale.
    ASSERT_EQ(f.strainScale.size(), 2u);
    const auto& i = initial[0].points;
    const auto& u = ultimate[0].points;
    EXPECT_NEAR((i[1].x - i[0].x) / f.strainScale[0], -c.record.eci, 1e-12);
    EXPECT_NEAR((i[2].x - i[3].x) / f.strainScale[0], c.record.ei, 1e-12);
    EXPECT_NEAR((u[1].x - u[0].x) / f.strainScale[1], -c.record.ecu, 1e-12);
    EXPECT_NEAR((u[2].x - u[3].x) / f.strainScale[1], c.record.ecf + c.record.ei, 1e-12);
    // The straight line crosses zero at the neutral axis, x/0.8 deep in case 3.
    const auto axis = ItemsOf<Line>(f, Role::NeutralAxis);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_NEAR((axis[0].a.y - f.origin.y) / f.scale, c.Values().flexure.x / 0.8, 1e-6);
    bool xMarked = false;
    for (const Primitive& p : f.items)
        if (auto* d = std::get_if<Dimension>(&p)) xMarked |= d->text == "x = 156.0";
    EXPECT_TRUE(xMarked);

    // Section insufficient: no ultimate profile.
    const TBaseInput first;
    const Figure g = *StrainFigure(RunBeam(BeamInput("F04"), &first));
    EXPECT_TRUE(ItemsOf<Polyline>(g, Role::UltimateStrain).empty());
}

// The beams of the issue the book was read on: a narrow beam with one layer
// entered, the default beam with a large Ms, strips that cannot be placed,
// a beam the bars carry, the capacity limit, no initial moment, a narrow web
// at 1:20, a depth text longer than its dimension.
std::vector<std::pair<std::string, TBaseInput>> IssueBeams() {
    using Field = std::string TBaseInput::*;
    auto beam = [](std::initializer_list<std::pair<Field, const char*>> changes) {
        TBaseInput in;
        for (const auto& [field, value] : changes) in.*field = value;
        return in;
    };
    using B = TBaseInput;
    return {
        {"b250 h500", beam({{&B::bEdit, "250"}, {&B::hEdit, "500"}, {&B::As0Str, "1520"}, {&B::MEdit, "230"},
                            {&B::MiEdit, "80"}, {&B::MsEdit, "170"}, {&B::ncfStr, "1"}})},
        {"Ms 600", beam({{&B::MsEdit, "600"}})},
        {"V 900", beam({{&B::VEdit, "900"}, {&B::ncfStr, "2"}})},
        {"M 300 Mi 50", beam({{&B::MEdit, "300"}, {&B::MiEdit, "50"}})},
        {"M 672", beam({{&B::MEdit, "672"}})},
        {"Mi 0", beam({{&B::MiEdit, "0"}})},
        {"b250 h1200 1:20", beam({{&B::bEdit, "250"}, {&B::hEdit, "1200"}, {&B::As0Str, "2945"}, {&B::MEdit, "900"},
                                  {&B::MsEdit, "600"}})},
        {"b250 h500 case 2", beam({{&B::bEdit, "250"}, {&B::hEdit, "500"}, {&B::As0Str, "1520"}, {&B::MEdit, "180"},
                                   {&B::MiEdit, "80"}, {&B::MsEdit, "150"}})},
    };
}

// Every text of a figure with its box, dimension texts included, and every
// line that is not a text's own dimension.
struct Drawn {
    std::vector<Text> texts;
    std::vector<std::pair<Point, Point>> segments;
    std::vector<int> owner;  // per segment: the index of the dimension text it belongs to, or −1
};
Drawn Flatten(const Figure& f) {
    Drawn d;
    auto segs = [&](const std::vector<Point>& pts, bool closed, int owner) {
        for (std::size_t i = 0; i + 1 < pts.size() + (closed ? 1 : 0); ++i) {
            d.segments.push_back({pts[i], pts[(i + 1) % pts.size()]});
            d.owner.push_back(owner);
        }
    };
    for (const Primitive& p : f.items) {
        if (auto* t = std::get_if<Text>(&p)) d.texts.push_back(*t);
        if (auto* l = std::get_if<Line>(&p)) segs({l->a, l->b}, false, -1);
        if (auto* r = std::get_if<Rect>(&p))
            segs({{r->x, r->y}, {r->x + r->w, r->y}, {r->x + r->w, r->y + r->h}, {r->x, r->y + r->h}}, true, -1);
        if (auto* pl = std::get_if<Polyline>(&p)) segs(pl->points, pl->closed, -1);
        if (auto* dim = std::get_if<Dimension>(&p)) {
            const DimensionParts parts = Expand(*dim);
            d.texts.push_back(parts.text);
            for (const Line& l : parts.lines) segs({l.a, l.b}, false, static_cast<int>(d.texts.size()) - 1);
        }
    }
    return d;
}

// No label over a line or another label, on the figure's own coordinates;
// vertical dimension texts read from the bottom up.
TEST(Figures, LabelsStayClearOfLinesAndEachOther) {
    std::vector<std::pair<std::string, TBaseInput>> beams;
    for (const char* id : {"B00", "S01", "S03", "F01", "F03", "F09", "F10", "V01", "V03", "V04"})
        beams.emplace_back(id, BeamInput(id));
    for (auto& [name, in] : IssueBeams()) beams.emplace_back(name, in);
    for (const auto& [id, in] : beams) {
        const BookCalc c = RunBeam(in);
        for (const std::optional<Figure>& f : {SectionFigure(c), StrainFigure(c)}) {
            // No strain figure only where there is no initial strain to draw.
            if (!f.has_value() && c.record.Mi == 0) continue;
            ASSERT_TRUE(f.has_value()) << id;
            SCOPED_TRACE(id + " " + f->id);
            const Drawn d = Flatten(*f);
            for (std::size_t i = 0; i < d.texts.size(); ++i) {
                const auto box = TextBox(d.texts[i]);
                // Inside the figure's box: the page flow places that box
                // within the margins (the binding margin on the left) and
                // the caption under it.
                for (const Point& corner : box) {
                    EXPECT_TRUE(corner.x >= 0 && corner.x <= f->width && corner.y >= 0 && corner.y <= f->height)
                        << d.texts[i].text << " at (" << corner.x << "," << corner.y << ") outside " << f->width
                        << " × " << f->height;
                }
                for (std::size_t j = i + 1; j < d.texts.size(); ++j)
                    EXPECT_FALSE(BoxesOverlap(box, TextBox(d.texts[j]))) << d.texts[i].text << " / " << d.texts[j].text;
                for (std::size_t s = 0; s < d.segments.size(); ++s) {
                    if (d.owner[s] != static_cast<int>(i)) {
                        EXPECT_FALSE(SegmentCrossesBox(d.segments[s].first, d.segments[s].second, box))
                            << d.texts[i].text << " crossed by (" << d.segments[s].first.x << "," << d.segments[s].first.y
                            << ")-(" << d.segments[s].second.x << "," << d.segments[s].second.y << ")";
                    }
                }
            }
            for (const Primitive& p : f->items) {
                if (auto* dim = std::get_if<Dimension>(&p); dim && std::fabs(dim->a.x - dim->b.x) < 1e-9) {
                    EXPECT_DOUBLE_EQ(Expand(*dim).text.angle, -90) << dim->text;
                }
            }
        }
        // A standard drawing scale, set by the beam.
        const Figure s = *SectionFigure(c);
        const double n = 1 / s.scale;
        EXPECT_NE(std::find(std::begin(kStandardScales), std::end(kStandardScales), std::round(n)), std::end(kStandardScales));
        EXPECT_NE(s.caption.find("1:" + std::to_string(static_cast<int>(std::round(n))) + "）"), std::string::npos) << s.caption;
    }
}

// The ultimate strain diagram follows the case the solve recorded.
TEST(StrainFigure, FollowsTheGoverningCase) {
    struct Case {
        const char* beam;
        const char* depth;   // the dimension of the depth used
        const char* top;     // the top strain's label starts so
        double depthUsed;    // mm
    };
    const BookCalc case2 = RunBeam(BeamInput("F09"));
    const double xicfbH = case2.record.xicfb * case2.record.h;
    for (const Case& k : {Case{"F09", "ξcfb·h = 110", "εc = −", xicfbH},
                          Case{"F10", "x = ", "εc = −", RunBeam(BeamInput("F10")).Values().flexure.x},
                          Case{"B00", "x = 156.0", "εcu = −0.0033", 156.0171}}) {
        SCOPED_TRACE(k.beam);
        const BookCalc c = RunBeam(BeamInput(k.beam));
        const Figure f = *StrainFigure(c);
        bool depth = false, top = false;
        for (const Primitive& p : f.items) {
            if (auto* d = std::get_if<Dimension>(&p); d && d->text.rfind(k.depth, 0) == 0) {
                depth = true;
                EXPECT_NEAR((d->b.y - d->a.y) / f.scale, k.depthUsed, 1e-3);
            }
            if (auto* t = std::get_if<Text>(&p)) top |= t->text.rfind(k.top, 0) == 0;
        }
        EXPECT_TRUE(depth);
        EXPECT_TRUE(top);
        const auto axis = ItemsOf<Line>(f, Role::NeutralAxis);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_NEAR((axis[0].a.y - f.origin.y) / f.scale, k.depthUsed / 0.8, 1e-3);
    }
}

TEST(Figures, SvgFromTheModel) {
    const Figure f = *SectionFigure(RunBeam(BeamInput("V01")));
    const std::string svg = FigureSvg(f);
    std::size_t texts = 0;
    for (const Primitive& p : f.items) texts += std::holds_alternative<Text>(p) || std::holds_alternative<Dimension>(p);
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = svg.find(what, at)) != std::string::npos; ++at) ++n;
        return n;
    };
    EXPECT_EQ(count("<text "), texts);
    EXPECT_EQ(count("</text>"), texts);
    EXPECT_NE(svg.find("viewBox=\"0 0 "), std::string::npos);
    EXPECT_NE(svg.find(">A<tspan baseline-shift=\"sub\" font-size=\"70%\">s</tspan> = 3437 mm²</text>"), std::string::npos);
    EXPECT_NE(svg.find("rotate(-90 "), std::string::npos);  // h reads from the bottom up
    EXPECT_NE(svg.find(std::string(kBodyFace.family)), std::string::npos);
}

// Every worked beam, and beams at the edges of what can be typed, give a
// chapter and figures whose every coordinate is a finite number.
TEST(Figures, FiniteForEveryWorkedBeamAndExtremeInputs) {
    std::vector<TBaseInput> inputs;
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) inputs.push_back(BeamInput(w.id));
    for (const char* v : {"0", "-1", "1e-300", "1e300", "1"}) {
        for (std::string TBaseInput::*field : {&TBaseInput::bEdit, &TBaseInput::hEdit, &TBaseInput::aasstr,
                                               &TBaseInput::MEdit, &TBaseInput::VEdit, &TBaseInput::bfEdit,
                                               &TBaseInput::hfEdit, &TBaseInput::ncfStr}) {
            TBaseInput in;
            in.*field = v;
            inputs.push_back(in);
        }
    }
    auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const TBaseInput& in : inputs) {
        const BookCalc c = RunBeam(in);
        const Chapter ch = BuildChapter(c, kDate);
        EXPECT_FALSE(ch.verdict.empty());
        EXPECT_EQ(ch.summary.size(), 6u);
        for (const std::optional<Figure>& f : {SectionFigure(c), StrainFigure(c)}) {
            if (!f) continue;
            SCOPED_TRACE(in.bEdit + " " + in.hEdit + " " + in.MEdit + " " + f->id);
            EXPECT_TRUE(std::isfinite(f->width) && std::isfinite(f->height));
            const Drawn d = Flatten(*f);
            for (const Text& t : d.texts) EXPECT_TRUE(finite(t.at)) << t.text;
            for (const auto& [a, b] : d.segments) EXPECT_TRUE(finite(a) && finite(b));
            EXPECT_FALSE(FigureSvg(*f).empty());
        }
    }
}

// The subscripts of a formula line: what follows the first letter (and its
// prime) of each symbol as written on paper.
TEST(Notation, SubscriptsOfSymbols) {
    auto subscripts = [](const std::string& text) {
        std::vector<std::string> out;
        for (const auto& [first, last] : SubscriptSpans(text)) out.push_back(text.substr(first, last - first));
        return out;
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"εcf = 0.8·εcu·h / x", {"cf", "cu"}},
        {"[εcf] = min(Km·εcfu, 2·εcfu / 3, 0.01)", {"cf", "m", "cfu", "cfu"}},
        {"b′f = max(b′f, b)", {"f", "f"}},
        {"f′y·A′s·(h − a′s)", {"y", "s", "s"}},
        {"1.4·Mu0 = 1.4·Mu0", {"u0", "u0"}},
        {"Acf,s = (Ms / (fyk·η·h0) − As)", {"cf,s", "s", "yk", "0", "s"}},
        {"Vbcf,1 = 2·φ·ncf", {"bcf,1", "cf"}},
        {"[x] = 0.8·ξb·h0 = 0.8×0.544×515", {"b", "0"}},
        {"2a′s = 2·a′s", {"s", "s"}},  // a factor before the symbol
        {"xLimit = AcfSteel", {}},        // program names are no symbols
        {"εi = 9.712×10⁻⁵", {"i"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(subscripts(text), expected) << text;
}

// Every formula line of the book, the scheme's check included, on the worked
// beams and the issue's beams.
std::vector<std::pair<std::string, FormulaLine>> BookFormulaLines() {
    std::vector<std::pair<std::string, TBaseInput>> beams = IssueBeams();
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) beams.emplace_back(w.id, BeamInput(w.id));
    std::vector<std::pair<std::string, FormulaLine>> lines;
    for (const auto& [id, in] : beams)
        for (const FormulaLine& f : BlocksOf<FormulaLine>(BuildChapter(RunBeam(in), kDate))) lines.emplace_back(id, f);
    return lines;
}

// The formula lines read as an engineer writes them: no unit factor inside a
// formula (the conversions are said once before the steps), no program name
// of a quantity, primes on the letter.
TEST(Notation, FormulaLinesWithoutUnitFactorsOrProgramNames) {
    // The program's names: each catalogue symbol that is written otherwise on paper.
    std::set<std::string> programNames;
    for (const FormulaDef* f : kFormulas) {
        std::vector<std::string_view> names = FormulaOperands(f->formula);
        names.push_back(f->name);
        for (std::string_view name : names)
            if (const SymbolDef* s = FindSymbol(name); s && PaperSymbol(s->symbol) != s->symbol)
                programNames.insert(std::string(s->symbol));
    }
    for (const char* name : {"xLimit", "AcfSteel", "Vbcf(1)", "Mcf", "bf'", "fy'", "hf'"})
        EXPECT_TRUE(programNames.count(name)) << name;
    // The unit factors the catalogue's texts carry, as the book would print them.
    const std::vector<std::string> factors = {"10⁴", "10⁵", "10⁶", "10⁻⁶", "0.00001", "0.001", "10·", "100·", "/ 330"};
    auto isWordByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '(' ; };
    std::size_t formulas = 0, converted = 0;
    for (const auto& [id, f] : BookFormulaLines()) {
        SCOPED_TRACE(id + ": " + f.symbol + " = " + f.formula + " = " + f.substituted);
        const std::string written = f.symbol + " = " + f.formula;
        EXPECT_EQ(written.find('\''), std::string::npos) << "a prime after the subscript";
        for (const std::string& name : programNames)
            for (std::size_t at = written.find(name); at != std::string::npos; at = written.find(name, at + 1)) {
                const bool starts = at == 0 || !isWordByte(written[at - 1]);
                const bool ends = at + name.size() == written.size() || !isWordByte(written[at + name.size()]);
                EXPECT_FALSE(starts && ends) << name;
            }
        for (const std::string& factor : factors)
            for (std::size_t at = f.formula.find(factor); at != std::string::npos; at = f.formula.find(factor, at + 1))
                EXPECT_TRUE(at > 0 && (std::isdigit(static_cast<unsigned char>(f.formula[at - 1])) || f.formula[at - 1] == '.'))
                    << factor;
        formulas += !f.formula.empty();
        converted += f.substituted.find("×10⁵") != std::string::npos || f.substituted.find("×10⁶") != std::string::npos;
    }
    EXPECT_GT(formulas, 500u);
    EXPECT_GT(converted, 50u);  // the values converted appear where the formulas use them
}

// Each conversion is said once, before the steps, with the beam's values; a
// formula in N gives its result in N, then in kN.
TEST(Notation, UnitConversionsSaidOnce) {
    const Chapter ch = BuildChapter(RunBeam(TBaseInput{}), kDate);
    const std::string text = AllText(ch);
    const std::size_t said = text.find("单位换算：");
    ASSERT_NE(said, std::string::npos);
    EXPECT_EQ(text.find("单位换算：", said + 1), std::string::npos);
    for (const char* c : {"Ecf = 2.1×10⁵ N/mm²", "M = 515.0 kN·m = 515.0×10⁶ N·mm", "Asv = 1570 mm²/m = 1.57 mm²/mm"})
        EXPECT_NE(text.find(c, said), std::string::npos) << c;
    bool vbrc = false, esi = false;
    for (const FormulaLine& f : BlocksOf<FormulaLine>(ch)) {
        if (f.symbol == "Vbrc") {
            vbrc = true;
            EXPECT_EQ(f.formula, "0.07·fc·b·h0 + 1.5·fyv·Asv·h0");
            EXPECT_NE(f.substituted.find("×10³ N"), std::string::npos) << f.substituted;
            EXPECT_EQ(f.unit, "kN");
        }
        if (f.symbol == "εsi") {
            esi = true;
            EXPECT_EQ(f.formula, "ψ·Mi / (η·Es·As·h0)");
            EXPECT_NE(f.substituted.find("(100.0×10⁶)"), std::string::npos) << f.substituted;
        }
    }
    EXPECT_TRUE(vbrc && esi);
}

// Small values, strains above all, as a power of ten with the same digits.
TEST(NumberFormat, SmallValuesAsPowersOfTen) {
    EXPECT_EQ(Sig(0.00009712, 4), "9.712×10⁻⁵");
    EXPECT_EQ(Sig(-0.00007995, 4), "−7.995×10⁻⁵");
    EXPECT_EQ(Sig(0.000117788, 6), "1.17788×10⁻⁴");
    EXPECT_EQ(Sig(0.0033, 4), "0.0033");  // from 10⁻³ on, plain decimals
    EXPECT_EQ(Sig(0.0249964, 6), "0.0249964");
    // A plain decimal below 10⁻³ that is not zero ("0.000" is the report's zero).
    const std::regex small("(^|[^0-9.])0\\.000[0-9]*[1-9]");
    EXPECT_TRUE(std::regex_search("εi = 0.00009712", small));
    EXPECT_FALSE(std::regex_search("Wscf = 0.000", small));
    for (const auto& [id, f] : BookFormulaLines()) {
        EXPECT_FALSE(std::regex_search(f.result, small)) << id << ": " << f.symbol << " = " << f.result;
        EXPECT_FALSE(std::regex_search(f.substituted, small)) << id << ": " << f.substituted;
    }
}

// Columns as wide as their short cells, the rest shared as asked.
TEST(TableColumns, WideEnoughForTheirContent) {
    struct Case {
        std::vector<double> shares, need, widths;
    };
    for (const Case& c : {
             Case{{1, 1}, {10, 10}, {50, 50}},               // room enough: the shares
             Case{{1, 3}, {40, 10}, {40, 60}},               // the narrow column widened, the wide one gives
             Case{{1, 1}, {80, 120}, {40, 60}},              // needs beyond the page: scaled
         }) {
        const std::vector<double> w = FitColumns(c.shares, c.need, 100);
        ASSERT_EQ(w.size(), c.widths.size());
        for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.widths[i], 1e-9) << i;
    }
    // Three columns: the first needs 30 of its 25; the others give 5 by what they have beyond their need.
    const std::vector<double> w = FitColumns({1, 1, 2}, {30, 10, 10}, 100);
    EXPECT_NEAR(w[0], 30, 1e-9);
    EXPECT_NEAR(w[1], 25 - 15.0 / 55 * 5, 1e-9);
    EXPECT_NEAR(w[2], 50 - 40.0 / 55 * 5, 1e-9);
    EXPECT_NEAR(w[0] + w[1] + w[2], 100, 1e-9);
    EXPECT_DOUBLE_EQ(CellNeed(20, 5, 40), 20);  // a short cell on one line
    EXPECT_DOUBLE_EQ(CellNeed(90, 12, 40), 12); // a sentence wraps, its longest word whole
    EXPECT_DOUBLE_EQ(CellNeed(90, 60, 40), 40);
}

}  // namespace
}  // namespace karvelo::book
