// The checks a reviewer asks for beyond the comparisons the steps make: the
// fibre strain limits positive, the sheet within the tension face, the shear
// section limit, the strips within the web's height where strips are needed,
// ψ in its usual range, a typed fyk not below fy. Recorded as
// decisions beside the steps' own; they never change a value.
#pragma once

#include "calc/base_rec.h"
#include "calc/trace.h"

namespace karvelo {

// Records the review checks of a completed calculation on `Base` into `trace`.
void RecordReviewChecks(const TBaseRec& Base, double h0, Trace& trace);

// The width of the face the sheet is bonded to: the tension flange where there
// is one wider than the web, else the web.
double SoffitWidth(const TBaseRec& Base);

// The height the shear strips can be bonded over: the web below a
// compression flange (a slab) where there is one wider than the web, else h.
double StripHeightLimit(const TBaseRec& Base);

}  // namespace karvelo
