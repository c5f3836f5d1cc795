// The worked beams: the default beam and variants that take each road of the
// flexural solve, the shear cases and the failure cases, with the values
// worked out by hand. The core tests check Karvelo against this table, and the
// verification notes for engineers are generated from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arith.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "calc/decisions.h"
#include "calc/design_check.h"
#include "calc/flexure.h"
#include "calc/input_catalogue.h"

namespace karvelo::verification {

// A value worked out by hand, written to the digits that were worked out.
struct Expected {
    std::string quantity;  // a record field ("Acf") or a running value ("x", "D", "Mcf", …)
    std::string value;     // "84.63", "9.71171e-5"
};

struct WorkedBeam {
    std::string id;       // "F03"
    std::string title;    // what the beam shows
    std::string changes;  // the inputs that differ from the window's start values, as an engineer reads them
    void (*apply)(TBaseInput&);
    std::vector<Expected> expected;
    // The working by hand, step by step, where the notes show it.
    std::vector<std::string> working;
    // Completed calculations:
    std::optional<FlexurePath> path;
    std::string resultText;
    bool bcfUnchanged = false;  // the road writes no width, so bcf keeps the previous one
    // Calculations that stop:
    ErrorKind error = ErrorKind::None;
    std::string errorQuantity;
    std::string stoppedAt;  // the first field of the calculation left unwritten, if the order is plain
};

const std::vector<WorkedBeam>& WorkedBeams();

// A given design checked on a worked beam, with the values worked out by hand.
struct WorkedCheck {
    std::string id;       // "C01"
    std::string title;
    std::string changes;  // the beam's inputs that differ from the window's start values
    void (*apply)(TBaseInput&);
    std::string given;    // the design as an engineer reads it
    GivenDesign design;
    CheckCase path;
    bool satisfied;
    // Quantities of the check by their operand names ("xg", "Mug", …), read
    // from the check's trace.
    std::vector<Expected> expected;
    std::vector<std::string> working;
};

const std::vector<WorkedCheck>& WorkedChecks();

// The beam of a worked check, calculated, and the check traced.
struct CheckRun {
    TBaseRec rec;
    TCalcValues values;
    DesignCheck check;
    Trace trace;
};
CheckRun RunCheck(const WorkedCheck& worked);

TBaseInput InputOf(const WorkedBeam& beam);

// The value of a quantity after a calculation: a record field by name, one
// of the running values h0, Ate, Mcf, D, x, xLimit, AcfSteel, x0, Mu0 and
// "Vbcf(1)" (the strips' shear at a ratio of 1), or a limit as the
// calculation's trace recorded it when it compared against it: "xicfbH" (x
// against ξcfb·h), "x0Limit" (x0 against ξb·h0) and "Mu0Max" (M against the
// capacity limit on Mu0). The limits are never formed here again, so that the
// worked values check the code's own.
std::optional<double> QuantityValue(const TBaseRec& rec, const TCalcValues& values, const Trace& trace,
                                    std::string_view quantity);

// Whether `actual` reads as the hand value to the digits written: within half
// a unit of its last digit.
bool AgreesToDigits(double actual, const std::string& expected);

// Half a unit of the last digit of the hand value.
double Tolerance(const std::string& expected);

// The flexural road a calculation took, from the comparisons it recorded:
// each as it came out, in symbols, and what the last one decided
// ("Mcf ≥ 0, D ≥ 0, x ≤ 0.8·ξb·h0, x ≥ 2as', x < ξcfb·h: 情形 2，…").
std::string RoadText(const std::vector<DecisionEntry>& decisions);

}  // namespace karvelo::verification
