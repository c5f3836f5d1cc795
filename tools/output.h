// Standard output through one buffer whose every write, and the last flush,
// is checked: output that cannot be written raises OutputError naming what
// failed, so that a run never ends as a success with its results lost.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace karvelo::cli {

class ConsoleWriter;

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Output {
public:
    // Writes to the open descriptor `fd`, called `name` in messages; closes
    // it at the end where `owned`. A Windows console gets the text through the
    // console's own API (tools/console_text.h), anything else the bytes.
    Output(int fd, std::string name, bool owned = false);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text) {
        if (buffer_.size() + text.size() > kCapacity) Drain(text);
        else buffer_ += text;
        return *this;
    }
    Output& operator<<(char c) { return *this << std::string_view(&c, 1); }

    // Hands everything buffered to the system.
    void Flush();

    // The descriptor was closed when the program started (and now stands
    // on /dev/null): every write fails with "Bad file descriptor".
    void Closed() { closed_ = true; }

private:
    static constexpr std::size_t kCapacity = 1 << 16;
    void Drain(std::string_view more);
    void WriteAll(std::string_view bytes);

    int fd_;
    bool owned_;
    bool closed_ = false;
    std::unique_ptr<ConsoleWriter> console_;  // set when fd_ is a Windows console
    std::string name_;
    std::string buffer_;
};

}  // namespace karvelo::cli
