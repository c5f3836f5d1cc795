// The book's A4 page: its size and margins, the left one wider by the
// binding margin, and the width left for the text, tables and figures.
#pragma once

namespace karvelo::book {

inline constexpr double kPageWidth = 210, kPageHeight = 297;  // mm
// The bound edge (left) keeps this much more than the others.
inline constexpr double kBindingMargin = 5;  // mm
inline constexpr double kMarginLeft = 20 + kBindingMargin, kMarginRight = 20, kMarginTop = 22, kMarginBottom = 20;
inline constexpr double kContentWidth = kPageWidth - kMarginLeft - kMarginRight;

}  // namespace karvelo::book
