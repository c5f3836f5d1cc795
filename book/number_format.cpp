#include "book/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "report/report_segments.h"

namespace karvelo::book {

namespace {

// A plain decimal below 10⁻³ ("0.00009712") with the same digits as a power
// of ten ("9.712×10⁻⁵"): small strains read as engineers write them.
std::string SmallInPowers(std::string text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t at = negative ? 1 : 0;
    if (text.compare(at, 5, "0.000") != 0) return text;
    std::size_t first = at + 2;
    while (first < text.size() && text[first] == '0') ++first;
    if (first == text.size()) return text;  // zero itself
    const int exponent = -static_cast<int>(first - (at + 1));
    const std::string digits = text.substr(first);
    std::string out = negative ? "-" : "";
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    out += "×10⁻";
    for (char d : std::to_string(-exponent)) out += kSuperscript[d - '0'];
    return out;
}

// The book writes one minus sign, U+2212, as in its formulas.
std::string WithMinus(std::string text) {
    text = SmallInPowers(std::move(text));
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "−");
    return text;
}

std::string PlainSig(double value, int digits);

}  // namespace

std::string Sig(double value, int digits) { return WithMinus(PlainSig(value, digits)); }

namespace {

std::string PlainSig(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    if (value == 0) return "0";
    const double mag = std::fabs(value);
    char buf[64];
    if (mag < 1e-9 || mag >= 1e15) {
        // Engineering notation: a mantissa from 1 to 999 and a power of ten
        // that is a multiple of three ("100.0×10¹⁹⁸", "−2.500×10⁻¹²").
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
        const char* e = std::strchr(buf, 'e');
        const int decimalExponent = std::atoi(e + 1);
        const int exponent = static_cast<int>(std::floor(decimalExponent / 3.0)) * 3;
        const int shift = decimalExponent - exponent;  // 0, 1 or 2 digits before the point move left
        const double mantissa = std::strtod(std::string(buf, static_cast<std::size_t>(e - buf)).c_str(), nullptr) * std::pow(10.0, shift);
        std::string text = FormatFixed(mantissa, std::max(0, digits - 1 - shift));
        static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        text += "×10";
        if (exponent < 0) text += "⁻";
        for (char d : std::to_string(std::abs(exponent))) text += kSuperscript[d - '0'];
        return text;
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

// Significant digits of a plain decimal text: "0.000118" has 3.
int SignificantDigits(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (char ch : text) {
        if (ch < '0' || ch > '9') continue;
        if (leading && ch == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

std::string ReportDigits(std::string_view name, double value) {
    // The report's own digits where it prints the quantity as held (not
    // scaled to another unit) and they keep three significant digits;
    // otherwise four significant digits.
    const ReportSegment* segment = FindSegment(name);
    if (!segment || segment->scale != 1 || !std::isfinite(value)) return PlainSig(value, kBookDigits);
    // Beyond fifteen digits the report's fixed text is no reading any more
    // (1e200 has 201 digits): engineering notation instead.
    if (std::fabs(value) >= 1e15) return PlainSig(value, kBookDigits);
    std::string text;
    switch (segment->format) {
    case SegmentFormat::Fixed: text = FormatFixed(value, segment->decimals); break;
    case SegmentFormat::Integer:
        if (std::fabs(value) < 9e18) return FormatInteger(value, segment->quantity);
        return PlainSig(value, kBookDigits);
    default: return PlainSig(value, kBookDigits);
    }
    if (value != 0 && SignificantDigits(text) < 3) return PlainSig(value, kBookDigits);
    return text;
}

}  // namespace

std::string AsReported(std::string_view name, double value) { return WithMinus(ReportDigits(name, value)); }

}  // namespace karvelo::book
