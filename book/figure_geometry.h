// The geometry a figure's primitives stand for, in page millimetres, shared by
// every way a figure is drawn (Qt's painter for the PDF, the printer and PNG
// pictures; the SVG writer): a dimension as its lines and its text, and the
// box a text takes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "book/document.h"

namespace karvelo::book {

// The dimension line, its two extension lines and two ticks, and its text
// placed along the line on the side away from the drawing. Texts of vertical
// dimensions read from the bottom up.
struct DimensionParts {
    std::vector<Line> lines;
    Text text;
};
DimensionParts Expand(const Dimension& d);

// Em size of a dimension's text, mm.
inline constexpr double kDimensionTextSize = 2.5;

// A text's approximate box on the page (CJK characters one em wide, others
// 0.55 em; ascent 0.8 em, descent 0.2 em), rotated by its angle: the corners
// in order.
std::vector<Point> TextBox(const Text& t);

// The width of a text in ems by the rule above.
double TextEms(const std::string& utf8);

// Whether two convex quadrilaterals (corners in order) overlap.
bool BoxesOverlap(const std::vector<Point>& a, const std::vector<Point>& b);

// Whether a segment crosses the inside of a box (corners in order).
bool SegmentCrossesBox(Point a, Point b, const std::vector<Point>& box);

// Moves a figure's drawing (its origin with it) so that every line, shape and
// text box lies inside the figure's box with `margin` mm to spare, and widens
// the box where the drawing needs more: a figure placed within the page's
// margins then keeps every label there, and none over its caption.
void Enclose(Figure& f, double margin = 0.5);

// The smallest box [min, max] holding every primitive and text box of `f`.
std::pair<Point, Point> DrawingBounds(const Figure& f);

}  // namespace karvelo::book
