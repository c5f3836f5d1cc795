// Input gathering: the first step of every calculation.
#pragma once

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"

namespace karvelo {

// Reads the input set into the record in one fixed order, forms the grade and
// type codes and looks the material properties up. Validates nothing; a number
// beyond the range of a double raises the overflow error when it is stored.
void ReadInputs(TBaseRec& Base, const TBaseInput& in);

// φ by the wrap form: 0 closed wrap, 1 U-shaped wrap, 2 side strips;
// returns false for any other index (φ is then left as it was).
bool WrapFactor(std::int32_t radioIndex, double& phi);

}  // namespace karvelo
