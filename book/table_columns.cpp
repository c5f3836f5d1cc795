/*
 * Sizes table columns: CellNeed turns a cell's measured text widths into the width it asks for,
 * and FitColumns shares a total width among columns by their shares while meeting those needs
 * where the total allows.
 */
#include "book/table_columns.h"

#include <algorithm>
#include <numeric>

namespace karvelo::book {

std::vector<double> FitColumns(const std::vector<double>& shares, const std::vector<double>& need, double total) {
    const std::size_t n = shares.size();
    // Columns start equal, and stay so where the shares do not sum above zero; no columns gives an
    // empty result.
    std::vector<double> w(n, n ? total / static_cast<double>(n) : 0);
    const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    if (sum > 0)
        for (std::size_t c = 0; c < n; ++c) w[c] = shares[c] / sum * total;
    // A need list of the wrong length is ignored.
    if (need.size() != n) return w;
    const double needed = std::accumulate(need.begin(), need.end(), 0.0);
    if (needed > total) {
        for (std::size_t c = 0; c < n; ++c) w[c] = need[c] / needed * total;
        return w;
    }
    double deficit = 0, surplus = 0;
    for (std::size_t c = 0; c < n; ++c) {
        deficit += std::max(0.0, need[c] - w[c]);
        surplus += std::max(0.0, w[c] - need[c]);
    }
    if (deficit <= 0 || surplus <= 0) return w;
    for (std::size_t c = 0; c < n; ++c)
        w[c] = w[c] < need[c] ? need[c] : w[c] - (w[c] - need[c]) / surplus * deficit;
    return w;
}

double CellNeed(double lineWidth, double longestPart, double cap) {
    // With cap 40, a line of 30 asks 30; a line of 90 whose longest part is 25 asks 25.
    return lineWidth <= cap ? lineWidth : std::min(longestPart, cap);
}

}  // namespace karvelo::book
