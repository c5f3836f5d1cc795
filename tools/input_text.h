// Reading the input line by line, from a file or from standard input, holding
// no more than one line and one block of the input at a time.
#pragma once

#include <functional>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>

#include "messages/said.h"

namespace karvelo::cli {

// The input cannot be opened or read: "cannot open NAME: reason".
class InputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest line read: a longer one is an unusable line, named with its
// length, and is not held in memory.
inline constexpr std::size_t kMaxLineBytes = std::size_t{16} << 20;

class InputSource {
public:
    // Where lines end: JSON Lines at LF (a CR before it, or at the very end,
    // dropped); CSV at CR LF, LF or a CR alone (Excel for Mac).
    enum class Ends { Lf, Any };

    // `source` is a file name, or "-" for standard input.
    InputSource(const std::string& source, Ends ends);
    ~InputSource();
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // The next line without its end (its end in `ending`, empty for a last
    // line without one); false once the input is used up. A leading UTF-8
    // byte-order mark is dropped; after a UTF-16 one (LE or BE) the input is
    // read as UTF-16 and returned as UTF-8. A line longer than kMaxLineBytes
    // comes back empty, its length in Overlong(). Raises InputFailure on a
    // read error; input that is not ready yet (a non-blocking descriptor) is
    // waited for.
    bool NextLine(std::string& line, std::string* ending = nullptr);

    long LineNumber() const { return line_; }  // of the line returned last
    // The length of the line returned last when it was too long, else 0.
    std::size_t Overlong() const { return overlong_; }
    // "UTF-16 LE" or "UTF-16 BE" after such a byte-order mark, else empty.
    const char* Utf16() const { return utf16_ == Utf16Order::None ? "" : utf16_ == Utf16Order::Le ? "UTF-16 LE" : "UTF-16 BE"; }
    // Bytes read from the system and not returned yet (a look ahead, for
    // deciding the encoding of a file).
    std::string_view Ahead() const { return {buffer_.data() + pos_, end_ - pos_}; }
    bool HadByteOrderMark() const { return bom_; }
    const Said& Name() const { return name_; }

    // Called before every read that may wait for more input: output written
    // so far goes out then, so that results appear as their lines come in.
    void BeforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }

private:
    enum class Utf16Order { None, Le, Be };
    bool Fill();
    // Reads what the system has (waiting for it); 0 at the end.
    std::size_t ReadSome(char* into, std::size_t room);
    // UTF-16 bytes of `raw_` as UTF-8 at the buffer's end; `last` at the input's end.
    void ConvertUtf16(bool last);

    Said name_;  // the file name, or "standard input" in each language
    Ends ends_;
    int fd_ = -1;
    bool ownFd_ = false;
    std::string buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false, started_ = false, bom_ = false;
    long line_ = 0;
    std::size_t overlong_ = 0;
    Utf16Order utf16_ = Utf16Order::None;
    std::string raw_;  // UTF-16 bytes not converted yet
    std::function<void()> beforeWaiting_;
};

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

// `text` in double quotes for a message, with quotes, backslashes and control
// characters escaped ("\t", "\r", "\n", "\x01", "\u009b", "\u202e"), so that
// a message quoting input stays on one line and shows what is there.
std::string QuoteInput(std::string_view text);

// A message (a file name in it, say) with the same characters escaped but
// quotes and backslashes as they are, and bytes that are not UTF-8 as
// "\xNN": what reaches the terminal is one line that shows what is there.
std::string EscapeForMessage(std::string_view text);

// Whether `cp` is one of the invisible characters refused in an identifier
// besides the C0 controls: C1 controls (U+0080–U+009F), the direction
// marks, embeddings and isolates (U+061C, U+200E/F, U+202A–U+202E,
// U+2066–U+2069) and the line and paragraph separators (U+2028/9).
bool IsFormatControl(char32_t cp);
// The first such character of the UTF-8 `text`, if any.
std::optional<char32_t> FirstFormatControl(std::string_view text);

}  // namespace karvelo::cli
