#include "book/long_runs.h"

#include <algorithm>

namespace karvelo::book {
namespace {

// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::string CutLongRuns(std::string_view text) {
    if (text.size() <= kLongestRun) return std::string(text);  // no room for a longer run
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string shown;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view c = text.substr(i, n);
        const bool blank = c == " " || c == "\t" || c == "\n" || c == "\r" || c == kIdeographicSpace;
        run = blank ? 0 : run + 1;
        if (run <= kLongestRun)
            shown += c;
        else if (run == kLongestRun + 1)
            shown += "…";
        i += n;
    }
    return shown;
}

}  // namespace karvelo::book
