// Texts made into file names: the beam's identifier in a report file's or a
// book's name, on every system the files go to.
#pragma once

#include <string>
#include <string_view>

namespace karvelo {

// `text` with every character that a file name cannot hold on Windows or
// Linux (control characters, DEL, \ / : * ? " < > |) replaced by "_"; the
// rest, Chinese included, as it is.
std::string FileNameCharacters(std::string_view text);

}  // namespace karvelo
