#include "book/figures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "book/book_content.h"
#include "book/decision_text.h"
#include "book/figure_geometry.h"
#include "book/number_format.h"
#include "calc/flexure.h"
#include "calc/review_checks.h"
#include "materials/selection_lists.h"

namespace karvelo::book {
namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0; }

// Page placement of a section point: u across from the web's left face, v up
// from the soffit.
struct Placement {
    Point origin;
    double scale;
    Point operator()(double u, double v) const { return {origin.x + u * scale, origin.y - v * scale}; }
};

}  // namespace

bool Computed(const BookCalc& calc, std::string_view name) {
    for (auto e = calc.steps.rbegin(); e != calc.steps.rend(); ++e)
        if (e->name == name) return e->error == ErrorKind::None;
    return false;
}

double StandardScale(double extentMm, double roomMm) {
    for (double d : kStandardScales)
        if (extentMm / d <= roomMm) return d;
    // Beyond the standard scales (a typing error's 10⁷ mm): the smallest
    // 1:1·10ⁿ, 1:2·10ⁿ or 1:5·10ⁿ that fits, so that a figure is still drawn.
    if (!std::isfinite(extentMm / roomMm)) return 0;
    for (double decade = kStandardScales[std::size(kStandardScales) - 1]; std::isfinite(decade); decade *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (extentMm / (step * decade) <= roomMm) return step * decade;
    return 0;
}

namespace {

std::optional<Figure> SectionDrawing(const BookCalc& calc) {
    const TBaseRec& r = calc.record;
    if (!Positive(r.b) || !Positive(r.h)) return std::nullopt;
    const double soffit = SoffitWidth(r);  // width of the face the sheet is bonded to
    const bool tensionFlange = soffit > r.b && std::isfinite(soffit);
    const bool compressionFlange = Positive(r.hf1) && r.bf1 > r.b && std::isfinite(r.bf1);
    // No sheet for a rejected design or where none was formed.
    const bool sheet = Computed(calc, "bcf") && r.Acf > 0 && Positive(r.bcf) && r.ncf > 0 &&
                       calc.Caption() != kSectionInsufficient;
    const WrapForm* wrap = WrapFormAt(calc.input.RadioGroup1);
    const bool strips = Computed(calc, "Wscf") && r.Wscf > 0 && Positive(r.hcf) && wrap;

    // The beam sets the scale: web and flanges, not the sheet.
    double left = 0, right = r.b;
    auto widen = [&](double width) {
        left = std::min(left, (r.b - width) / 2);
        right = std::max(right, (r.b + width) / 2);
    };
    if (tensionFlange) widen(r.bf);
    if (compressionFlange) widen(r.bf1);

    constexpr double kDrawW = 100, kDrawH = 70;  // mm of page for the beam itself
    const double across = StandardScale(right - left, kDrawW), up = StandardScale(r.h, kDrawH);
    if (!Positive(across) || !Positive(up)) return std::nullopt;
    const double denominator = std::max(across, up);
    const double scale = 1 / denominator;

    // A sheet wider than the beam's drawing plus this much on each side is drawn broken.
    constexpr double kSheetOverhang = 12;  // page mm
    const double u0 = (r.b - r.bcf) / 2;
    const bool broken = sheet && (left - u0) * scale > kSheetOverhang;
    const double drawnLeft = sheet ? (broken ? left - kSheetOverhang / scale : std::min(left, u0)) : left;
    const double drawnRight = sheet ? (broken ? right + kSheetOverhang / scale : std::max(right, u0 + r.bcf)) : right;

    constexpr double kLeft = 30, kTop = 14, kRight = 34;
    Figure f;
    f.id = "section";
    f.caption = "加固截面（比例 1:" + Sig(denominator, 6) + "）";
    f.scale = scale;
    f.origin = {kLeft - drawnLeft * scale, kTop + r.h * scale};
    f.width = kLeft + (drawnRight - drawnLeft) * scale + kRight;
    const Placement at{f.origin, scale};

    // Concrete outline, counter-clockwise from the soffit's left corner.
    Polyline outline;
    outline.closed = true;
    outline.fill = Fill::Concrete;
    outline.pen = Pen::Thick;
    outline.role = Role::Outline;
    auto add = [&](double u, double v) { outline.points.push_back(at(u, v)); };
    const double tl = (r.b - r.bf) / 2, cl = (r.b - r.bf1) / 2;
    const double hfTop = std::min(r.hf, r.h), hf1Bottom = std::max(r.h - r.hf1, tensionFlange ? hfTop : 0.0);
    if (tensionFlange) {
        add(tl, 0), add(tl + r.bf, 0), add(tl + r.bf, hfTop), add(r.b, hfTop);
    } else {
        add(0, 0), add(r.b, 0);
    }
    if (compressionFlange) {
        add(r.b, hf1Bottom), add(cl + r.bf1, hf1Bottom), add(cl + r.bf1, r.h), add(cl, r.h), add(cl, hf1Bottom),
            add(0, hf1Bottom);
    } else {
        add(r.b, r.h), add(0, r.h);
    }
    if (tensionFlange) add(0, hfTop), add(tl, hfTop);
    f.items.push_back(outline);

    // The tension bars as one band at `as`, labelled with their area (the
    // number of bars is not an input).
    // A label wider than the web (a narrow beam at a small scale) goes to the
    // legend under the drawing instead.
    const std::string barLabel = "As = " + Sig(r.As, 6) + " mm²";
    bool barInLegend = false;
    if (std::isfinite(r.as) && r.as > 0 && r.as < r.h) {
        const double inset = std::min(r.as, r.b / 4);
        const Point p = at(inset, r.as);
        f.items.push_back(Rect{p.x, p.y - kBarBand / 2, (r.b - 2 * inset) * scale, kBarBand, Pen::Thin, Fill::Steel,
                               Role::Bar});
        const double room = r.b * scale - 2;  // inside the web's outline
        const double above = (r.h - r.as) * scale - kBarBand / 2 - 1.2;  // below the top face
        if (TextEms(barLabel) * 2.5 <= room && above >= 2.5)
            f.items.push_back(Text{Point{at(r.b / 2, 0).x, p.y - kBarBand / 2 - 1.2}, barLabel, 2.5, Align::Centre,
                                   Pen::Normal, Role::Label});
        else
            barInLegend = true;
    }

    // The sheet under the soffit: ncf layers, thickness exaggerated.
    double below = 0;  // page mm taken under the soffit by the sheet
    bool bcfOutside = false;  // the sheet's dimension under b's
    if (sheet) {
        const int drawn = std::min<std::int32_t>(r.ncf, kMaxDrawnLayers);
        const double layer = r.ncf <= kMaxDrawnLayers ? kLayerDrawThickness
                                                      : kLayerDrawThickness * kMaxDrawnLayers / drawn;
        const double x0 = at(broken ? drawnLeft : u0, 0).x, x1 = at(broken ? drawnRight : u0 + r.bcf, 0).x;
        for (int i = 0; i < drawn; ++i)
            f.items.push_back(Rect{x0, f.origin.y + i * layer, x1 - x0, layer, Pen::Thin, Fill::Fibre, Role::SheetLayer});
        below = drawn * layer;
        if (broken)  // break lines at both ends: the sheet goes on
            for (double x : {x0, x1})
                f.items.push_back(Polyline{{Point{x - 1, f.origin.y + below + 1.5}, Point{x + 0.6, f.origin.y + below * 0.6},
                                            Point{x - 0.6, f.origin.y + below * 0.3}, Point{x + 1, f.origin.y - 1.5}},
                                           false, Pen::Thin, Fill::None, Role::Sheet});
        // Next to the sheet where its text fits between the web's faces
        // (whose extension lines pass it on the way to b's dimension);
        // otherwise under b's.
        const std::string text = "bcf = " + AsReported("bcf", r.bcf) + (broken ? "（断开绘制）" : "");
        bcfOutside = TextEms(text) * kDimensionTextSize > r.b * scale - 1;
        f.items.push_back(Dimension{Point{x0, f.origin.y + below}, Point{x1, f.origin.y + below}, bcfOutside ? 11.0 : 5.0,
                                    text});
    }

    // Shear strips on the web by the wrap form: closed round the section,
    // U-shaped up to hcf, or side strips of height hcf.
    if (strips) {
        const double gap = (below + 0.6) / scale;  // outside the concrete and the sheet
        const double top = std::min(r.hcf, r.h);
        Polyline s;
        s.pen = Pen::Red;
        s.role = Role::ShearStrip;
        switch (wrap->shape) {
        case WrapShape::Closed:
            s.closed = true;
            s.points = {at(-gap, -gap), at(r.b + gap, -gap), at(r.b + gap, r.h + gap), at(-gap, r.h + gap)};
            f.items.push_back(s);
            break;
        case WrapShape::U:
            s.points = {at(-gap, top), at(-gap, -gap), at(r.b + gap, -gap), at(r.b + gap, top)};
            f.items.push_back(s);
            break;
        case WrapShape::Sides: {
            Polyline other = s;
            s.points = {at(-gap, 0), at(-gap, top)};
            other.points = {at(r.b + gap, 0), at(r.b + gap, top)};
            f.items.push_back(s);
            f.items.push_back(other);
            break;
        }
        }
        if (calc.input.RadioGroup1 != 0)
            f.items.push_back(Dimension{at(right, 0), at(right, top), 14, "hcf = " + Sig(r.hcf, 6)});
    }

    // Dimensions: heights on the left (reading from the bottom up), the bars'
    // depth on the right, widths below and the compression flange above.
    f.items.push_back(Dimension{at(left, r.h), at(left, 0), compressionFlange || tensionFlange ? 14.0 : 7.0,
                                "h = " + Sig(r.h, 6)});
    if (compressionFlange)
        f.items.push_back(Dimension{at(left, r.h), at(left, r.h - std::min(r.hf1, r.h)), 7, SymbolText("hf1") + " = " + Sig(r.hf1, 6)});
    if (tensionFlange) f.items.push_back(Dimension{at(left, hfTop), at(left, 0), 7, "hf = " + Sig(r.hf, 6)});
    if (std::isfinite(r.as) && r.as > 0 && r.as < r.h)
        f.items.push_back(Dimension{at(right, 0), at(right, r.as), 6, "as = " + Sig(r.as, 6)});
    double y = f.origin.y + below + (sheet ? (bcfOutside ? 5 : 11) : 6);  // the next dimension line under the soffit
    f.items.push_back(Dimension{Point{at(0, 0).x, f.origin.y + below}, Point{at(r.b, 0).x, f.origin.y + below},
                                y - f.origin.y - below, "b = " + Sig(r.b, 6)});
    if (bcfOutside) y = f.origin.y + below + 11;
    if (tensionFlange) {
        y += 6;
        f.items.push_back(Dimension{Point{at(tl, 0).x, f.origin.y + below}, Point{at(tl + r.bf, 0).x, f.origin.y + below},
                                    y - f.origin.y - below, "bf = " + Sig(r.bf, 6)});
    }
    if (compressionFlange)
        f.items.push_back(Dimension{at(cl + r.bf1, r.h), at(cl, r.h), 6, SymbolText("bf1") + " = " + Sig(r.bf1, 6)});

    // Legend and notes under the drawing.
    const double cx = kLeft;
    y += 9;
    if (barInLegend) {
        f.items.push_back(Rect{cx, y - 1 - kBarBand / 2, 8, kBarBand, Pen::Thin, Fill::Steel, Role::Legend});
        f.items.push_back(Text{Point{cx + 10, y}, "受拉钢筋 " + barLabel, 2.5, Align::Left, Pen::Normal, Role::Label});
        y += 5;
    }
    if (sheet) {
        f.items.push_back(Rect{cx, y - 2, 8, kLayerDrawThickness, Pen::Thin, Fill::Fibre, Role::Legend});
        f.items.push_back(Text{Point{cx + 10, y}, "碳纤维布 " + std::to_string(r.ncf) + " 层（厚度放大示意）", 2.5,
                               Align::Left, Pen::Normal, Role::Label});
        y += 5;
        if (r.bcf > soffit) {
            f.items.push_back(Text{Point{cx, y}, "注意：bcf 大于受拉面宽度 " + Sig(soffit, 6) + " mm", 2.5, Align::Left,
                                   Pen::Red, Role::Warning});
            y += 5;
        }
    } else if (calc.Caption() == kSectionInsufficient) {
        f.items.push_back(Text{Point{cx, y}, "截面不够：不绘碳纤维布", 2.5, Align::Left, Pen::Red, Role::Warning});
        y += 5;
    }
    if (strips) {
        f.items.push_back(Line{Point{cx, y - 1}, Point{cx + 8, y - 1}, Pen::Red, Role::Legend});
        f.items.push_back(Text{Point{cx + 10, y}, "抗剪条带（" + std::string(wrap->shown) +
                                                      "，宽度与间距之比 Wscf = " + AsReported("Wscf", r.Wscf) + "）",
                               2.5, Align::Left, Pen::Normal, Role::Label});
        y += 5;
    }
    f.height = y + 2;
    return f;
}

std::optional<Figure> StrainDrawing(const BookCalc& calc) {
    const TBaseRec& r = calc.record;
    if (!Computed(calc, "ei") || !Positive(r.h)) return std::nullopt;
    const double h0 = calc.Values().section.h0;
    // The solve reached its cases when it compared x with 2as'.
    const bool ultimate = Decided(calc, decision::xBelowTwoAs1) && Computed(calc, "ecf");
    const double soffitUltimate = r.ecf + r.ei;  // total strain at the soffit: the fibre's own plus the initial

    // Each diagram has its own strain scale: the initial strains are a few
    // hundredths of the ultimate ones.
    const double maxInitial = std::max({std::fabs(r.eci), std::fabs(r.ei), std::fabs(r.esi)});
    const double maxUltimate = std::max(std::fabs(r.ecu), std::fabs(soffitUltimate));
    if (!Positive(maxInitial) || (ultimate && !Positive(maxUltimate))) return std::nullopt;

    constexpr double kDepth = 70, kHalf = 34, kTop = 12, kGap = 34;
    // The case that governed, from the comparisons the solve recorded: the
    // fibre reaches [εcf] first (cases 1 and 2) or the concrete εcu (case 3);
    // the depth used is x, or ξcfb·h in case 2; the neutral axis lies at
    // the depth used over 0.8.
    const DecisionEntry* below2as = Decided(calc, decision::xBelowTwoAs1);
    const DecisionEntry* belowXicfbH = Decided(calc, decision::xBelowXicfbH);
    const bool case2 = belowXicfbH && belowXicfbH->holds;
    const bool fibreGoverns = (below2as && below2as->holds) || case2;
    const double depth = case2 ? belowXicfbH->limit : calc.Values().flexure.x;
    const std::string depthText = case2 ? "ξcfb·h = " + AsReported("xicfbH", depth) : "x = " + AsReported("x", depth);
    double k = kHalf / maxInitial;  // page mm per unit strain
    Figure f;
    f.id = "strain";
    f.caption = "应变分布（受压为负，受拉为正；两图应变比例不同）";
    f.scale = kDepth / r.h;  // page mm per mm of depth
    f.width = 2 * (2 * kHalf + kGap) + 10;
    f.height = kTop + kDepth + 22;
    f.origin = {0, kTop};
    const double ys = kTop + kDepth;  // soffit

    auto diagram = [&](double zeroX, const std::string& title, double top, double soffit, Role role) {
        f.items.push_back(Text{Point{zeroX, kTop - 5}, title, 2.8, Align::Centre, Pen::Normal, Role::Label});
        f.items.push_back(Line{Point{zeroX, kTop}, Point{zeroX, ys}, Pen::Thin, Role::Axis});
        f.items.push_back(Line{Point{zeroX - kHalf, kTop}, Point{zeroX + kHalf, kTop}, Pen::Dashed, Role::Axis});
        f.items.push_back(Line{Point{zeroX - kHalf, ys}, Point{zeroX + kHalf, ys}, Pen::Dashed, Role::Axis});
        Polyline p;
        p.closed = true;
        p.fill = Fill::White;
        p.pen = Pen::Thick;
        p.role = role;
        p.points = {Point{zeroX, kTop}, Point{zeroX + top * k, kTop}, Point{zeroX + soffit * k, ys}, Point{zeroX, ys}};
        f.strainScale.push_back(k);
        f.items.push_back(p);
    };

    const double z1 = kHalf + 5;
    diagram(z1, "加固时（初始弯矩 Mi）", -r.eci, r.ei, Role::InitialStrain);
    // Beside the profile's top, on the side away from it: clear of the
    // profile's line where it leans under the label (εi < 0).
    const double topX = z1 - r.eci * k, lineX = topX + (r.ei + r.eci) * k * 4.6 / kDepth;
    f.items.push_back(Text{Point{r.eci >= 0 ? std::min(topX, lineX - 0.5) : std::max(topX, lineX + 0.5), kTop + 4},
                           "εci = " + Sig(-r.eci, 4), 2.3, r.eci >= 0 ? Align::Right : Align::Left, Pen::Normal,
                           Role::Label});
    f.items.push_back(Text{Point{z1 + r.ei * k, ys + 5}, "εi = " + Sig(r.ei, 4), 2.3, Align::Centre,
                           Pen::Normal, Role::Label});
    if (Positive(h0) && h0 <= r.h) {
        const double y0 = kTop + h0 * f.scale;
        f.items.push_back(Circle{Point{z1 + r.esi * k, y0}, 0.8, Fill::Steel, Role::Bar});
        f.items.push_back(Text{Point{z1 + r.esi * k + 2, y0 - 1}, "εsi = " + Sig(r.esi, 4), 2.3, Align::Left,
                               Pen::Normal, Role::Label});
    }

    const double z2 = z1 + 2 * kHalf + kGap;
    if (!ultimate) {
        f.items.push_back(Text{Point{z2, kTop + kDepth / 2}, "本路径未计算极限状态应变", 2.8, Align::Centre,
                               Pen::Normal, Role::Label});
        return f;
    }
    const double xn = depth / 0.8;
    if (!Positive(xn) || xn >= r.h) return f;
    const double topStrain = fibreGoverns ? soffitUltimate * xn / (r.h - xn) : r.ecu;
    const double largest = std::max(std::fabs(topStrain), std::fabs(soffitUltimate));
    if (!Positive(largest)) return f;
    k = kHalf / largest;
    diagram(z2, fibreGoverns ? "极限状态（碳纤维控制）" : "极限状态（混凝土控制）", -topStrain, soffitUltimate,
            Role::UltimateStrain);
    f.items.push_back(Text{Point{z2 - topStrain * k, kTop - 1}, (fibreGoverns ? "εc = " : "εcu = ") + Sig(-topStrain, 4),
                           2.3, Align::Left, fibreGoverns ? Pen::Normal : Pen::Red, Role::Label});
    f.items.push_back(Text{Point{z2 + soffitUltimate * k, ys + 5},
                           (fibreGoverns ? "[εcf] + εi = " : "εcf + εi = ") + Sig(r.ecf, 4) + (r.ei < 0 ? " − " + Sig(-r.ei, 4) : " + " + Sig(r.ei, 4)), 2.3,
                           Align::Centre, fibreGoverns ? Pen::Red : Pen::Normal, Role::Label});
    const double yn = kTop + xn * f.scale;
    f.items.push_back(Line{Point{z2 - kHalf, yn}, Point{z2 + kHalf, yn}, Pen::Dashed, Role::NeutralAxis});
    f.items.push_back(Text{Point{z2 + kHalf, yn - 1}, "中和轴 xn = " + Sig(xn, 4), 2.3, Align::Right, Pen::Normal,
                           Role::Label});
    f.items.push_back(Dimension{Point{z2 - kHalf, kTop}, Point{z2 - kHalf, kTop + depth * f.scale}, 4, depthText});
    if (Positive(h0) && h0 <= r.h) {
        const double es = -topStrain + (topStrain + soffitUltimate) * h0 / r.h;
        const double y0 = kTop + h0 * f.scale;
        f.items.push_back(Circle{Point{z2 + es * k, y0}, 0.8, Fill::Steel, Role::Bar});
        f.items.push_back(Text{Point{z2 + es * k + 2, y0 - 1}, "εs = " + Sig(es, 4), 2.3, Align::Left, Pen::Normal,
                               Role::Label});
    }
    return f;
}

}  // namespace

// Each drawing with every label inside its box.
std::optional<Figure> SectionFigure(const BookCalc& calc) {
    std::optional<Figure> f = SectionDrawing(calc);
    if (f) Enclose(*f);
    return f;
}

std::optional<Figure> StrainFigure(const BookCalc& calc) {
    std::optional<Figure> f = StrainDrawing(calc);
    if (f) Enclose(*f);
    return f;
}

}  // namespace karvelo::book
