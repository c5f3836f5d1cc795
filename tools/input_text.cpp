/*
 * Reads the input a line at a time from a file or standard input through one block buffer, and
 * escapes input text for messages. InputSource opens the descriptor in its constructor. On its
 * first call, NextLine looks for a byte-order mark. After that it calls Fill whenever the buffer
 * runs out: Fill moves unread bytes to the front, runs the waiting hook and reads more through
 * ReadSome. After a UTF-16 mark, Fill gathers raw bytes in raw_ and ConvertUtf16 appends them to
 * the buffer as UTF-8, so NextLine always scans UTF-8. Escaped and FirstFormatControl share
 * DecodeUtf8: a byte that starts no valid character is escaped as "\xNN" by the first and skipped
 * by the second.
 */
#include "tools/input_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

#include "messages/system_reason.h"
#include "tools/input_error.h"
#include "tools/message_language.h"

namespace karvelo::cli {
namespace {

// 65536 bytes: the buffer's starting size; plain reads fill what room is left, and UTF-16 reads
// take half a block per chunk.
constexpr std::size_t kBlock = 1 << 16;

const char* const kHex = "0123456789abcdef";

// Two lower-case hex digits, high nibble first: 0x1B gives "\x1b".
void AppendByteEscape(std::string& out, unsigned char u) {
    out += "\\x";
    out += kHex[u >> 4];
    out += kHex[u & 0xF];
}

// The length of the UTF-8 character at the start of `text` and its code
// point, or 0 for a byte that starts no valid character.
std::size_t DecodeUtf8(std::string_view text, char32_t& cp) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(0);
    // The lead byte's top bits give the length: 0xxxxxxx one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four; a continuation byte, or 0xF8 and up, gives 0.
    std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // A character cut off by the end of the text counts as invalid, so the caller escapes its
    // first byte and tries again at the next.
    if (n == 0 || n > text.size()) return 0;
    cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // kLeast holds the smallest code point each length may carry, so an overlong form is refused:
    // C0 80 decodes to 0, below 0x80. Code points past U+10FFFF and UTF-16 surrogates are refused
    // as well.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// `text` with every control character, invisible direction mark, line
// separator and byte that is not UTF-8 escaped ("\n", "\x1b", "\u202e");
// `quoted` also escapes quotes and backslashes, for a text in quotes.
std::string Escaped(std::string_view text, bool quoted) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, cp);
        // A bad byte is escaped alone and decoding resumes at the very next byte, so a valid
        // character right after it is still kept.
        if (n == 0) {
            AppendByteEscape(out, static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (quoted && (cp == '"' || cp == '\\')) {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            AppendByteEscape(out, static_cast<unsigned char>(cp));
        } else if (IsFormatControl(cp)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
        } else {
            // Any other character is copied as its original bytes.
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    return out;
}

}  // namespace

bool IsFormatControl(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F || cp == 0x2028 ||
           cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::optional<char32_t> FirstFormatControl(std::string_view text) {
    while (!text.empty()) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(text, cp);
        if (n != 0 && IsFormatControl(cp)) return cp;
        // Invalid bytes are stepped over one at a time, so text that is not UTF-8 is still
        // searched past them.
        text.remove_prefix(n == 0 ? 1 : n);
    }
    return std::nullopt;
}

std::string EscapeForMessage(std::string_view text) { return Escaped(text, false); }

std::string Describe(const InputError& e) {
    // The whole message, line number and text, is escaped as in EscapeForMessage, so quotes in it
    // stay as they are.
    return EscapeForMessage(Text(Say(Message::Line, {std::to_string(e.line), e.message})));
}

// For example, a"b becomes "a\"b" with the surrounding quotes added.
std::string QuoteInput(std::string_view text) { return "\"" + Escaped(text, true) + "\""; }

InputSource::InputSource(const std::string& source, Ends ends) : ends_(ends) {
    if (source == "-") {
        name_ = Say(Message::StandardInput);
        // Descriptor 0 is not owned, so the destructor leaves standard input open.
        fd_ = 0;
    } else {
        name_ = source;
#ifdef _WIN32
        // The path is built from the name's UTF-8 bytes, so a non-ASCII name reaches the
        // wide-character open as the characters it spells.
        const std::filesystem::path path(std::u8string(source.begin(), source.end()));
        // Windows will not open a folder; Linux opens it and fails to read it.
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            throw InputFailure(Text(Say(Message::CannotRead, {source, SystemReason(EISDIR, MessageLanguage())})));
        // Binary mode keeps CR LF as two bytes, so line ends are handled only in NextLine.
        fd_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
        // O_CLOEXEC keeps the descriptor from passing to child processes.
        fd_ = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (fd_ < 0) {
            // errno is saved before building the message, since those calls may change it.
            const int err = errno;
            throw InputFailure(Text(Say(Message::CannotOpen, {source, SystemReason(err, MessageLanguage())})));
        }
        // Ownership is recorded only after a successful open, so a failed open closes nothing.
        ownFd_ = true;
    }
    // Sized once here; ConvertUtf16 may grow it.
    buffer_.resize(kBlock);
}

InputSource::~InputSource() {
#ifdef _WIN32
    if (ownFd_) ::_close(fd_);
#else
    if (ownFd_) ::close(fd_);
#endif
}

std::size_t InputSource::ReadSome(char* into, std::size_t room) {
    for (;;) {
#ifdef _WIN32
        const int n = ::_read(fd_, into, static_cast<unsigned>(room));
#else
        const ssize_t n = ::read(fd_, into, room);
        // A read interrupted by a signal is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {  // not ready yet: wait for it
            pollfd ready{fd_, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
#endif
        // A failed read ends reading for good with an InputFailure naming the source.
        if (n < 0) {
            const int err = errno;
            throw InputFailure(Text(Say(Message::CannotRead, {name_, SystemReason(err, MessageLanguage())})));
        }
        // 0 means the end of the input.
        return static_cast<std::size_t>(n);
    }
}

namespace {

// For example, U+00E9 gives C3 A9: 0xC0 | (0xE9 >> 6) and 0x80 | (0xE9 & 0x3F). ConvertUtf16
// passes nothing above U+10FFFF, so four bytes always suffice.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

void InputSource::ConvertUtf16(bool last) {
    const bool le = utf16_ == Utf16Order::Le;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(raw_[i]), b = static_cast<unsigned char>(raw_[i + 1]);
        // Two bytes make one unit in the mark's order: 41 00 gives U+0041 in little-endian order.
        return static_cast<char32_t>(le ? a | b << 8 : a << 8 | b);
    };
    std::string out;
    std::size_t i = 0;
    // Only whole units are consumed; an odd trailing byte waits in raw_ for the next read.
    while (i + 2 <= raw_.size()) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00) {  // a high surrogate: its pair follows
            // A high surrogate whose partner has not arrived yet stays in raw_ until the next
            // call, unless the input has ended.
            if (i + 4 > raw_.size() && !last) break;
            // At the end with no unit after it, low is 0 and the high surrogate becomes U+FFFD.
            const char32_t low = i + 4 <= raw_.size() ? unit(i + 2) : 0;
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 4;
                continue;
            }
            // Only the high surrogate's two bytes are consumed, so the unit after it is read on
            // its own.
            AppendUtf8(out, 0xFFFD);
        } else {
            // A low surrogate with no high one before it becomes U+FFFD.
            AppendUtf8(out, u >= 0xDC00 && u < 0xE000 ? char32_t{0xFFFD} : u);
        }
        i += 2;
    }
    if (last && i < raw_.size()) {  // an odd byte at the end
        AppendUtf8(out, 0xFFFD);
        i = raw_.size();
    }
    // Converted bytes leave raw_; what is left is an incomplete unit or pair.
    raw_.erase(0, i);
    // A two-byte unit can give three UTF-8 bytes, so the converted text may outgrow the buffer's
    // room.
    if (buffer_.size() < end_ + out.size()) buffer_.resize(end_ + out.size());
    std::memcpy(buffer_.data() + end_, out.data(), out.size());
    end_ += out.size();
}

