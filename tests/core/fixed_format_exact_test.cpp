// FixedFormat against the exact decimal expansion of the double: the text
// with n decimals is the expansion cut after n digits, raised by one unit
// when the first digit cut off is 5 or more (half away from zero), with a
// minus sign for every negative value. Random doubles of every binary
// exponent that fixed texts meet, halves and their neighbours.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "calc/number_text.h"

namespace karvelo {
namespace {

// The exact expansion (every binary fraction ends within 1074 decimals),
// rounded by hand on the digits.
std::string ExactFixed(double value, int decimals) {
    static char buf[1600];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1100);
    std::string digits(buf, res.ptr);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = digits.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '.') continue;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0) kept.insert(0, "1");
    }
    return (value < 0 ? "-" : "") + kept;
}

TEST(FixedFormat, MatchesTheExactExpansionRoundedHalfAwayFromZero) {
    std::mt19937_64 rng(20260613);
    std::uniform_int_distribution<int> decimals(0, 9);
    auto check = [](double v, int n) { ASSERT_EQ(FormatFixed(v, n), ExactFixed(v, n)) << v << " with " << n; };
    for (int i = 0; i < 20000; ++i) {
        // Any mantissa, binary exponents from 2^-80 to 2^62 (below and above 2^53).
        const double mantissa = std::ldexp(static_cast<double>(rng() >> 11), -53);
        const int exponent = static_cast<int>(rng() % 143) - 80;
        double v = std::ldexp(mantissa, exponent);
        if (rng() & 1) v = -v;
        check(v, decimals(rng));
        // An exact half of the last decimal kept, and the doubles either side.
        const int n = decimals(rng);
        const double half = (static_cast<double>(rng() % 2000001) - 1000000.0 + 0.5) / std::pow(10.0, n);
        check(half, n);
        check(std::nextafter(half, HUGE_VAL), n);
        check(std::nextafter(half, -HUGE_VAL), n);
    }
    for (double v : {4.9e-324, -4.9e-324, 9007199254740991.0, 9007199254740992.0, 0.5, 1.5, 2.5, 9.995, 0.95})
        for (int n = 0; n <= 9; ++n) check(v, n);
}

}  // namespace
}  // namespace karvelo
