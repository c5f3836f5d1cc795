// Runs of text without a blank that are longer than anything the book can
// show: an identifier of a million characters, a number typed as one. The
// pages and the bookmarks show such a run cut, so that it costs the book no
// more than one that fills a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace karvelo::book {

// The longest run without a blank that the book shows: some ten times what
// fits across the page at the smallest size.
inline constexpr std::size_t kLongestRun = 1000;

// `text` (UTF-8) with each run of more than kLongestRun characters without a
// blank (space, tab, line break, ideographic space) cut after kLongestRun
// characters and marked "…"; texts without such a run come back as they are.
std::string CutLongRuns(std::string_view text);

}  // namespace karvelo::book
