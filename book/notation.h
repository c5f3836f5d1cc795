// Engineering notation of the book's formula lines and figure labels: which
// characters of a symbol are its subscript ("εcf" → ε with "cf" below, "h0" →
// h with "0", "b′f" → b′ with "f", "Acf,s" → A with "cf,s"), found by the
// symbols as written on paper (calc/paper_form.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelo::book {

// Byte ranges [first, last) of `utf8` to set as subscripts: in every word
// that is a symbol as written on paper (after a factor, as in "2a′s"), what
// follows its first letter and its primes, up to a closing prime. Words with
// a capital after the first letter and single letters have none.
std::vector<std::pair<std::size_t, std::size_t>> SubscriptSpans(std::string_view utf8);

}  // namespace karvelo::book
