#include "calc/number_text.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

#include "calc/arith.h"

namespace karvelo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest leading part of `s` (blanks already skipped) that
// follows the number rule, or 0.
struct Scan {
    std::size_t end = 0;          // one past the last character of the number
    bool negative = false;
    std::size_t mantissaBegin = 0;
    std::size_t pointPos = std::string_view::npos;
    std::size_t mantissaEnd = 0;  // end of the digits (and point) part
    std::size_t expBegin = 0;     // first character after "e" and its sign, when an exponent is present
    bool expNegative = false;
    bool hasExp = false;
};

Scan ScanNumber(std::string_view s) {
    Scan r;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        r.negative = s[i] == '-';
        ++i;
    }
    r.mantissaBegin = i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1, frac = 0;
        while (j < s.size() && IsDigit(s[j])) ++j, ++frac;
        if (digits + frac > 0) {
            r.pointPos = i;
            i = j;
            digits += frac;
        }
    }
    if (digits == 0) return r;  // end = 0: nothing follows the rule
    r.mantissaEnd = i;
    r.end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool neg = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) neg = s[j++] == '-';
        std::size_t k = j;
        while (k < s.size() && IsDigit(s[k])) ++k;
        if (k > j) {
            r.hasExp = true;
            r.expBegin = j;
            r.expNegative = neg;
            r.end = k;
        }
    }
    return r;
}

