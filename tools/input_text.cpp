#include "tools/input_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tools/input_error.h"

namespace karvelo::cli {

std::string Describe(const InputError& e) { return "line " + std::to_string(e.line) + ": " + e.message; }

std::optional<std::string> ReadInput(const std::string& source, std::string& error) {
    std::string text;
    if (source == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        std::error_code ec;
        if (std::filesystem::is_directory(source, ec)) {
            error = "cannot read " + source + ": " + std::strerror(EISDIR);
            return std::nullopt;
        }
        errno = 0;
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            error = "cannot open " + source + (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
            return std::nullopt;
        }
        char chunk[1 << 16];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) {
            error = "cannot read " + source;
            return std::nullopt;
        }
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace karvelo::cli
