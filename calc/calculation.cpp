#include "calc/calculation.h"

#include "calc/read_inputs.h"
#include "calc/shear.h"

namespace karvelo {

void Calculate(TBaseRec& Base, const TBaseInput& input, TCalcValues& values) {
    values = TCalcValues{};
    ReadInputs(Base, input);
    ComputeSectionParams(Base, &values.section);
    SolveFlexure(Base, values.section.h0, {input.CheckBox1, input.CheckBox2, input.CheckBox3}, &values.flexure);
    SolveShear(Base, values.section.h0, &values.shear);
}

}  // namespace karvelo
