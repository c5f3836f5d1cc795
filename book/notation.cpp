#include "book/notation.h"

#include <string>

#include "calc/quantities.h"

namespace karvelo::book {
namespace {

// Bytes of the code point that starts at `at`.
std::size_t CodePointBytes(std::string_view s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return at + n <= s.size() ? n : s.size() - at;
}

// Letters of a symbol: ASCII letters and digits, the prime, and Greek (two-byte
// code points from U+0370, lead bytes 0xCD…0xCF).
bool WordByte(std::string_view s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' ||
           (c >= 0xCD && c <= 0xCF);
}

bool HasCapital(std::string_view s) {
    for (char c : s)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> SubscriptSpans(std::string_view s) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = 0; at < s.size();) {
        if (!WordByte(s, at)) {
            at += CodePointBytes(s, at);
            continue;
        }
        std::size_t end = at;
        while (end < s.size() && WordByte(s, end)) end += CodePointBytes(s, end);
        const std::string_view word = s.substr(at, end - at);
        const bool number = word[0] >= '0' && word[0] <= '9';
        if (!number && FindSymbolPrinted(word)) {
            const std::size_t base = CodePointBytes(s, at);
            std::size_t last = end;
            while (last > at + base && s[last - 1] == '\'') --last;
            const std::string_view sub = s.substr(at + base, last - at - base);
            if (!sub.empty() && (sub.size() == 1 || !HasCapital(sub))) spans.emplace_back(at + base, last);
        }
        at = end;
    }
    return spans;
}

}  // namespace karvelo::book
