// The calculation book's content and figures, read on the document model.
#include <gtest/gtest.h>

#include <cmath>

#include "book_support.h"
#include "materials/selection_lists.h"

namespace karvelo::book {
namespace {

using namespace testing;

constexpr const char* kDate = "2026-12-13";

TEST(BookContent, DefaultBeamHeaderCaseChecksAndResult) {
    const BookCalc c = RunBeam(TBaseInput{});
    ASSERT_TRUE(c.completed);
    const Chapter ch = BuildChapter(c, kDate);
    EXPECT_EQ(ch.title, "XX工程 J-1");
    EXPECT_EQ(Row(ch, "计算日期")[1], kDate);
    EXPECT_EQ(Row(ch, "计算程序")[1], ProgramName());
    EXPECT_EQ(BlocksOf<SignatureBlock>(ch).size(), 1u);
    // The flange width as used after the raise to b, beside the typed one.
    EXPECT_EQ(Row(ch, "受压翼缘宽度")[2], "200");
    EXPECT_EQ(Row(ch, "受压翼缘宽度")[3], "500");
    EXPECT_EQ(Row(ch, "混凝土轴心抗压强度设计值")[3], "15");
    EXPECT_EQ(Row(ch, "混凝土轴心抗压强度设计值")[5], "C30（表列）");
    EXPECT_EQ(Row(ch, "纵向受拉钢筋抗拉强度设计值")[5], "Ⅱ级（表列）");
    EXPECT_EQ(Row(ch, "箍筋抗拉强度设计值")[5], "Ⅰ级（表列）");
    EXPECT_EQ(Row(ch, "受剪加固粘贴形式")[2], "U形粘贴");
    EXPECT_EQ(Row(ch, "控制加固后受弯承载力的提高幅度不超过40%")[1], "已选用");

    // The "other" entry: the typed property values are used.
    TBaseInput other;
    other.CStr = kConcreteList.OtherPosition();
    other.fcstr = "13.3";
    const Chapter typed = BuildChapter(RunBeam(other), kDate);
    EXPECT_EQ(Row(typed, "砼强度等级")[2], "其它");
    EXPECT_EQ(Row(typed, "混凝土轴心抗压强度设计值")[3], "13.3");
    EXPECT_EQ(Row(typed, "混凝土轴心抗压强度设计值")[5], "按输入值");

    const std::string text = AllText(ch);
    EXPECT_NE(text.find("情形 3"), std::string::npos) << text;
    EXPECT_NE(text.find("x ≥ ξcfb·h = 112.196 mm"), std::string::npos) << text;

    EXPECT_EQ(Row(ch, "受压区高度 x ≤ 0.8ξb·h0")[2], "224.128 mm");
    EXPECT_EQ(Row(ch, "受压区高度 x ≤ 0.8ξb·h0")[3], "满足");
    EXPECT_EQ(Row(ch, "受弯承载力提高幅度")[3], "满足");
    EXPECT_EQ(Row(ch, "剪力 V ≤ Vbrc")[3], "满足，不需抗剪加固");
    EXPECT_EQ(Row(ch, "短期组合下钢筋拉应力")[3], "满足");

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
    for (const char* line : {
             "ρte = As / Ate = 3437 / 137500 = 0.0250 ",
             "h0 = h − as = 550 − 35 = 515 mm",
             "σsi = 1e6·Mi / (As·η·h0) = 1e6×100 / (3437×0.87×515) = 64.94 N/mm²",
             "x = h − √(D) = 550 − √(155222) = 156.0 mm",
             "εcf = 0.8·εcu·h / x − εcu − εi = 0.8×0.0033×550 / 156.017 − 0.0033 − 0.000117806 = 0.005889 ",
             "Acf = (fc·b·x − fy·As + fy'·As') / (1e5·Ecf·εcf) =",
             "= 84.6 mm²",
             "bcf = Acf / (ncf·tcf) = 84.6318 / (1×0.111) = 762.4 mm",
             "Ld = 1e5·Ecf·εcf·Acf / (τcf·bcf) =",
             "ξcfb·h =  = 0.203993×550 = 112.196 mm",
             "Vbrc = (0.07·fc·b·h0 + 0.0015·fyv·Asv·h0)·0.001 = (0.07×15×500×515 + 0.0015×210×1570×515)×0.001 = 525.1 kN",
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
        {"F04", {"碳纤维应变", "碳纤维应力", "所需碳纤维布宽度", "锚固长度"}, {"受压区高度 x"}, "截面不够"},
        {"F06", {"受压区高度 x", "碳纤维应变", "所需碳纤维布宽度"}, {}, "截面不够"},
        {"F13", {"受压区高度 x", "碳纤维应变", "锚固长度"}, {"所需碳纤维布宽度"}, "bcf=0mm"},
        {"F03", {}, {"碳纤维应变", "所需碳纤维布宽度"}, "截面不够"},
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
    TBaseInput in = BeamInput("F05");  // M 700, option 1 cleared: rejected only by the 40 % rule
    const Chapter ch = BuildChapter(RunBeam(in), kDate);
    EXPECT_EQ(Row(ch, "受压区高度 x ≤ ξb·h0")[3], "满足");
    EXPECT_EQ(Row(ch, "受弯承载力提高幅度")[3], "不满足，截面不够");
    EXPECT_EQ(Row(ch, "结论")[1], "截面不够");

    in = TBaseInput{};
    in.CheckBox2 = in.CheckBox3 = false;
    const Chapter off = BuildChapter(RunBeam(in), kDate);
    EXPECT_EQ(Row(off, "受弯承载力提高幅度")[3], "未选用");
    EXPECT_EQ(Row(off, "短期组合下钢筋拉应力")[3], "未选用");

    const Chapter raised = BuildChapter(RunBeam(BeamInput("F01")), kDate);  // Ms 600
    EXPECT_EQ(Row(raised, "短期组合下钢筋拉应力")[3], "Acf 提高至 AcfSteel");

    const Chapter shear = BuildChapter(RunBeam(BeamInput("V01")), kDate);  // V 700
    EXPECT_EQ(Row(shear, "剪力 V ≤ Vbrc")[3], "不满足，需粘贴抗剪条带");
    EXPECT_NE(AllText(shear).find("Wscf = 2.069 > 1"), std::string::npos);
}

TEST(BookContent, CaseTextNamesTheDecidingComparison) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"F10", "< 2as' = 70 mm：情形 1"},
        {"F09", "< ξcfb·h = 109.969 mm：情形 2"},
        {"F04", "> xLimit = 224.128 mm"},
        {"F06", "D = -27444.4 mm² < 0"},
        {"F13", "< 0：受压区无需承担附加弯矩"},
    };
    for (const auto& [beam, expected] : cases) {
        const std::string text = AllText(BuildChapter(RunBeam(BeamInput(beam)), kDate));
        EXPECT_NE(text.find(expected), std::string::npos) << beam << "\n" << text;
    }
}

TEST(BookContent, StoppingBeamNamesTheError) {
    const BookCalc c = RunBeam(BeamInput("E05"));  // As 0: σsi divides by zero
    ASSERT_FALSE(c.completed);
    const Chapter ch = BuildChapter(c, kDate);
    const std::string text = AllText(ch);
    EXPECT_NE(text.find("计算在 σsi 处中止：division by zero"), std::string::npos) << text;
    // The steps up to the stop, the failing one last with its error, and the inputs it depends on.
    const auto lines = BlocksOf<FormulaLine>(ch);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().symbol, "σsi");
    EXPECT_TRUE(lines.back().error);
    EXPECT_EQ(Row(ch, "As")[1], "0");
    EXPECT_EQ(Row(ch, "Mi")[1], "100");
    EXPECT_EQ(BlocksOf<Figure>(ch).size(), 0u);
    EXPECT_EQ(text.find("结论"), std::string::npos);
    // The inputs are still there.
    EXPECT_EQ(Row(ch, "钢筋实配面积")[2], "0");
}

