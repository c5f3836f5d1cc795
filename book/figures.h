// The book's two figures, drawn to scale from one calculation.
#pragma once

#include <optional>

#include "book/calc_run.h"
#include "book/document.h"

namespace karvelo::book {

// Page thickness of one sheet layer in the section figure: the true thickness
// (a tenth of a millimetre) would not show, so layers are drawn this thick
// and the figure says so.
inline constexpr double kLayerDrawThickness = 0.8;  // mm on the page
// Layers drawn one by one up to this count; more are drawn as one band.
inline constexpr int kMaxDrawnLayers = 10;
// Page thickness of the band that stands for the tension bars.
inline constexpr double kBarBand = 1.2;  // mm
// The drawing scales a section is drawn at (1:n), the smallest that fits.
inline constexpr double kStandardScales[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000};

// The section: web and flanges as used, the tension bars at `as` with As, the
// sheet on the soffit (width bcf, ncf layers), the shear strips as the wrap
// form says, dimension lines. nullopt when the section cannot be drawn
// (a width or height that is not a positive finite number).
std::optional<Figure> SectionFigure(const BookCalc& calc);

// The strain over the depth: at strengthening (εci at the top, εi at the
// soffit) and, where the flexural solve reached one of its cases, at the
// ultimate state (εcu at the top, the fibre strain at the soffit, x, the
// steel strain at h0). nullopt when the initial strains were not computed.
std::optional<Figure> StrainFigure(const BookCalc& calc);

// True when the calculation stored `name` (a record field or "x", "h0", …)
// without error on its path.
bool Computed(const BookCalc& calc, std::string_view name);

}  // namespace karvelo::book
