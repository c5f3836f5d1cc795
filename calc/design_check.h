// The check of a given design: what the strengthened beam carries with a
// given sheet (layers and width) and given shear strips (layers, width,
// spacing, wrap form), by the rules the design uses. The design's own sheet,
// checked, carries M.
#pragma once

#include <cstdint>

#include "calc/base_rec.h"
#include "calc/flexure.h"
#include "calc/trace.h"

namespace karvelo {

struct GivenDesign {
    int ncf = 0;             // sheet layers
    double bcf = 0;          // sheet width, mm
    int stripLayers = 0;     // layers of the shear strips; 0: no strips
    double stripWidth = 0;   // mm
    double stripSpacing = 0; // mm, centre to centre along the beam
    double phi = 0;          // of the strips' wrap form
};

// Which rule gave the moment carried.
enum class CheckCase : std::uint8_t {
    Case1,          // the sheet at [εcf], moments about the compression bars
    Case2,          // the sheet at [εcf], moments about a block of depth ξcfb·h
    Case3,          // the concrete at εcu, the depth from the equilibrium of forces
    AtXicfbH,       // between cases 2 and 3: the moment at x = ξcfb·h
    AtTwoAs1,       // between case 1 and the case above: the moment at x = 2as'
};

struct DesignCheck {
    CheckCase path = CheckCase::Case3;
    double Acf = 0, Km = 0, ecfAllow = 0, xicfb = 0;  // mm², and the sheet's own strain limits
    double x = 0, ecf = 0, sigmacf = 0;               // mm, -, N/mm² at the moment carried
    double Mu = 0, MRatio = 0;                        // kN·m, M / Mu
    double Ld = 0;                                    // mm, the anchorage of this sheet
    double Vbcf1 = 0, Wscf = 0, Vbcf = 0, VRatio = 0; // kN, -, kN, V / (Vbrc + Vbcf)
    bool satisfied = false;                           // every check of the design met
};

// Checks `given` on the beam of a completed calculation (`Base` as it left it,
// h0 of the same calculation), with the design options. With `trace`, each
// quantity and comparison is recorded into it. Raises CalcError at an
// arithmetic error, naming the quantity.
DesignCheck CheckDesign(const TBaseRec& Base, double h0, const GivenDesign& given, const FlexureOptions& options,
                        Trace* trace = nullptr);

}  // namespace karvelo
