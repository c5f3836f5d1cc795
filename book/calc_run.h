// One calculation as the book sees it: the input set, the record after the
// run, the running values, how it ended and the quantities in the order they
// were stored. The one place that knows how a calculation is run for the book.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/decisions.h"
#include "calc/design_check.h"
#include "calc/given_design.h"
#include "calc/input_catalogue.h"
#include "calc/quantities.h"
#include "report/run_calculation.h"

namespace karvelo::book {

struct StepOperand {
    std::string name;    // "As"
    std::string symbol;  // "As", "ρte"
    double value = 0;
};

// One quantity stored by the calculation: symbol = formula = substituted = result.
struct StepEntry {
    CalcStep step = CalcStep::Section;
    std::string name;     // record field or running value: "rhote", "h0"
    std::string symbol;   // as printed: "ρte"
    std::string unit;     // "mm²"; empty for a plain number
    std::string id;       // the formula's id: "Ld.none"
    std::string formula;  // over operand names: "As / Ate"
    std::vector<StepOperand> operands;
    double result = 0;
    ErrorKind error = ErrorKind::None;
};

// The calculation run again with another number of layers, everything else
// as entered, on the record as it was before the book's calculation.
struct LayerRun {
    int ncf = 0;
    bool completed = false;
    std::string caption;  // the result text, when completed
    double Km = 0, ecfAllow = 0, ecf = 0, Acf = 0, bcf = 0;
    bool ecfComputed = false, bcfComputed = false;
    bool fits = false;                 // bcf within the tension face
    bool kmPositive = false;
    std::vector<std::string> failed;   // the titles of the checks that failed
    TBaseRec record;                   // as the run left it, when completed
    double h0 = 0;
};

// The scheme the book recommends, checked as built: the smallest layer count
// whose run passes every check with a sheet that fits the tension face, its
// width rounded up to kSchemeWidthIncrement, and, where V > Vbrc, strips of
// the same layers (the layers the run's Wscf is formed for), kStripWidth wide
// at the largest spacing in whole kSchemeWidthIncrement that keeps the run's
// ratio.
struct SchemeCheck {
    // The engineer's given design (calc/given_design.h), checked in place of
    // the recommended scheme.
    bool given = false;
    std::size_t layer = 0;  // the run of layers[layer]; for a given design, layers.size() where none has its count
    GivenDesign design;
    bool stripsNeeded = false;
    int stripLayersThatFit = 0;  // where the strips cannot be placed: the layers that would fit, 0 for none
    DesignCheck check;
    Trace trace;
};

// Width increment the scheme's sheet width is rounded up to.
inline constexpr double kSchemeWidthIncrement = 10;  // mm
// Width of the scheme's shear strips.
inline constexpr double kStripWidth = 100;  // mm

// Layer counts tried for the scheme: at most this many.
inline constexpr int kMaxSchemeLayers = 10;

struct BookCalc {
    TBaseInput input;
    TBaseRec record;  // every field after the run
    TBaseRec before;  // the record as the calculation found it
    // The calculation's outcome as it came, with its trace: the caption, the
    // failure of a calculation that stopped, the running values (h0, Ate, x,
    // the flexure path) and the comparisons in the order made.
    Outcome outcome;
    std::vector<StepEntry> steps;          // the trace as printed, in the order stored; a failing one last
    std::vector<StepOperand> errorInputs;  // the values the failing quantity depends on

    bool Completed() const { return outcome.Finished(); }
    // The result text; empty for a calculation that stopped.
    std::string Caption() const { return outcome.caption.value_or(""); }
    const TCalcValues& Values() const { return outcome.values; }
    const std::vector<DecisionEntry>& Decisions() const { return outcome.trace.decisions; }
    // For a completed calculation: ncf = 1, 2, … while Km stays positive, at
    // most kMaxSchemeLayers.
    std::vector<LayerRun> layers;
    // The scheme, checked; empty where no layer count passes. With a given
    // design, that design checked (SchemeCheck::given), empty where its check
    // stopped.
    std::optional<SchemeCheck> scheme;
    // The given design and its check, where the input has one.
    std::optional<GivenCheck> given;
};

// The trace as the book prints it, in the order stored.
std::vector<StepEntry> StepsOf(const Trace& trace);

// The latest record of the comparison `def` in this calculation, or nullptr.
const DecisionEntry* Decided(const BookCalc& calc, const DecisionDef& def);

// Runs one calculation on `Base` (which keeps what earlier calculations left,
// as in the window) with the quantities traced: the book's one way to a
// calculation.
BookCalc RunForBook(TBaseRec& Base, const TBaseInput& input);

}  // namespace karvelo::book
