#include "book/notation.h"

#include <string>

#include "calc/paper_form.h"

namespace karvelo::book {
namespace {

// Bytes of the code point that starts at `at`.
std::size_t CodePointBytes(std::string_view s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return at + n <= s.size() ? n : s.size() - at;
}

constexpr std::string_view kPrime = "′";

bool AsciiWord(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Letters of a symbol: ASCII letters and digits, the primes (′ and '), Greek
// (two-byte code points from U+0370, lead bytes 0xCD…0xCF), and a comma
// between two of them ("Acf,s").
bool WordByte(std::string_view s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if (c == ',')
        return at > 0 && at + 1 < s.size() && AsciiWord(static_cast<unsigned char>(s[at - 1])) &&
               AsciiWord(static_cast<unsigned char>(s[at + 1]));
    return AsciiWord(c) || c == '\'' || (c >= 0xCD && c <= 0xCF) || s.substr(at, kPrime.size()) == kPrime;
}

bool HasCapital(std::string_view s) {
    for (char c : s)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

bool PrimeAt(std::string_view s, std::size_t at) { return s[at] == '\'' || s.substr(at, kPrime.size()) == kPrime; }
std::size_t PrimeBytes(std::string_view s, std::size_t at) { return s[at] == '\'' ? 1 : kPrime.size(); }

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
        // A factor before a symbol ("2a′s") leaves the symbol; a number stays one.
        std::size_t first = at;
        while (first < end && s[first] >= '0' && s[first] <= '9') ++first;
        const std::string_view word = s.substr(first, end - first);
        if (!word.empty() && IsPaperSymbol(word)) {
            // The subscript follows the letter and its primes (b′f), up to
            // primes that close it (the catalogue's bf').
            std::size_t begin = first + CodePointBytes(s, first);
            while (begin < end && PrimeAt(s, begin)) begin += PrimeBytes(s, begin);
            std::size_t last = end;
            while (last > begin && s[last - 1] == '\'') --last;
            const std::string_view sub = s.substr(begin, last - begin);
            if (!sub.empty() && (sub.size() == 1 || !HasCapital(sub))) spans.emplace_back(begin, last);
        }
        at = end;
    }
    return spans;
}

}  // namespace karvelo::book