bool InputSource::Fill() {
    // After the end, no further read is made and no wait happens.
    if (eof_) return false;
    if (beforeWaiting_) beforeWaiting_();
    // Unread bytes move to the front (there are at most a few: a CR waiting
    // for its LF, the first bytes of a byte-order mark).
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    // Reading then resumes right after the carried-over bytes.
    end_ -= pos_;
    pos_ = 0;
    // In UTF-16 mode, chunks are read until some UTF-8 comes out or the input ends, since a chunk
    // may hold only half a unit or half a pair.
    if (utf16_ != Utf16Order::None) {
        for (;;) {
            char chunk[kBlock / 2];
            const std::size_t n = ReadSome(chunk, sizeof chunk);
            if (n == 0) eof_ = true;
            raw_.append(chunk, n);
            const std::size_t before = end_;
            ConvertUtf16(eof_);
            // True while unread text remains, which at the end can be the last line without an
            // end.
            if (end_ > before || eof_) return end_ > pos_;
        }
    }
    // Plain input is read straight into the room after the unread bytes.
    const std::size_t n = ReadSome(buffer_.data() + end_, buffer_.size() - end_);
    if (n == 0) {
        eof_ = true;
        // At the end, true only if unread bytes remain, such as a CR that was waiting for its LF.
        return end_ > pos_;
    }
    end_ += n;
    return true;
}

