// Reading the whole input, from a file or from standard input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvelo::cli {

// The bytes of `source` ("-" for standard input) without a leading UTF-8
// byte-order mark; on failure nullopt and the reason in `error`.
std::optional<std::string> ReadInput(const std::string& source, std::string& error);

// Splits `text` into lines at "\n", dropping a "\r" before it; a final line
// without "\n" counts, an empty text has no lines.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    long number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(++number, line);
    }
}

}  // namespace karvelo::cli
