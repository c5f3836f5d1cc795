/*
 * Reads a whole file into a string in 4096-byte chunks until a read returns zero bytes, on Windows
 * through the Win32 file API and elsewhere through POSIX open and read; a failure to open or to
 * read raises CalcError of kind Io with the display name and the system's reason.
 */
#include <string>

#include "calc/arith.h"
#include "report/file_io.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace karvelo {

#ifdef _WIN32

std::string ReadFileBytes(const std::filesystem::path& file, const std::string& displayName) {
    auto fail = [&](DWORD code) { throw CalcError(ErrorKind::Io, displayName, SystemReason(code)); };
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) fail(GetLastError());
    std::string bytes;
    char buf[4096];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            DWORD code = GetLastError();
            // The handle is closed before fail throws, since nothing else closes it on that path.
            CloseHandle(h);
            fail(code);
        }
        if (n == 0) break;
        bytes.append(buf, n);
    }
    CloseHandle(h);
    return bytes;
}

#else

std::string ReadFileBytes(const std::filesystem::path& file, const std::string& displayName) {
    // Here the error also carries the errno value itself.
    auto fail = [&](int err) { throw CalcError(ErrorKind::Io, displayName, std::strerror(err), err); };
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(errno);
    std::string bytes;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A read interrupted by a signal is retried instead of reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            fail(err);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

#endif

}  // namespace karvelo
