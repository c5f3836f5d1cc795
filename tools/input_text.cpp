#include "tools/input_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "tools/input_error.h"

namespace karvelo::cli {
namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

std::string Describe(const InputError& e) { return "line " + std::to_string(e.line) + ": " + e.message; }

std::string QuoteInput(std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

InputSource::InputSource(const std::string& source, Ends ends) : ends_(ends) {
    if (source == "-") {
        name_ = "standard input";
        fd_ = 0;
    } else {
        name_ = source;
#ifdef _WIN32
        const std::filesystem::path path(std::u8string(source.begin(), source.end()));
        // Windows will not open a folder; Linux opens it and fails to read it.
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            throw InputFailure("cannot read " + source + ": " + std::strerror(EISDIR));
        fd_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
        fd_ = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
#endif
        if (fd_ < 0) throw InputFailure("cannot open " + source + ": " + std::strerror(errno));
        ownFd_ = true;
    }
    buffer_.resize(kBlock);
}

InputSource::~InputSource() {
#ifdef _WIN32
    if (ownFd_) ::_close(fd_);
#else
    if (ownFd_) ::close(fd_);
#endif
}

bool InputSource::Fill() {
    if (eof_) return false;
    if (beforeWaiting_) beforeWaiting_();
    // Unread bytes move to the front (there are at most a few: a CR waiting
    // for its LF, the first bytes of a byte-order mark).
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    for (;;) {
#ifdef _WIN32
        const int n = ::_read(fd_, buffer_.data() + end_, static_cast<unsigned>(buffer_.size() - end_));
#else
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0 && errno == EINTR) continue;
#endif
        if (n < 0) throw InputFailure("cannot read " + name_ + ": " + std::strerror(errno));
        if (n == 0) {
            eof_ = true;
            return end_ > pos_;
        }
        end_ += static_cast<std::size_t>(n);
        return true;
    }
}

bool InputSource::NextLine(std::string& line, std::string* ending) {
    line.clear();
    if (ending) ending->clear();
    if (!started_) {
        started_ = true;
        while (end_ - pos_ < 3 && Fill()) {
        }
        if (Ahead().starts_with("\xEF\xBB\xBF")) {
            pos_ += 3;
            bom_ = true;
        }
    }
    bool any = false;
    for (;;) {
        if (pos_ == end_ && !Fill()) break;
        const char* from = buffer_.data() + pos_;
        const std::size_t size = end_ - pos_;
        const void* lf = std::memchr(from, '\n', size);
        const char* stop = static_cast<const char*>(lf);
        if (ends_ == Ends::Any) {
            const void* cr = std::memchr(from, '\r', stop ? static_cast<std::size_t>(stop - from) : size);
            if (cr) stop = static_cast<const char*>(cr);
        }
        any = true;
        if (!stop) {
            line.append(from, size);
            pos_ = end_;
            continue;
        }
        line.append(from, static_cast<std::size_t>(stop - from));
        pos_ += static_cast<std::size_t>(stop - from) + 1;
        if (*stop == '\n') {
            if (ending) *ending = "\n";
            if (ends_ == Ends::Lf && !line.empty() && line.back() == '\r') {
                line.pop_back();
                if (ending) *ending = "\r\n";
            }
        } else {  // a CR: alone, or the start of CR LF
            if (pos_ == end_) Fill();
            const bool crlf = pos_ < end_ && buffer_[pos_] == '\n';
            if (crlf) ++pos_;
            if (ending) *ending = crlf ? "\r\n" : "\r";
        }
        ++line_;
        return true;
    }
    if (!any) return false;
    if (ends_ == Ends::Lf && !line.empty() && line.back() == '\r') line.pop_back();  // a final lone CR
    ++line_;
    return true;
}

}  // namespace karvelo::cli
