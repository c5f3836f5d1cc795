// Section and strain parameters: the second step of every calculation.
#pragma once

#include "calc/base_rec.h"
#include "calc/trace.h"

namespace karvelo {

// Values of the running calculation that the record does not hold.
struct SectionValues {
    double h0 = 0;   // effective depth h − as, mm
    double Ate = 0;  // effective tension area, mm²
};

// The design option that acts on this step.
struct SectionOptions {
    bool psiBounded = false;  // ψ bounded to 0.2…1.0 (the input's CheckBox4)
};

// Raises flange widths below the web width, derives the section ratios, the
// strains left by the initial moment Mi and the fibre strain limits, and
// fetches ξb. `out` receives h0 and Ate as soon as each is known, so that a
// caller can still report them when a later step stops the calculation.
// With `trace`, each stored quantity is recorded into it. A beam without an
// initial moment (Mi = 0) has no initial strain: ψ is taken as 0.2 and εsi,
// εci and εi are 0.
SectionValues ComputeSectionParams(TBaseRec& Base, SectionValues* out = nullptr, Trace* trace = nullptr,
                                   const SectionOptions& options = {});

}  // namespace karvelo
