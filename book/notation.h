// Engineering notation of the book's formula lines: which characters of a
// symbol are its subscript ("εcf" → ε with "cf" below, "h0" → h with "0",
// "Mu0" → M with "u0"), found by the symbols of the quantity catalogue.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelo::book {

// Byte ranges [first, last) of `utf8` to set as subscripts: in every word
// that is a symbol of the catalogue, what follows its first letter, up to a
// closing prime. Words with a capital after the first letter ("AcfSteel",
// "xLimit") and single letters have none.
std::vector<std::pair<std::size_t, std::size_t>> SubscriptSpans(std::string_view utf8);

}  // namespace karvelo::book
