// One calculation from the input set to the filled record, without the report.
#pragma once

#include <string>

#include "calc/base_rec.h"
#include "calc/flexure.h"
#include "calc/input_catalogue.h"
#include "calc/section_params.h"
#include "calc/shear.h"
#include "calc/trace.h"

namespace karvelo {

// The values of a running calculation that the record does not hold. Filled as
// the steps go, so that they stay meaningful when a step stops the calculation.
struct TCalcValues {
    SectionValues section;  // h0, Ate
    FlexureResult flexure;  // x, ResultText and the road the solve took
    ShearValues shear;      // Vbcf at a strip ratio of 1
};

// ReadInputs, ComputeSectionParams, SolveFlexure (with the input set's check
// boxes) and SolveShear on `Base`. Raises CalcError at the first arithmetic
// error; `values` then holds what was computed before it. With `trace`, each
// quantity stored is recorded into it, the failing one last, and each
// comparison made, with the review checks of a completed calculation.
void Calculate(TBaseRec& Base, const TBaseInput& input, TCalcValues& values, Trace* trace = nullptr);

}  // namespace karvelo
