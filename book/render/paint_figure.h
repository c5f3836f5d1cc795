// Draws a figure of the book with a painter whose device has `unitsPerMm`
// device units per millimetre, its top-left corner at `at` (mm).
#pragma once

#include <QPainter>
#include <QTextLayout>
#include <string>

#include "book/document.h"

namespace karvelo::book {

// The book's body face (Song) at `emMm` millimetres, or its heading face (Hei).
QFont BookFont(double emMm, bool heading = false);

// The subscripts of the symbols in `text` (UTF-8) as formats of its QString.
QList<QTextLayout::FormatRange> SubscriptFormats(const std::string& text);

void PaintFigure(QPainter& p, const Figure& figure, QPointF at, double unitsPerMm);

}  // namespace karvelo::book
