/*
 * Buffers output up to 64 KiB and writes it out whole, raising OutputError with the output's name
 * and the system reason when a write fails; after Closed, every write of bytes fails as a closed
 * descriptor would.
 */
#include "tools/output.h"

#include <cerrno>
#include <cstring>

#include "tools/console_text.h"
#include "messages/system_reason.h"
#include "tools/message_language.h"

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace karvelo::cli {

Output::Output(int fd, std::string name, bool owned)
    : fd_(fd), owned_(owned), console_(ConsoleWriter::For(fd)), name_(std::move(name)) {
    // Reserved once, so that appends within capacity never reallocate.
    buffer_.reserve(kCapacity);
}

Output::~Output() {
#ifdef _WIN32
    if (owned_) ::_close(fd_);
#else
    if (owned_) ::close(fd_);
#endif
}

void Output::Flush() {
    WriteAll(buffer_);
    buffer_.clear();
}

void Output::Drain(std::string_view more) {
    Flush();
    // Text at least as large as the buffer goes straight out after the buffered bytes, keeping
    // their order; smaller text starts the next buffer.
    if (more.size() >= kCapacity) WriteAll(more);
    else buffer_ += more;
}

void Output::WriteAll(std::string_view bytes) {
    // An empty write on a closed output passes, so a final Flush with nothing buffered does not
    // fail.
    if (closed_ && !bytes.empty()) throw OutputError(Text(Say(Message::CannotWrite, {name_, SystemReason(EBADF, MessageLanguage())})));
    if (console_) {
        if (!console_->Write(bytes)) throw OutputError(Text(Say(Message::CannotWriteConsole, {name_})));
        return;
    }
    while (!bytes.empty()) {
#ifdef _WIN32
        // _write takes an unsigned count, so at most 1 GiB goes per call and the loop writes the
        // rest.
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int n = ::_write(fd_, bytes.data(), chunk);
#else
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {  // a non-blocking descriptor that is full: wait
            pollfd ready{fd_, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
#endif
        // A write of zero bytes sets no errno, so it is reported as EIO instead of looping
        // forever.
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            throw OutputError(Text(Say(Message::CannotWrite, {name_, SystemReason(err, MessageLanguage())})));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace karvelo::cli
