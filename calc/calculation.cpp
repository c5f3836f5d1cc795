/*
 * Runs the calculation's steps in order on one record, filling the running values as it goes.
 */
#include "calc/calculation.h"

#include "calc/read_inputs.h"
#include "calc/review_checks.h"
#include "calc/shear.h"

namespace karvelo {

void Calculate(TBaseRec& Base, const TBaseInput& input, TCalcValues& values, Trace* trace) {
    // The values are reset first, so after a throw they hold only this run's steps.
    values = TCalcValues{};
    ReadInputs(Base, input);
    ComputeSectionParams(Base, &values.section, trace, {.psiBounded = input.CheckBox4});
    SolveFlexure(Base, values.section.h0, FlexureOptionsOf(input), &values.flexure,
                 trace);
    SolveShear(Base, values.section.h0, &values.shear, trace);
    // Reached only when no step threw.
    if (trace) RecordReviewChecks(Base, values.section.h0, *trace);
}

}  // namespace karvelo