// Page position → section coordinates (u across from the web's left face, v
// up from the soffit).
double U(const Figure& f, double x) { return (x - f.origin.x) / f.scale; }
double V(const Figure& f, double y) { return (f.origin.y - y) / f.scale; }

TEST(SectionFigure, SheetBarsAndOutlineWhereTheInputsSay) {
    TBaseInput in;
    in.ncfStr = "3";
    const BookCalc c = RunBeam(in);
    ASSERT_TRUE(c.completed);
    const Figure f = *SectionFigure(c);
    const auto layers = ItemsOf<Rect>(f, Role::SheetLayer);
    ASSERT_EQ(layers.size(), 3u);
    for (const Rect& r : layers) {
        EXPECT_NEAR(r.w / f.scale, c.record.bcf, 1e-9);
        EXPECT_NEAR(U(f, r.x) + r.w / f.scale / 2, 250, 1e-9);  // centred on the web
        EXPECT_DOUBLE_EQ(r.h, kLayerDrawThickness);
    }
    EXPECT_NEAR(V(f, layers[0].y), 0, 1e-9);  // on the soffit, layers below it
    const auto bars = ItemsOf<Circle>(f, Role::Bar);
    ASSERT_FALSE(bars.empty());
    for (const Circle& b : bars) EXPECT_NEAR(V(f, b.centre.y), 35, 1e-9);
    bool marked = false;
    for (const Text& t : ItemsOf<Text>(f, Role::Label)) {
        marked |= t.text.find("厚度放大示意") != std::string::npos;
        if (t.text.rfind("As=", 0) == 0) {
            EXPECT_EQ(t.text, "As=3437mm²");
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

    const BookCalc wide = RunBeam(BeamInput("F01"));  // bcf 4502 mm on a 500 mm soffit
    const Figure w = *SectionFigure(wide);
    EXPECT_NEAR(ItemsOf<Rect>(w, Role::SheetLayer)[0].w / w.scale, wide.record.bcf, 1e-6);
    ASSERT_EQ(ItemsOf<Text>(w, Role::Warning).size(), 1u);
    EXPECT_NE(ItemsOf<Text>(w, Role::Warning)[0].text.find("大于梁底宽度 500mm"), std::string::npos);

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
    EXPECT_NEAR((axis[0].a.y - f.origin.y) / f.scale, c.values.flexure.x / 0.8, 1e-6);
    bool xMarked = false;
    for (const Primitive& p : f.items)
        if (auto* d = std::get_if<Dimension>(&p)) xMarked |= d->text == "x=156";
    EXPECT_TRUE(xMarked);

    // Section insufficient: no ultimate profile.
    const TBaseInput first;
    const Figure g = *StrainFigure(RunBeam(BeamInput("F04"), &first));
    EXPECT_TRUE(ItemsOf<Polyline>(g, Role::UltimateStrain).empty());
}

}  // namespace
}  // namespace karvelo::book
