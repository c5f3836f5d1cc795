// Text to a Windows console. karvelo-calc's output is UTF-8 (its CSV with the
// mark Excel needs), which a file or a pipe takes as it is; a console shows
// bytes in its own code page (936 on a Chinese Windows), where UTF-8 turns into
// gibberish. So a standard stream that is a console gets its text through the
// wide-character console API, which shows Chinese in any code page; anything
// else gets the bytes. On other systems a terminal takes UTF-8 as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace karvelo::cli {

// The length of the longest prefix of `utf8` that does not end inside a
// character: the bytes after it may be the start of a character whose rest
// comes with the next write. Bytes that can start no character count as
// complete (the conversion shows them as U+FFFD).
std::size_t CompleteUtf8Prefix(std::string_view utf8);

// Writes UTF-8 text to a console in whole characters, a character cut between
// two writes kept until its rest arrives; the byte-order mark at the start of
// the output (the CSV's) is left out, as a console shows no mark. The Windows
// console takes them as UTF-16.
class ConsoleWriter {
public:
    virtual ~ConsoleWriter() = default;
    // A writer for descriptor `fd` when it is a Windows console, else none.
    static std::unique_ptr<ConsoleWriter> For(int fd);
    // False when the console refused the text.
    bool Write(std::string_view utf8);

protected:
    // Whole characters only (or bytes that start none).
    virtual bool WriteWhole(std::string_view utf8) = 0;

private:
    std::string pending_;
    bool started_ = false;
};

// A stream buffer for std::cerr when standard error is a Windows console (main
// installs it and keeps it alive while the stream is used); none otherwise.
std::unique_ptr<std::streambuf> ConsoleErrorBuffer();

}  // namespace karvelo::cli
