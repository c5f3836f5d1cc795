#include "book/figures.h"

#include <algorithm>
#include <cmath>

#include "book/number_format.h"

namespace karvelo::book {
namespace {

bool Positive(double v) { return std::isfinite(v) && v > 0; }

bool IsCase(FlexurePath p) {
    return p == FlexurePath::Case1 || p == FlexurePath::Case2 || p == FlexurePath::Case3;
}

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

std::optional<Figure> SectionFigure(const BookCalc& calc) {
    const TBaseRec& r = calc.record;
    if (!Positive(r.b) || !Positive(r.h)) return std::nullopt;
    const bool tensionFlange = Positive(r.hf) && r.bf > r.b && std::isfinite(r.bf);
    const bool compressionFlange = Positive(r.hf1) && r.bf1 > r.b && std::isfinite(r.bf1);
    const double soffit = tensionFlange ? r.bf : r.b;  // width of the face the sheet is bonded to
    const bool sheet = Computed(calc, "bcf") && r.Acf > 0 && Positive(r.bcf) && r.ncf > 0;
    const bool strips = Computed(calc, "Wscf") && r.Wscf > 0 && Positive(r.hcf) && calc.input.RadioGroup1 >= 0 &&
                        calc.input.RadioGroup1 <= 2;

    // Extent of the drawing in section millimetres.
    double left = 0, right = r.b;
    auto widen = [&](double width) {
        if (!std::isfinite(width)) return;
        left = std::min(left, (r.b - width) / 2);
        right = std::max(right, (r.b + width) / 2);
    };
    if (tensionFlange) widen(r.bf);
    if (compressionFlange) widen(r.bf1);
    if (sheet) widen(r.bcf);

    constexpr double kDrawW = 100, kDrawH = 70;  // mm of page for the drawing itself
    constexpr double kLeft = 24, kTop = 14, kRight = 46, kBottom = 40;
    const double scale = std::min(kDrawW / (right - left), kDrawH / r.h);
    if (!Positive(scale)) return std::nullopt;

    Figure f;
    f.id = "section";
    f.caption = "加固截面示意（比例 1:" + Sig(1 / scale, 3) + "）";
    f.scale = scale;
    f.origin = {kLeft - left * scale, kTop + r.h * scale};
    f.width = kLeft + (right - left) * scale + kRight;
    f.height = kTop + r.h * scale + kBottom;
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

    // Tension bars at `as` above the soffit, spread across the web.
    if (std::isfinite(r.as) && r.as > 0 && r.as < r.h) {
        const int n = 4;
        const double cover = std::min(r.as, r.b / 4);
        for (int i = 0; i < n; ++i) {
            const double u = cover + (r.b - 2 * cover) * i / (n - 1);
            f.items.push_back(Circle{at(u, r.as), 1.3, Fill::Steel, Role::Bar});
        }
        f.items.push_back(Text{at(r.b, r.as + 4 / scale), "As=" + Sig(r.As, 6) + "mm²", 2.5, Align::Right,
                               Pen::Normal, Role::Label});
        f.items.push_back(Dimension{at(right, 0), at(right, r.as), 8, "as=" + Sig(r.as, 4)});
    }

    // The sheet under the soffit: ncf layers, thickness exaggerated.
    double below = 0;  // page mm taken under the soffit by the sheet
    if (sheet) {
        const double u0 = (r.b - r.bcf) / 2;
        const int drawn = std::min<std::int32_t>(r.ncf, kMaxDrawnLayers);
        const double layer = r.ncf <= kMaxDrawnLayers ? kLayerDrawThickness
                                                      : kLayerDrawThickness * kMaxDrawnLayers / drawn;
        for (int i = 0; i < drawn; ++i) {
            Point tl2 = at(u0, 0);
            tl2.y += i * layer;
            f.items.push_back(Rect{tl2.x, tl2.y, r.bcf * scale, layer, Pen::Thin, Fill::Fibre, Role::SheetLayer});
        }
        below = drawn * layer;
        f.items.push_back(Dimension{Point{at(u0, 0).x, f.origin.y + below},
                                    Point{at(u0 + r.bcf, 0).x, f.origin.y + below}, 6,
                                    "bcf=" + Sig(r.bcf, 5)});
        f.items.push_back(Text{Point{f.origin.x + (r.b / 2) * scale, f.origin.y + below + 25},
                               "碳纤维布 " + std::to_string(r.ncf) + " 层（厚度放大示意）", 2.5, Align::Centre,
                               Pen::Normal, Role::Label});
        if (r.bcf > soffit)
            f.items.push_back(Text{Point{f.origin.x + (r.b / 2) * scale, f.origin.y + below + 31},
                                   "注意：碳纤维布宽度 bcf 大于梁底宽度 " + Sig(soffit, 5) + "mm", 2.5,
                                   Align::Centre, Pen::Red, Role::Warning});
    }

    // Shear strips on the web by the wrap form: 0 closed wrap, 1 U-shaped up
    // to hcf, 2 side strips of height hcf.
    if (strips) {
        const double gap = (below + 0.6) / scale;  // outside the concrete and the sheet
        const double top = std::min(r.hcf, r.h);
        Polyline s;
        s.pen = Pen::Red;
        s.role = Role::ShearStrip;
        switch (calc.input.RadioGroup1) {
        case 0:
            s.closed = true;
            s.points = {at(-gap, -gap), at(r.b + gap, -gap), at(r.b + gap, r.h + gap), at(-gap, r.h + gap)};
            f.items.push_back(s);
            break;
        case 1:
            s.points = {at(-gap, top), at(-gap, -gap), at(r.b + gap, -gap), at(r.b + gap, top)};
            f.items.push_back(s);
            break;
        case 2: {
            Polyline other = s;
            s.points = {at(-gap, 0), at(-gap, top)};
            other.points = {at(r.b + gap, 0), at(r.b + gap, top)};
            f.items.push_back(s);
            f.items.push_back(other);
            break;
        }
        }
        if (calc.input.RadioGroup1 != 0)
            f.items.push_back(Dimension{at(right, 0), at(right, top), 22, "hcf=" + Sig(r.hcf, 4)});
    }

    // Overall dimensions.
    f.items.push_back(Dimension{at(left, r.h), at(left, 0), 8, "h=" + Sig(r.h, 5)});
    f.items.push_back(Dimension{Point{at(0, 0).x, f.origin.y + below}, Point{at(r.b, 0).x, f.origin.y + below},
                                sheet ? 12.0 : 6.0, "b=" + Sig(r.b, 5)});
    if (compressionFlange)
        f.items.push_back(Dimension{at(cl + r.bf1, r.h), at(cl, r.h), 6, "bf'=" + Sig(r.bf1, 5)});
    if (tensionFlange && !sheet)
        f.items.push_back(Dimension{at(tl, 0), at(tl + r.bf, 0), 12, "bf=" + Sig(r.bf, 5)});
    return f;
}

std::optional<Figure> StrainFigure(const BookCalc& calc) {
    const TBaseRec& r = calc.record;
    if (!Computed(calc, "ei") || !Positive(r.h)) return std::nullopt;
    const double h0 = calc.values.section.h0;
    const bool ultimate = IsCase(calc.values.flexure.path) && Computed(calc, "ecf");
    const double soffitUltimate = r.ecf + r.ei;  // total strain at the soffit: the fibre's own plus the initial

    // Each diagram has its own strain scale: the initial strains are a few
    // hundredths of the ultimate ones.
    const double maxInitial = std::max({std::fabs(r.eci), std::fabs(r.ei), std::fabs(r.esi)});
    const double maxUltimate = std::max(std::fabs(r.ecu), std::fabs(soffitUltimate));
    if (!Positive(maxInitial) || (ultimate && !Positive(maxUltimate))) return std::nullopt;

    constexpr double kDepth = 70, kHalf = 34, kTop = 12, kGap = 34;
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
    f.items.push_back(Text{Point{z1 - r.eci * k, kTop + 4}, "εci=" + Sig(r.eci, 4), 2.3,
                           r.eci >= 0 ? Align::Right : Align::Left, Pen::Normal, Role::Label});
    f.items.push_back(Text{Point{z1 + r.ei * k, ys + 5}, "εi=" + Sig(r.ei, 4), 2.3, Align::Centre,
                           Pen::Normal, Role::Label});
    if (Positive(h0) && h0 <= r.h) {
        const double y0 = kTop + h0 * f.scale;
        f.items.push_back(Circle{Point{z1 + r.esi * k, y0}, 0.8, Fill::Steel, Role::Bar});
        f.items.push_back(Text{Point{z1 + r.esi * k + 2, y0 - 1}, "εsi=" + Sig(r.esi, 4), 2.3, Align::Left,
                               Pen::Normal, Role::Label});
    }

    const double z2 = z1 + 2 * kHalf + kGap;
    if (!ultimate) {
        f.items.push_back(Text{Point{z2, kTop + kDepth / 2}, "本路径未计算极限状态应变", 2.8, Align::Centre,
                               Pen::Normal, Role::Label});
        return f;
    }
    k = kHalf / maxUltimate;
    diagram(z2, "极限状态", -r.ecu, soffitUltimate, Role::UltimateStrain);
    f.items.push_back(Text{Point{z2 - r.ecu * k, kTop + 4}, "εcu=" + Sig(r.ecu, 4), 2.3, Align::Left,
                           Pen::Normal, Role::Label});
    f.items.push_back(Text{Point{z2 + soffitUltimate * k, ys + 5},
                           "εcf+εi=" + Sig(r.ecf, 4) + "+" + Sig(r.ei, 4), 2.3, Align::Centre, Pen::Normal,
                           Role::Label});
    // Neutral axis where the straight line crosses zero, and the steel strain at h0.
    const double span = r.ecu + soffitUltimate;
    if (Positive(span)) {
        const double xn = r.h * r.ecu / span;
        if (xn > 0 && xn < r.h) {
            const double yn = kTop + xn * f.scale;
            f.items.push_back(Line{Point{z2 - kHalf, yn}, Point{z2 + kHalf, yn}, Pen::Dashed, Role::NeutralAxis});
            f.items.push_back(Text{Point{z2 + kHalf, yn - 1}, "中和轴", 2.3, Align::Right, Pen::Normal, Role::Label});
        }
        if (Positive(h0) && h0 <= r.h) {
            const double es = -r.ecu + span * h0 / r.h;
            const double y0 = kTop + h0 * f.scale;
            f.items.push_back(Circle{Point{z2 + es * k, y0}, 0.8, Fill::Steel, Role::Bar});
            f.items.push_back(Text{Point{z2 + es * k + 2, y0 - 1}, "εs=" + Sig(es, 4), 2.3, Align::Left,
                                   Pen::Normal, Role::Label});
        }
    }
    const double x = calc.values.flexure.x;
    if (Positive(x) && x <= r.h)
        f.items.push_back(Dimension{Point{z2 - kHalf, kTop}, Point{z2 - kHalf, kTop + x * f.scale}, 4,
                                    "x=" + Sig(x, 4)});
    return f;
}

}  // namespace karvelo::book
