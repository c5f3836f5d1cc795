/*
 * Turns a figure into an SVG document. FigureSvg writes a header that gives the figure's size in
 * millimetres both as the outer size and as the viewBox, so one user unit is one millimetre. It
 * then adds a white background and one group carrying the font families, and hands each primitive
 * to the Put overload for its type. Every number passes through N and every text through Escaped.
 * Dimensions are first expanded into lines and a text by Expand and written as those.
 */
#include "book/svg_writer.h"

#include <cstdio>
#include <sstream>

#include "book/figure_geometry.h"
#include "book/fonts.h"
#include "book/notation.h"

namespace karvelo::book {
namespace {

// Formats with three decimals, then trims trailing zeros and a bare point: 12.500 gives "12.5" and
// 100.000 gives "100". A small negative such as -0.0004 prints as "-0.000", trims to "-0" and is
// returned as "0".
std::string N(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Only the four characters that could close a double-quoted attribute or open a tag are replaced;
// every other byte, including each byte of a UTF-8 character, is copied as it is.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The pens and fills as the painter draws them (book/render/paint_figure.cpp).
std::string Stroke(Pen pen) {
    // Widths are in millimetres, since the viewBox makes one user unit a millimetre.
    switch (pen) {
    case Pen::Thin: return R"(stroke="#000" stroke-width="0.15")";
    case Pen::Normal: return R"(stroke="#000" stroke-width="0.25")";
    case Pen::Thick: return R"(stroke="#000" stroke-width="0.45")";
    case Pen::Dashed: return R"(stroke="#000" stroke-width="0.2" stroke-dasharray="1 0.6")";
    case Pen::Red: return R"(stroke="#c80000" stroke-width="0.45")";
    }
    return "";
}
std::string FillOf(Fill fill) {
    switch (fill) {
    case Fill::None: return R"(fill="none")";
    case Fill::Concrete: return R"(fill="#e1e1e1")";
    case Fill::Fibre: return R"(fill="#282828")";
    case Fill::Steel: return R"(fill="#000")";
    case Fill::White: return R"(fill="#f5f5f5")";
    }
    return "";
}

void Put(std::ostream& o, const Line& l) {
    o << "<line x1=\"" << N(l.a.x) << "\" y1=\"" << N(l.a.y) << "\" x2=\"" << N(l.b.x) << "\" y2=\"" << N(l.b.y)
      << "\" " << Stroke(l.pen) << "/>\n";
}
void Put(std::ostream& o, const Rect& r) {
    o << "<rect x=\"" << N(r.x) << "\" y=\"" << N(r.y) << "\" width=\"" << N(r.w) << "\" height=\"" << N(r.h)
      << "\" " << FillOf(r.fill) << " " << Stroke(r.pen) << "/>\n";
}
void Put(std::ostream& o, const Circle& c) {
    o << "<circle cx=\"" << N(c.centre.x) << "\" cy=\"" << N(c.centre.y) << "\" r=\"" << N(c.r) << "\" "
      << FillOf(c.fill) << "/>\n";
}
void Put(std::ostream& o, const Polyline& p) {
    o << (p.closed ? "<polygon" : "<polyline") << " points=\"";
    for (std::size_t i = 0; i < p.points.size(); ++i) o << (i ? " " : "") << N(p.points[i].x) << "," << N(p.points[i].y);
    o << "\" " << FillOf(p.fill) << " " << Stroke(p.pen) << "/>\n";
}
void Put(std::ostream& o, const Text& t) {
    // Centre maps to "middle", Right to "end", and any other alignment to "start"; a red pen
    // colours the text through its fill, since SVG text is drawn by its fill.
    const char* anchor = t.align == Align::Centre ? "middle" : t.align == Align::Right ? "end" : "start";
    o << "<text x=\"" << N(t.at.x) << "\" y=\"" << N(t.at.y) << "\" font-size=\"" << N(t.size)
      << "\" text-anchor=\"" << anchor << "\" fill=\"" << (t.pen == Pen::Red ? "#c80000" : "#000") << "\"";
    // The rotation turns about the text's own anchor point, so the angle does not shift where the
    // text sits.
    if (t.angle != 0) o << " transform=\"rotate(" << N(t.angle) << " " << N(t.at.x) << " " << N(t.at.y) << ")\"";
    // Symbols with their subscripts, as in the book's formula lines.
    o << ">";
    // `at` marks the end of what has been written. Each span's [first, last) goes into a lowered,
    // smaller tspan, with the plain text before it written first and the tail after the last span
    // at the end. The spans must come in order and must not overlap, since first − at is used as a
    // length.
    std::size_t at = 0;
    for (const auto& [first, last] : SubscriptSpans(t.text)) {
        o << Escaped(t.text.substr(at, first - at)) << "<tspan baseline-shift=\"sub\" font-size=\"70%\">"
          << Escaped(t.text.substr(first, last - first)) << "</tspan>";
        at = last;
    }
    o << Escaped(t.text.substr(at)) << "</text>\n";
}
void Put(std::ostream& o, const Dimension& d) {
    const DimensionParts parts = Expand(d);
    for (const Line& l : parts.lines) Put(o, l);
    // The text is written only when Expand gave lines, so a dimension with no lines leaves nothing
    // in the figure.
    if (!parts.lines.empty()) Put(o, parts.text);
}

}  // namespace

std::string FigureSvg(const Figure& f) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << N(f.width) << "mm\" height=\"" << N(f.height)
      << "mm\" viewBox=\"0 0 " << N(f.width) << " " << N(f.height) << "\">\n"
      << "<title>" << Escaped(f.caption) << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
      << "<g font-family=\"" << Escaped(SvgFontFamilies()) << "\" stroke-linecap=\"butt\">\n";
    // Items are written in their order, so later ones are painted over earlier ones.
    for (const Primitive& p : f.items) std::visit([&o](const auto& x) { Put(o, x); }, p);
    o << "</g>\n</svg>\n";
    return o.str();
}

}  // namespace karvelo::book
