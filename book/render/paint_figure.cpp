#include "book/render/paint_figure.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace karvelo::book {
namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Mapper {
    QPointF at;
    double u;
    QPointF operator()(Point p) const { return {(at.x() + p.x) * u, (at.y() + p.y) * u}; }
};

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

void DrawText(QPainter& p, QPointF base, const std::string& text, double emMm, Align align, double u,
              double angle = 0) {
    const QFont font = BookFont(emMm);
    p.setFont(font);
    const QString s = Q(text);
    const double w = QFontMetricsF(font, p.device()).horizontalAdvance(s);
    double dx = 0;
    if (align == Align::Centre) dx = -w / 2;
    if (align == Align::Right) dx = -w;
    p.save();
    p.translate(base);
    p.rotate(angle);
    p.drawText(QPointF(dx, 0), s);
    p.restore();
    (void)u;
}

void DrawDimension(QPainter& p, const Mapper& m, const Dimension& d) {
    const double dx = d.b.x - d.a.x, dy = d.b.y - d.a.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const Point n{-dy / len, dx / len};
    const Point a{d.a.x + n.x * d.offset, d.a.y + n.y * d.offset};
    const Point b{d.b.x + n.x * d.offset, d.b.y + n.y * d.offset};
    const double ext = d.offset >= 0 ? 1.5 : -1.5;
    p.setPen(PenFor(Pen::Thin, m.u));
    p.drawLine(m(Point{d.a.x + n.x * 1.0 * (d.offset >= 0 ? 1 : -1), d.a.y + n.y * 1.0 * (d.offset >= 0 ? 1 : -1)}),
               m(Point{a.x + n.x * ext, a.y + n.y * ext}));
    p.drawLine(m(Point{d.b.x + n.x * 1.0 * (d.offset >= 0 ? 1 : -1), d.b.y + n.y * 1.0 * (d.offset >= 0 ? 1 : -1)}),
               m(Point{b.x + n.x * ext, b.y + n.y * ext}));
    p.drawLine(m(a), m(b));
    // Architectural ticks at both ends.
    const Point t{(dx / len + n.x) * 1.0, (dy / len + n.y) * 1.0};
    p.setPen(PenFor(Pen::Normal, m.u));
    for (const Point& e : {a, b}) p.drawLine(m(Point{e.x - t.x, e.y - t.y}), m(Point{e.x + t.x, e.y + t.y}));
    // Text along the line, on the side away from the drawing.
    double angle = std::atan2(dy, dx) * 180 / M_PI;
    if (angle > 90.01 || angle < -90.01) angle += 180;
    const double side = d.offset >= 0 ? 1 : -1;
    Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The baseline sits just outside the line: away from it by 0.8 mm, or by
    // the text height when the text's foot faces the line.
    const double rad = angle * M_PI / 180;
    const Point up{std::sin(rad), -std::cos(rad)};  // the text's upward direction on the page
    const double facing = up.x * n.x * side + up.y * n.y * side;
    const double shift = facing > 0 ? 0.8 : 3.0;
    mid = {mid.x + n.x * side * shift, mid.y + n.y * side * shift};
    p.setPen(Qt::black);
    DrawText(p, m(mid), d.text, 2.5, Align::Centre, m.u, angle);
}

}  // namespace

QFont BookFont(double emMm, bool bold) {
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(emMm * 72.0 / 25.4);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PaintFigure(QPainter& p, const Figure& figure, QPointF at, double u) {
    const Mapper m{at, u};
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
                    DrawText(p, m(it.at), it.text, it.size, it.align, u);
                } else if constexpr (std::is_same_v<T, Dimension>) {
                    DrawDimension(p, m, it);
                }
            },
            item);
    }
    p.restore();
}

}  // namespace karvelo::book
