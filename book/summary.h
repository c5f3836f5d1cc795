// The first section of a beam's chapter: the verdict in words, the failed
// checks, the layer table and the scheme to build, the anchorage, the shear
// strips and the capacities before and after strengthening.
#pragma once

#include <string>
#include <vector>

#include "book/calc_run.h"
#include "book/document.h"

namespace karvelo::book {

// Width increment the scheme's sheet width is rounded up to.
inline constexpr double kWidthIncrement = kSchemeWidthIncrement;  // mm
// Strip widths the shear strips' spacing is given for.
inline constexpr double kStripWidths[] = {100, 150, 200};  // mm

// The scheme proposed: the smallest layer count whose run passes every check
// with a sheet that fits the tension face.
struct Scheme {
    const LayerRun* run = nullptr;  // nullptr: none
    double width = 0;               // the width to install, mm
};
Scheme ProposedScheme(const BookCalc& calc);

// The design in words: "碳纤维布 2 层 × 宽 300 mm；抗剪条带 2 层，宽 100 mm，
// 间距 200 mm" (the strips only where it has some).
std::string DesignText(const GivenDesign& design);

// The existing section carries M: no sheet to bond (the shear stated apart).
bool NoSheetNeeded(const BookCalc& calc);

// The verdicts a beam's chapter and its summary row give.
inline constexpr const char* kVerdictNoSheet = "不需粘贴碳纤维布";
inline constexpr const char* kVerdictMet = "满足";
inline constexpr const char* kVerdictNotMet = "不满足";
inline constexpr const char* kVerdictStopped = "计算中止";
// What a column of the summary row holds where there is nothing to give.
inline constexpr const char* kNothingToGive = "—";

// The verdict from the check of the scheme: one of the four above.
std::string VerdictWords(const BookCalc& calc);

void Summary(const BookCalc& calc, std::vector<Block>& out);

// One row of the summary table of a book of several beams: member, verdict,
// scheme, Ld, shear strips, failed checks.
std::vector<std::string> SummaryRow(const BookCalc& calc);

}  // namespace karvelo::book
