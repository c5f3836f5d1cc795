// Section and strain parameters: the second step of every calculation.
#pragma once

#include "calc/base_rec.h"

namespace karvelo {

// Values of the running calculation that the record does not hold.
struct SectionValues {
    double h0 = 0;   // effective depth h − as, mm
    double Ate = 0;  // effective tension area, mm²
};

// Raises flange widths below the web width, derives the section ratios, the
// strains left by the initial moment Mi and the fibre strain limits, and
// fetches ξb. `out` receives h0 and Ate as soon as each is known, so that a
// caller can still report them when a later step stops the calculation.
SectionValues ComputeSectionParams(TBaseRec& Base, SectionValues* out = nullptr);

}  // namespace karvelo
