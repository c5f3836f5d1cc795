// Anchorage length and shear strengthening: the fourth step of every calculation.
#pragma once

#include "calc/base_rec.h"

namespace karvelo {

// Sets τcf and the anchorage length Ld of the flexural sheet (0 where Acf ≤ 0:
// no sheet, no anchorage), limits λ to 1.5…3, and designs the shear strips:
// εcfv, Vbrc, the strip ratio Wscf and the shear Vbcf that the strips carry.
void SolveShear(TBaseRec& Base, double h0);

}  // namespace karvelo
