// How much the strengthening may raise the flexural capacity (the check box
// CheckBox2): M ≤ factor·Mu0, an increase of at most (factor − 1) in per
// cent. The factor is held in tenths, and every text that names the limit
// (the formula, the symbol, the check's title and consequence, the check
// box's caption) is formed from it when building, so that changing it here
// changes the calculation, the book and the window together.
#pragma once

#include "calc/composed_text.h"

namespace karvelo {

inline constexpr int kMu0FactorTenths = 14;

// The factor on Mu0: tenths / 10.0 is the double nearest the decimal, as its literal is.
inline constexpr double kMu0Factor = kMu0FactorTenths / 10.0;

// The factor with its one decimal.
inline constexpr ComposedText kMu0FactorText =
    Compose({Digits(kMu0FactorTenths / 10).view(), ".", Digits(kMu0FactorTenths % 10).view()});
// The increase it allows, in per cent.
inline constexpr ComposedText kMu0IncreasePercent = Digits((kMu0FactorTenths - 10) * 10);
// The limit as the book prints it: the factor and "·Mu0".
inline constexpr ComposedText kMu0MaxSymbol = Compose({kMu0FactorText.view(), "·Mu0"});

}  // namespace karvelo