bool InputSource::NextLine(std::string& line, std::string* ending) {
    line.clear();
    if (ending) ending->clear();
    // Only the first call looks for a byte-order mark; a read may return fewer than three bytes,
    // so Fill repeats until three are held or the input ends.
    if (!started_) {
        started_ = true;
        while (end_ - pos_ < 3 && Fill()) {
        }
        if (Ahead().starts_with("\xEF\xBB\xBF")) {
            pos_ += 3;
            bom_ = true;
        } else if (Ahead().starts_with("\xFF\xFE") || Ahead().starts_with("\xFE\xFF")) {
            // FF FE means little-endian order, FE FF big-endian.
            utf16_ = buffer_[pos_] == '\xFF' ? Utf16Order::Le : Utf16Order::Be;
            bom_ = true;
            // Bytes already read after the mark move to raw_ and the buffer is cut back, so they
            // are converted like later reads.
            raw_.assign(buffer_.data() + pos_ + 2, end_ - pos_ - 2);
            end_ = pos_;
            ConvertUtf16(eof_);
        }
    }
    overlong_ = 0;
    std::size_t length = 0;  // of the line, also beyond what is kept
    // All bytes are counted, but once the line passes kMaxLineBytes (16 MiB) nothing more is
    // stored and the memory is released. The rest of the line is still consumed, so the next line
    // starts at its own beginning.
    auto keep = [&](const char* from, std::size_t n) {
        length += n;
        if (length > kMaxLineBytes) {
            overlong_ = length;
            line.clear();
            line.shrink_to_fit();
        } else {
            line.append(from, n);
        }
    };
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !Fill()) break;
        const char* from = buffer_.data() + pos_;
        const std::size_t size = end_ - pos_;
        const void* lf = std::memchr(from, '\n', size);
        const char* stop = static_cast<const char*>(lf);
        if (ends_ == Ends::Any) {
            // With any line end, a CR before the first LF ends the line there.
            const void* cr = std::memchr(from, '\r', stop ? static_cast<std::size_t>(stop - from) : size);
            if (cr) stop = static_cast<const char*>(cr);
        }
        any = true;
        // No end in the buffer yet: the rest is kept and the buffer is refilled.
        if (!stop) {
            keep(from, size);
            pos_ = end_;
            continue;
        }
        keep(from, static_cast<std::size_t>(stop - from));
        // The end character itself is consumed here.
        pos_ += static_cast<std::size_t>(stop - from) + 1;
        if (*stop == '\n') {
            if (ending) *ending = "\n";
            // For JSON Lines, a CR just before the LF is dropped and the end is reported as CR LF.
            if (ends_ == Ends::Lf && !line.empty() && line.back() == '\r') {
                line.pop_back();
                if (ending) *ending = "\r\n";
            }
        } else {  // a CR: alone, or the start of CR LF
            // A CR at the buffer's end triggers one more read, so a CR LF split across two reads
            // counts as one line end.
            if (pos_ == end_) Fill();
            const bool crlf = pos_ < end_ && buffer_[pos_] == '\n';
            if (crlf) ++pos_;
            if (ending) *ending = crlf ? "\r\n" : "\r";
        }
        // line_ counts lines returned, so it is the number of the line just read.
        ++line_;
        return true;
    }
    // Not one byte was left: the input is used up.
    if (!any) return false;
    if (ends_ == Ends::Lf && !line.empty() && line.back() == '\r') line.pop_back();  // a final lone CR
    // A last line without an end; `ending` stays empty.
    ++line_;
    return true;
}

}  // namespace karvelo::cli
