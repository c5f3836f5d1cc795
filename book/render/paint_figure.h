// Draws a figure of the book with a painter whose device has `unitsPerMm`
// device units per millimetre, its top-left corner at `at` (mm).
#pragma once

#include <QPainter>

#include "book/document.h"

namespace karvelo::book {

// The book's face at `emMm` millimetres.
QFont BookFont(double emMm, bool bold = false);

void PaintFigure(QPainter& p, const Figure& figure, QPointF at, double unitsPerMm);

}  // namespace karvelo::book
