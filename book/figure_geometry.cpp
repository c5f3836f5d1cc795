/*
 * Geometry the figures share: expanding a Dimension into lines and a placed text, estimating text
 * width and boxes, testing convex boxes for overlap, and fitting a figure around its drawing.
 * DrawingBounds feeds every primitive, dimensions through Expand, into one page-space box. Enclose
 * uses that box to shift all primitives and the figure's origin right and down until the content
 * sits at least margin from the top and left, then widens the figure. Text extents are estimated
 * from character counts, not from font metrics.
 */
#include "book/figure_geometry.h"

#include <algorithm>
#include <cmath>

namespace karvelo::book {
namespace {

constexpr double kPi = 3.14159265358979323846;

Point Add(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

DimensionParts Expand(const Dimension& d) {
    DimensionParts parts;
    const double dx = d.b.x - d.a.x, dy = d.b.y - d.a.y;
    const double len = std::hypot(dx, dy);
    // A zero-length or NaN length gives empty parts, and DrawingBounds then skips the dimension's
    // text as well.
    if (!(len > 0)) return parts;
    const Point n{-dy / len, dx / len};  // left of a→b
    // The sign of the offset makes the gap and the extension run outward on whichever side the
    // dimension sits.
    const double side = d.offset >= 0 ? 1 : -1;
    const Point a = Add(d.a, n.x * d.offset, n.y * d.offset);
    const Point b = Add(d.b, n.x * d.offset, n.y * d.offset);
    // Extension lines start 1 mm clear of the measured point and run 1.5 mm past the dimension
    // line.
    const double ext = 1.5 * side, gap = 1.0 * side;
    parts.lines.push_back(Line{Add(d.a, n.x * gap, n.y * gap), Add(a, n.x * ext, n.y * ext), Pen::Thin, d.role});
    parts.lines.push_back(Line{Add(d.b, n.x * gap, n.y * gap), Add(b, n.x * ext, n.y * ext), Pen::Thin, d.role});
    parts.lines.push_back(Line{a, b, Pen::Thin, d.role});
    // Architectural ticks at both ends, at 45° to the line.
    const Point t{dx / len + n.x, dy / len + n.y};
    for (const Point& e : {a, b})
        parts.lines.push_back(Line{Add(e, -t.x, -t.y), Add(e, t.x, t.y), Pen::Normal, d.role});

    // Along the line; a vertical text reads from the bottom up.
    double angle = std::atan2(dy, dx) * 180 / kPi;
    // The angle is normalised into (−90.01, 89.99]. A line drawn down the page gives 90 → 270 →
    // −90, so it reads bottom-up like one drawn upwards; a leftward line gives 180 → 360 → 0.
    if (angle > 89.99 || angle < -90.01) angle += 180;
    if (angle > 180) angle -= 360;
    const double rad = angle * kPi / 180;
    // At angle 0 this is (0, −1), up the page.
    const Point up{std::sin(rad), -std::cos(rad)};  // the text's upward direction on the page
    // The baseline sits just outside the line: 0.8 mm away when the text
    // stands on it, the text's height when it hangs from it.
    const double facing = (up.x * n.x + up.y * n.y) * side;
    const double shift = facing > 0 ? 0.8 : 0.8 + kDimensionTextSize * 0.8;
    const Point mid{(a.x + b.x) / 2 + n.x * side * shift, (a.y + b.y) / 2 + n.y * side * shift};
    parts.text = Text{mid, d.text, kDimensionTextSize, Align::Centre, Pen::Normal, Role::Dimension, angle};
    // A text longer than its line goes on beyond the end it reads towards.
    if (TextEms(d.text) * kDimensionTextSize > len - 1) {
        const Point along{std::cos(rad), std::sin(rad)};
        // The end the text reads towards, so that the left-aligned text continues past it.
        const bool towardsB = dx * along.x + dy * along.y > 0;
        const Point end = towardsB ? b : a;
        parts.text.at = {end.x + along.x * 1.5 + n.x * side * shift, end.y + along.y * 1.5 + n.y * side * shift};
        parts.text.align = Align::Left;
    }
    return parts;
}

double TextEms(const std::string& s) {
    double ems = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length. Leads of 0xE3 and above (U+3000 onwards,
        // four-byte sequences included) count 1 em, everything else 0.55, e.g. "ρte" → 3 × 0.55 =
        // 1.65 ems.
        const int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ems += bytes >= 3 && c >= 0xE3 ? 1.0 : 0.55;  // CJK and full-width forms from U+3000
        i += static_cast<std::size_t>(bytes);
    }
    return ems;
}

std::vector<Point> TextBox(const Text& t) {
    const double w = TextEms(t.text) * t.size;
    double left = 0;
    if (t.align == Align::Centre) left = -w / 2;
    if (t.align == Align::Right) left = -w;
    // The ascent is 0.8·size above the baseline and the descent 0.2·size below; the four corners
    // are rotated by angle about at.
    const double top = -0.8 * t.size, bottom = 0.2 * t.size;
    const double rad = t.angle * kPi / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    std::vector<Point> box;
    for (const auto& [u, v] : {std::pair{left, top}, {left + w, top}, {left + w, bottom}, {left, bottom}})
        box.push_back({t.at.x + u * c - v * s, t.at.y + u * s + v * c});
    return box;
}

namespace {

// Separating axis test on the edges' normals of two convex polygons.
bool Separated(const std::vector<Point>& a, const std::vector<Point>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Point p = a[i], q = a[(i + 1) % a.size()];
        const Point axis{q.y - p.y, p.x - q.x};
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (const Point& v : a) minA = std::min(minA, v.x * axis.x + v.y * axis.y), maxA = std::max(maxA, v.x * axis.x + v.y * axis.y);
        for (const Point& v : b) minB = std::min(minB, v.x * axis.x + v.y * axis.y), maxB = std::max(maxB, v.x * axis.x + v.y * axis.y);
        // Touching projections count as separated, so boxes that only share an edge do not
        // overlap.
        if (maxA <= minB || maxB <= minA) return true;
    }
    return false;
}

}  // namespace

bool BoxesOverlap(const std::vector<Point>& a, const std::vector<Point>& b) {
    // A separating axis may come from the edges of either polygon, so both are tried.
    return !Separated(a, b) && !Separated(b, a);
}

bool SegmentCrossesBox(Point a, Point b, const std::vector<Point>& box) {
    // A degenerate quadrilateral of the segment, slightly thickened.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A zero-length segment never counts as crossing.
    if (!(len > 0)) return false;
    const double e = 1e-6;
    const Point n{-dy / len * e, dx / len * e};
    const std::vector<Point> seg{Add(a, n.x, n.y), Add(b, n.x, n.y), Add(b, -n.x, -n.y), Add(a, -n.x, -n.y)};
    return BoxesOverlap(seg, box);
}

std::pair<Point, Point> DrawingBounds(const Figure& f) {
    // With no finite point, lo stays +∞ and hi −∞.
    Point lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto take = [&](Point p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const Primitive& p : f.items) {
        if (auto* l = std::get_if<Line>(&p)) take(l->a), take(l->b);
        if (auto* r = std::get_if<Rect>(&p)) take({r->x, r->y}), take({r->x + r->w, r->y + r->h});
        if (auto* c = std::get_if<Circle>(&p)) take({c->centre.x - c->r, c->centre.y - c->r}), take({c->centre.x + c->r, c->centre.y + c->r});
        if (auto* pl = std::get_if<Polyline>(&p))
            for (const Point& q : pl->points) take(q);
        if (auto* t = std::get_if<Text>(&p))
            for (const Point& q : TextBox(*t)) take(q);
        if (auto* d = std::get_if<Dimension>(&p)) {
            const DimensionParts parts = Expand(*d);
            for (const Line& l : parts.lines) take(l.a), take(l.b);
            if (!parts.lines.empty())
                for (const Point& q : TextBox(parts.text)) take(q);
        }
    }
    return {lo, hi};
}

void Enclose(Figure& f, double margin) {
    const auto [lo, hi] = DrawingBounds(f);
    // A figure with no finite point is left unchanged.
    if (!std::isfinite(lo.x) || !std::isfinite(hi.x)) return;
    // The drawing only ever moves right and down, e.g. margin 3 with lo.x = −2 gives dx = 5, and
    // lo.y = 10 gives dy = 0.
    const double dx = std::max(0.0, margin - lo.x), dy = std::max(0.0, margin - lo.y);
    if (dx > 0 || dy > 0) {
        auto move = [dx, dy](Point& p) { p.x += dx, p.y += dy; };
        for (Primitive& p : f.items) {
            if (auto* l = std::get_if<Line>(&p)) move(l->a), move(l->b);
            if (auto* r = std::get_if<Rect>(&p)) r->x += dx, r->y += dy;
            if (auto* c = std::get_if<Circle>(&p)) move(c->centre);
            if (auto* pl = std::get_if<Polyline>(&p))
                for (Point& q : pl->points) move(q);
            if (auto* t = std::get_if<Text>(&p)) move(t->at);
            if (auto* d = std::get_if<Dimension>(&p)) move(d->a), move(d->b);
        }
        // The origin moves with the content, so origin + (u·scale, −v·scale) still lands on the
        // drawn object.
        move(f.origin);
    }
    // The size never shrinks, e.g. hi.x 120, dx 5, margin 3 → a width of at least 128 mm.
    f.width = std::max(f.width + dx, hi.x + dx + margin);
    f.height = std::max(f.height + dy, hi.y + dy + margin);
}

}  // namespace karvelo::book
