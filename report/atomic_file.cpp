#include <atomic>
#include <random>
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
namespace {

// A name for the temporary file next to `target` that no other writer (another
// window, another process) picks at the same time.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    std::filesystem::path name = target;
    name += ".tmp" + std::to_string(seed) + "-" + std::to_string(counter++);
    return name;
}

constexpr int kNameAttempts = 100;

#ifndef _WIN32

// Closes the descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target, const std::string& displayName)
        : displayName_(displayName) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            path_ = TemporaryName(target);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ < 0) Fail();
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!released_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail();
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void SyncAndClose() {
        if (::fsync(fd_) != 0) Fail();
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) Fail();
    }
    void RenameOver(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) Fail();
        released_ = true;
    }

private:
    [[noreturn]] void Fail() {
        int err = errno;
        throw CalcError(ErrorKind::Io, displayName_, std::strerror(err));
    }

    std::string displayName_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool released_ = false;
};

// Makes the rename itself durable; a failure here loses nothing already
// written, so it is not reported.
void SyncDirectory(const std::filesystem::path& target) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#endif

}  // namespace

#ifdef _WIN32

std::string SystemReason(unsigned long code) {
    char* buffer = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string reason = n > 0 ? std::string(buffer, n) : "system error " + std::to_string(code);
    LocalFree(buffer);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName) {
    std::filesystem::path temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp = TemporaryName(target);
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) throw CalcError(ErrorKind::Io, displayName, SystemReason(GetLastError()));
    auto fail = [&](DWORD code) {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        DeleteFileW(temp.c_str());
        throw CalcError(ErrorKind::Io, displayName, SystemReason(code));
    };
    while (!bytes.empty()) {
        DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) fail(GetLastError());
        bytes.remove_prefix(written);
    }
    if (!FlushFileBuffers(file)) fail(GetLastError());
    HANDLE closing = file;
    file = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing)) fail(GetLastError());
    if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(GetLastError());
}

#else

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName) {
    TemporaryFile temp(target, displayName);
    temp.Write(bytes);
    temp.SyncAndClose();
    temp.RenameOver(target);
    SyncDirectory(target);
}

#endif

}  // namespace karvelo
