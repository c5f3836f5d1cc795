// Anchorage length and shear strengthening: the fourth step of every calculation.
#pragma once

#include "calc/base_rec.h"
#include "calc/trace.h"

namespace karvelo {

// Sets τcf and the anchorage length Ld of the flexural sheet (0 where Acf ≤ 0:
// no sheet, no anchorage), limits λ to 1.5…3, and designs the shear strips:
// εcfv, Vbrc, the strip ratio Wscf and the shear Vbcf that the strips carry.
// `out`, when given, receives the shear that strips over the whole length
// (strip ratio 1) would carry, which the record's Vbcf holds only in passing.
struct ShearValues {
    double VbcfAtRatioOne = 0;  // kN
};
void SolveShear(TBaseRec& Base, double h0, ShearValues* out = nullptr, Trace* trace = nullptr);

}  // namespace karvelo
