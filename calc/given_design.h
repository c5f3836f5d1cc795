// The engineer's given design (calc/design_check.h) as the input set holds
// it: read from its inputs by the number rules, and checked on the beam of a
// completed calculation. Without one the program only designs.
#pragma once

#include <optional>
#include <string>

#include "calc/base_rec.h"
#include "calc/design_check.h"
#include "calc/input_catalogue.h"
#include "calc/trace.h"

namespace karvelo {

// Copies the given design's inputs (kGivenDesignInputs) of `from` into `to`,
// the other inputs of `to` as they are.
void CopyGivenDesign(const TBaseInput& from, TBaseInput& to);

// Some input of the given design (kGivenDesignInputs) holds more than blanks.
bool HasGivenDesign(const TBaseInput& in);

// The given design of `in`: its texts by the number rules (a blank layer
// count is none: no sheet, or no strips), the strips wrapped as RadioGroup1
// has it, with the φ the calculation stored in `Base`. Raises CalcError
// (overflow) at a number beyond the range of a double.
GivenDesign GivenDesignOf(const TBaseInput& in, const TBaseRec& Base);

// The check of the given design of a calculation.
struct GivenCheck {
    GivenDesign design;
    std::optional<DesignCheck> check;  // none where an arithmetic error stopped it
    std::string stoppedAt;             // then the quantity it stopped at
    ErrorKind error = ErrorKind::None; // and the error
    Trace trace;                       // every quantity and comparison of the check
};

// Checks the given design of `in` on `Base` as a completed calculation left
// it (h0 that calculation's); nullopt without a given design. Never raises.
std::optional<GivenCheck> CheckGivenDesign(const TBaseRec& Base, double h0, const TBaseInput& in);

// "满足", or "不满足：" with the titles of the failed checks ("、" between
// them), or "计算中止：" with the quantity of the error.
std::string GivenVerdict(const GivenCheck& given);

}  // namespace karvelo
