// A figure as an SVG document, written from the plain figure model (the same
// on every platform; no drawing library): millimetres as the user unit, texts
// as text in the book's faces.
#pragma once

#include <string>

#include "book/document.h"

namespace karvelo::book {

std::string FigureSvg(const Figure& figure);

}  // namespace karvelo::book
