/*
 * Draws a book figure with a QPainter, turning each primitive's millimetre coordinates into device
 * units, and supplies the book's fonts and subscript formats for the text it draws. PaintFigure
 * visits the figure's primitives in order and sets a pen and brush for each one. Labels and
 * dimension texts go through DrawText, which lays out one line with subscripts from
 * SubscriptFormats. BookFont registers the book's font files once per application before it builds
 * a font. The painter's state is saved and restored around the whole figure and around each label,
 * so callers get their painter back unchanged.
 */
#include "book/render/paint_figure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QTextLayout>
#include <QtMath>
#include <cmath>
#include <utility>
#include <vector>

#include "book/figure_geometry.h"
#include "book/fonts.h"
#include "book/notation.h"

namespace karvelo::book {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Mapper {
    QPointF at;
    double u;
    // Offsets first, then scales: with at (10, 20), u = 4 and a point (2, 3), the result is (48,
    // 92).
    QPointF operator()(Point p) const { return {(at.x() + p.x) * u, (at.y() + p.y) * u}; }
};

// Widths are in millimetres, scaled by u: Thick at u = 4 is 1.8 device units. Red draws at the
// thick width, in red.
QPen PenFor(Pen pen, double u) {
    QPen q(Qt::black);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    switch (pen) {
    case Pen::Thin: q.setWidthF(0.15 * u); break;
    case Pen::Normal: q.setWidthF(0.25 * u); break;
    case Pen::Thick: q.setWidthF(0.45 * u); break;
    case Pen::Dashed:
        q.setWidthF(0.2 * u);
        q.setStyle(Qt::DashLine);
        break;
    case Pen::Red:
        q.setWidthF(0.45 * u);
        q.setColor(QColor(200, 0, 0));
        break;
    }
    return q;
}

// The return after the switch covers a value that matches none of the cases.
QBrush BrushFor(Fill fill) {
    switch (fill) {
    case Fill::None: return Qt::NoBrush;
    case Fill::Concrete: return QColor(225, 225, 225);
    case Fill::Fibre: return QColor(40, 40, 40);
    case Fill::Steel: return Qt::black;
    case Fill::White: return QColor(245, 245, 245);
    }
    return Qt::NoBrush;
}

// The text is laid out as one line with a width of 1e9, so it never wraps. After translating to
// base and rotating by angle degrees, the line is drawn at minus its ascent, which puts its
// baseline on base. Alignment shifts it by its natural width: a 20-unit-wide text centred starts
// at dx = -10.
void DrawText(QPainter& p, QPointF base, const std::string& text, const QFont& font, Align align, double angle) {
    // One line with the symbols' subscripts, as in the formula lines.
    QTextLayout layout(Q(text), font, p.device());
    layout.setFormats(SubscriptFormats(text));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // An empty layout yields no valid line, and nothing is drawn.
    if (!line.isValid()) return;
    const double w = line.naturalTextWidth();
    double dx = 0;
    if (align == Align::Centre) dx = -w / 2;
    if (align == Align::Right) dx = -w;
    p.save();
    p.translate(base);
    p.rotate(angle);
    layout.draw(&p, QPointF(dx, -line.ascent()));
    p.restore();
}

// Book faces are loaded once per application from their files.
void LoadBookFaces() {
    // Without a QCoreApplication the function returns before setting the flag, so a later call
    // made once the application exists still loads the faces. For each face, the candidate files
    // are tried in order, and the first one that exists and registers ends the search.
    static bool loaded = false;
    if (loaded || !QCoreApplication::instance()) return;
    loaded = true;
    const std::string dir = QCoreApplication::applicationDirPath().toStdString();
    for (const BookFace* face : kBookFaces)
        for (const std::string& path : FontFileCandidates(*face, dir))
            if (QFile::exists(Q(path)) && QFontDatabase::addApplicationFont(Q(path)) >= 0) break;
}

}  // namespace

