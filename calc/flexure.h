// Flexural strengthening solve: the third step of every calculation.
#pragma once

#include <string>

#include "calc/base_rec.h"
#include "calc/input_catalogue.h"
#include "calc/trace.h"

namespace karvelo {

// The three design options of the options tab, by what they do.
struct FlexureOptions {
    bool depthLimit08 = true;    // xLimit = 0.8·ξb·h0 instead of ξb·h0
    bool capacityLimit = true;   // reject a capacity increase beyond calc/capacity_limit.h's
    bool barStressLimit = true;  // raise Acf so that the bars stay within fyk under Ms
};

// The options as the input's check boxes give them (CheckBox1, 2, 3): the
// one place that maps the boxes to what they do.
inline FlexureOptions FlexureOptionsOf(const TBaseInput& input) {
    return {.depthLimit08 = input.CheckBox1, .capacityLimit = input.CheckBox2, .barStressLimit = input.CheckBox3};
}

// Which road the solve took; for tests, the report and the verification notes.
enum class FlexurePath { NoFibreNeeded, NegativeDiscriminant, DepthAboveLimit, Case1, Case2, Case3 };

struct FlexureResult {
    double x = 0;            // compression depth, mm; 0 where the solve computes none
    std::string ResultText;  // "bcf=…mm" or "截面不够"
    FlexurePath path = FlexurePath::NoFibreNeeded;
    double Mcf = 0, D = 0, xLimit = 0;  // N·mm, mm², mm
    double AcfSteel = 0;                // mm², when the steel-stress option ran
    double x0 = 0, Mu0 = 0;             // mm, N·mm, when the capacity option got that far
};

inline constexpr const char* kSectionInsufficient = "截面不够";

// Finds x and the governing case, Acf (with ecf and σcf), applies the options,
// computes bcf and forms the result text. `out` is filled as the solve goes, so
// that a caller can show x when a later division stops the calculation. With
// `trace`, each stored quantity is recorded into it.
FlexureResult SolveFlexure(TBaseRec& Base, double h0, const FlexureOptions& options,
                           FlexureResult* out = nullptr, Trace* trace = nullptr);

}  // namespace karvelo