bool OnlyBlanks(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// For a value that std::from_chars reports out of range: true when it is too
// large (overflow), false when it is too small (it then reads as zero).
bool IsTooLarge(std::string_view s, const Scan& r) {
    // Decimal exponent of the first significant digit, saturated.
    long long lead = 0;  // position of the first nonzero digit relative to the point
    bool found = false;
    long long intDigits = 0;
    std::size_t pointAt = r.pointPos == std::string_view::npos ? r.mantissaEnd : r.pointPos;
    for (std::size_t i = r.mantissaBegin; i < r.mantissaEnd; ++i) {
        if (i == r.pointPos) continue;
        if (!found && s[i] != '0') {
            found = true;
            lead = i < pointAt ? static_cast<long long>(pointAt - i) - 1 : -static_cast<long long>(i - pointAt);
        }
        if (i < pointAt) ++intDigits;
    }
    if (!found) return false;
    long long e = 0;
    if (r.hasExp) {
        for (std::size_t i = r.expBegin; i < r.end; ++i) {
            e = e * 10 + (s[i] - '0');
            if (e > 1'000'000'000LL) break;
        }
        if (r.expNegative) e = -e;
    }
    return lead + e >= 0;
}

bool AllAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string FoldWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
        // U+FF01..U+FF5E (EF BC 81..EF BD 9E) are the full-width forms of "!".."~", 0xFEE0 above them.
        if (byte(0) == 0xEF && ((byte(1) == 0xBC && byte(2) >= 0x81 && byte(2) <= 0xBF) ||
                                (byte(1) == 0xBD && byte(2) >= 0x80 && byte(2) <= 0x9E))) {
            const unsigned code = 0xF000u | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
            out += static_cast<char>(code - 0xFEE0u);
            i += 3;
        } else if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {  // U+3000, the ideographic space
            out += ' ';
            i += 3;
        } else if (byte(0) == 0xC2 && byte(1) == 0xA0) {  // U+00A0, the no-break space
            out += ' ';
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

namespace {

ParsedNumber ReadNumber(std::string_view text) {
    ParsedNumber out;
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return out;  // empty or blanks only: 0
    std::string_view s = text.substr(start);
    Scan r = ScanNumber(s);
    out.full = r.end > 0 && OnlyBlanks(s.substr(r.end));
    if (r.end == 0) return out;
    // std::from_chars takes no leading "+" and is locale-independent.
    const char* first = s.data() + (s[0] == '+' || s[0] == '-' ? 1 : 0);
    const char* last = s.data() + r.end;
    double magnitude = 0.0;
    auto res = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (IsTooLarge(s, r)) {
            out.overflow = true;
            magnitude = std::numeric_limits<double>::infinity();
        } else {
            magnitude = 0.0;
        }
    }
    out.value = r.negative ? -magnitude : magnitude;
    return out;
}

ParsedInteger ReadInteger(std::string_view text) {
    ParsedInteger out;
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return out;
    std::string_view s = text.substr(start);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::size_t digitsBegin = i;
    long long v = 0;
    while (i < s.size() && IsDigit(s[i])) {
        if (!out.overflow) {
            v = v * 10 + (s[i] - '0');
            if (v > 2147483648LL) out.overflow = true;
        }
        ++i;
    }
    if (i == digitsBegin) {
        out.full = false;
        return out;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
        out.overflow = true;
    out.full = OnlyBlanks(s.substr(i));
    out.value = out.overflow ? 0 : static_cast<std::int32_t>(v);
    return out;
}

}  // namespace

// Most texts are ASCII: read as they are, without a copy.
ParsedNumber ParseNumber(std::string_view text) { return AllAscii(text) ? ReadNumber(text) : ReadNumber(FoldWidth(text)); }

ParsedInteger ParseInteger(std::string_view text) {
    return AllAscii(text) ? ReadInteger(text) : ReadInteger(FoldWidth(text));
}

bool RoundHalfEven(double value, std::int64_t& out) {
    if (!std::isfinite(value)) return false;
    double r = std::round(value);  // half away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    // The representable range of int64 as doubles: [-2^63, 2^63).
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) return false;
    out = static_cast<std::int64_t>(r);
    return true;
}

std::int64_t IntegerOf(double value, const char* quantity) {
    std::int64_t n = 0;
    if (!RoundHalfEven(value, n)) RaiseArith(ErrorKind::InvalidOperation, quantity);
    return n;
}

std::string FormatInteger(double value, const char* quantity) {
    const std::int64_t n = IntegerOf(value, quantity);
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

namespace {

constexpr std::uint64_t kPow10[] = {1,         10,         100,         1000,         10000,
                                    100000,    1000000,    10000000,    100000000,    1000000000};

// FormatFixed for |value| < 2^53 and at most 9 decimals, in integers: with
// |value| = m·2^-k (m < 2^53), |value|·10^n = m·10^n / 2^k exactly, and the
// remainder of that division tells the rounding (a half goes up, away from
// zero). Returns false for the values left to the general path.
bool FormatFixedExact(double value, int decimals, std::string& out) {
#ifndef __SIZEOF_INT128__
    return false;  // no 128-bit integers (MSVC): the general path does all
#else
    if (decimals < 0 || decimals > 9) return false;
    const double magnitude = std::fabs(value);
    if (!(magnitude < 9007199254740992.0)) return false;  // 2^53; also infinities and NaN
    // magnitude = m·2^-k with the bits of the double: a normal one has the
    // hidden leading bit, a subnormal one the smallest exponent.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) m |= std::uint64_t{1} << 52;
    const int k = 1075 - (biased != 0 ? biased : 1);  // >= 0, as magnitude < 2^53
    const std::uint64_t scale = kPow10[decimals];
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * scale;  // < 2^83
    unsigned __int128 q = 0;
    if (k == 0) {
        q = scaled;
    } else if (k < 100) {  // from 2^99 on, scaled is below half of 2^k: rounds to 0
        q = scaled >> k;
        const unsigned __int128 rest = scaled - (q << k);
        if (rest >= (static_cast<unsigned __int128>(1) << (k - 1))) ++q;
    }
    std::uint64_t whole = 0, part = 0;
    if (q <= UINT64_MAX) {
        const auto q64 = static_cast<std::uint64_t>(q);
        whole = q64 / scale;
        part = q64 % scale;
    } else {
        whole = static_cast<std::uint64_t>(q / scale);  // <= 2^53
        part = static_cast<std::uint64_t>(q % scale);
    }
    char buf[48];
    char* p = buf;
    if (value < 0.0) *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, whole).ptr;
    if (decimals > 0) {
        *p++ = '.';
        char* end = p + decimals;
        std::uint64_t digits = part;
        for (char* d = end; d != p; digits /= 10) *--d = static_cast<char>('0' + digits % 10);
        p = end;
    }
    out.assign(buf, p);
    return true;
#endif
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (value == 0.0) value = 0.0;  // a negative zero is not negative
    if (std::string exact; FormatFixedExact(value, decimals, exact)) return exact;
    // A double m·2^e (m odd) lies exactly halfway between two n-decimal
    // numbers exactly when e = -(n+1); only then does the rounding rule differ
    // from the correctly rounded text that std::to_chars produces.
    int exp = 0;
    double frac = std::frexp(value, &exp);  // value = frac·2^exp, 0.5 <= |frac| < 1
    bool tie = false;
    if (value != 0.0 && std::isfinite(value)) {
        // Odd mantissa: shift out trailing zero bits of the 53-bit significand.
        auto m = static_cast<std::int64_t>(std::ldexp(std::fabs(frac), 53));
        int e = exp - 53;
        while ((m & 1) == 0) m >>= 1, ++e;
        tie = e == -(decimals + 1);
    }
    char buf[400];
    if (!tie) {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        return std::string(buf, res.ptr);
    }
    // Exact text with one more decimal (ending in 5), then round away from zero.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals + 1);
    std::string s(buf, res.ptr - 1);  // drop the final 5
    if (decimals == 0) s.pop_back();   // and the point
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0; --i) {
        if (s[i] == '.') continue;
        if (s[i] == '-') break;
        if (s[i] == '9') {
            s[i] = '0';
        } else {
            ++s[i];
            break;
        }
    }
    if (i < 0 || s[i] == '-') s.insert(static_cast<std::size_t>(i + 1), "1");
    return s;
}

}  // namespace karvelo