// SubscriptSpans gives byte offsets into the UTF-8 text, but QTextLayout counts QString (UTF-16)
// units. Each offset is therefore found by decoding the prefix and the span and taking their
// lengths: one three-byte Chinese character before a span at byte 3 gives start 1.
QList<QTextLayout::FormatRange> SubscriptFormats(const std::string& text) {
    QList<QTextLayout::FormatRange> subscripts;
    for (const auto& [first, last] : SubscriptSpans(text)) {
        QTextLayout::FormatRange r;
        r.start = static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(first)).size());
        r.length =
            static_cast<int>(QString::fromUtf8(text.data() + first, static_cast<qsizetype>(last - first)).size());
        r.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        subscripts << r;
    }
    return subscripts;
}

QFont BookFont(double emMm, bool heading) {
    LoadBookFaces();
    QFont f(Q(std::string(heading ? kHeadingFace.family : kLatinFace.family)));
    if (heading)
        f.setFamilies({Q(std::string(kHeadingFace.family))});
    else  // Latin from the serif, Chinese from the Song face
        f.setFamilies({Q(std::string(kLatinFace.family)), Q(std::string(kBodyFace.family)),
                       Q(std::string(kHeadingFace.family))});
    f.setStyleHint(heading ? QFont::SansSerif : QFont::Serif);
    // Converts millimetres to points (72 per inch, 25.4 mm per inch): 3.5 mm gives about 9.92 pt.
    f.setPointSizeF(emMm * 72.0 / 25.4);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PaintFigure(QPainter& p, const Figure& figure, QPointF at, double u) {
    const Mapper m{at, u};
    // The faces at the figure's few sizes, made for the device once: a font
    // made afresh for every label looked its engine up again each time.
    std::vector<std::pair<double, QFont>> fonts;
    // Looks sizes up by exact equality. Each returned font is used at once by a single DrawText
    // call.
    const auto font = [&](double em) -> const QFont& {
        for (const auto& [size, f] : fonts)
            if (size == em) return f;
        fonts.emplace_back(em, QFont(BookFont(em), p.device()));
        return fonts.back().second;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Primitive& item : figure.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, Line>) {
                    p.setPen(PenFor(it.pen, u));
                    p.drawLine(m(it.a), m(it.b));
                } else if constexpr (std::is_same_v<T, Rect>) {
                    p.setPen(PenFor(it.pen, u));
                    p.setBrush(BrushFor(it.fill));
                    p.drawRect(QRectF(m(Point{it.x, it.y}), m(Point{it.x + it.w, it.y + it.h})));
                } else if constexpr (std::is_same_v<T, Circle>) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(BrushFor(it.fill));
                    // Circles are filled only and have no outline; the radius is scaled like the
                    // coordinates.
                    p.drawEllipse(m(it.centre), it.r * u, it.r * u);
                } else if constexpr (std::is_same_v<T, Polyline>) {
                    p.setPen(PenFor(it.pen, u));
                    p.setBrush(BrushFor(it.fill));
                    QPolygonF poly;
                    for (const Point& pt : it.points) poly << m(pt);
                    if (it.closed)
                        p.drawPolygon(poly);
                    else
                        p.drawPolyline(poly);
                } else if constexpr (std::is_same_v<T, Text>) {
                    p.setPen(it.pen == Pen::Red ? QColor(200, 0, 0) : QColor(Qt::black));
                    DrawText(p, m(it.at), it.text, font(it.size), it.align, it.angle);
                } else if constexpr (std::is_same_v<T, Dimension>) {
                    // A dimension becomes its lines plus one text, and the text is drawn only when
                    // there is at least one line.
                    const DimensionParts parts = Expand(it);
                    for (const Line& l : parts.lines) {
                        p.setPen(PenFor(l.pen, u));
                        p.drawLine(m(l.a), m(l.b));
                    }
                    p.setPen(Qt::black);
                    if (!parts.lines.empty())
                        DrawText(p, m(parts.text.at), parts.text.text, font(parts.text.size), parts.text.align,
                                 parts.text.angle);
                }
            },
            item);
    }
    p.restore();
}

}  // namespace karvelo::book
