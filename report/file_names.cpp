/*
 * Makes text usable as a file name by replacing, byte by byte, each forbidden character with an
 * underscore.
 */
#include "report/file_names.h"

namespace karvelo {

std::string FileNameCharacters(std::string_view text) {
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    std::string name;
    name.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 characters stay whole.
        const bool forbidden = u < 0x20 || u == 0x7F || kForbidden.find(c) != std::string_view::npos;
        name += forbidden ? '_' : c;
    }
    return name;
}

}  // namespace karvelo
