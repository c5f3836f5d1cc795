#include "book/number_format.h"

#include <cmath>
#include <cstdio>

#include "calc/number_text.h"

namespace karvelo::book {

std::string Sig(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    if (value == 0) return "0";
    const double mag = std::fabs(value);
    char buf[64];
    if (mag < 1e-9 || mag >= 1e15) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
        return buf;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(mag)));
    const int decimals = std::max(0, digits - 1 - exponent);
    std::string text = FormatFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace karvelo::book

namespace karvelo::book {

std::string AsReported(std::string_view, double value) { return Sig(value); }

}  // namespace karvelo::book
