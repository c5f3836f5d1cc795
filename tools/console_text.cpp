/*
 * Sends UTF-8 text to a Windows console through the wide-character API, and yields no writer on
 * other systems or for descriptors that are not consoles. ConsoleWriter::Write gathers bytes in
 * pending_, drops one leading byte-order mark, and passes only the prefix made of complete
 * characters to the virtual WriteWhole, keeping an unfinished tail for the next call.
 * WindowsConsole converts that prefix to UTF-16 and writes it in chunks. ConsoleBuffer adapts a
 * writer to std::streambuf, and ConsoleErrorBuffer builds one for descriptor 2.
 */
#include "tools/console_text.h"

#ifdef _WIN32
#include "report/file_io.h"

#include <io.h>
#include <windows.h>
#endif

namespace karvelo::cli {

std::size_t CompleteUtf8Prefix(std::string_view utf8) {
    // Look back over at most three continuation bytes for the lead byte of
    // the last character; it is whole when as many bytes follow as it needs.
    const std::size_t size = utf8.size();
    std::size_t lead = size;
    // The lead byte is the last byte that is not of the form 10xxxxxx, searched at most four bytes
    // back. For "a\xE4\xB8", the byte 0xB8 is a continuation and 0xE4 at index 1 is the lead; it
    // needs 3 bytes, only 2 are there, so 1 is returned.
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[size - back]);
        if ((byte & 0xC0) != 0x80) {
            lead = size - back;
            break;
        }
    }
    if (lead == size) return size;  // no lead byte near the end: nothing waits for more
    const auto first = static_cast<unsigned char>(utf8[lead]);
    // Bytes 0x80–0xC1 and 0xF5 and above start no valid character, so they need 1 byte and count
    // as complete.
    const std::size_t needs = first >= 0xF0 && first <= 0xF4 ? 4 : first >= 0xE0 && first < 0xF0 ? 3
                            : first >= 0xC2 && first < 0xE0 ? 2 : 1;
    return size - lead < needs ? lead : size;
}

bool ConsoleWriter::Write(std::string_view utf8) {
    pending_ += utf8;
    // Until the first real text, a pending_ that is a proper prefix of EF BB BF is held, so a mark
    // split over writes (for example "\xEF" then "\xBB\xBF") is still recognised and removed.
    if (!started_ && pending_.size() < 3 && std::string_view("\xEF\xBB\xBF").substr(0, pending_.size()) == pending_)
        return true;  // perhaps the start of the mark: wait for the rest
    if (!started_ && pending_.rfind("\xEF\xBB\xBF", 0) == 0) pending_.erase(0, 3);
    started_ = true;
    const std::size_t whole = CompleteUtf8Prefix(pending_);
    // Everything pending is one unfinished character, so there is nothing to write yet and no
    // failure.
    if (whole == 0) return true;
    const bool written = WriteWhole(std::string_view(pending_).substr(0, whole));
    // The prefix leaves pending_ whether or not it was written, so only the unfinished tail is
    // carried over.
    pending_.erase(0, whole);
    return written;
}

namespace {

#ifdef _WIN32
class WindowsConsole : public ConsoleWriter {
public:
    explicit WindowsConsole(HANDLE console) : console_(console) {}

protected:
    bool WriteWhole(std::string_view utf8) override {
        const std::wstring text = Utf8ToWide(utf8);
        const wchar_t* p = text.data();
        std::size_t left = text.size();
        while (left > 0) {
            // The loop advances by the count the console reports, so a partial write continues
            // from there; a zero count ends with false rather than looping forever.
            const DWORD chunk = left > 8192 ? 8192 : static_cast<DWORD>(left);
            DWORD written = 0;
            if (!WriteConsoleW(console_, p, chunk, &written, nullptr) || written == 0) return false;
            p += written;
            left -= written;
        }
        return true;
    }

private:
    HANDLE console_;
};
#endif

class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(std::unique_ptr<ConsoleWriter> writer) : writer_(std::move(writer)) {}

protected:
    int_type overflow(int_type c) override {
        // No put area is ever set, so every single character arrives here; EOF is only a flush
        // request and succeeds.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return writer_->Write(std::string_view(&ch, 1)) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // Returning 0 on failure shows the stream a short write.
        return writer_->Write(std::string_view(s, static_cast<std::size_t>(n))) ? n : 0;
    }

private:
    std::unique_ptr<ConsoleWriter> writer_;
};

}  // namespace

std::unique_ptr<ConsoleWriter> ConsoleWriter::For([[maybe_unused]] int fd) {
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    // GetConsoleMode succeeds only for console handles, so files and pipes get nullptr and keep
    // their raw bytes.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) return std::make_unique<WindowsConsole>(handle);
#endif
    return nullptr;
}

std::unique_ptr<std::streambuf> ConsoleErrorBuffer() {
    auto writer = ConsoleWriter::For(2);
    if (!writer) return nullptr;
    return std::make_unique<ConsoleBuffer>(std::move(writer));
}

}  // namespace karvelo::cli
