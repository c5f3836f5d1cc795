// The widths of a table's columns: the shares the table asks for, widened
// where a column's content would not fit on one line, so that numbers and
// short verdicts ("不需粘贴碳纤维布") are not broken across lines.
#pragma once

#include <vector>

namespace karvelo::book {

// Widths (mm) summing to `total`: by `shares` where each column gets at least
// its `need` that way; otherwise each column short of its need is widened to
// it, the others giving up width in proportion to what they have beyond their
// own need. Where the needs together exceed `total`, the widths are the needs
// scaled down to it.
std::vector<double> FitColumns(const std::vector<double>& shares, const std::vector<double>& need, double total);

// The width a cell asks for, given its one-line width and the width of its
// longest part between blanks (mm): the whole line up to `cap`, beyond it
// (a sentence, which wraps) only its longest part, at most `cap`.
double CellNeed(double lineWidth, double longestPart, double cap);

}  // namespace karvelo::book
