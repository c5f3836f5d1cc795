#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "calc/arith.h"
#include "report/file_io.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace karvelo {
namespace {

// Temporary names have one exact shape, ".karvelo-" then 16 lower-case hex
// digits then ".tmp" (29 bytes, whatever the target's name, so that a target
// of any legal length can be written), by which a later writer recognises
// those that a killed process left behind and nothing else.
constexpr std::string_view kTemporaryPrefix = ".karvelo-", kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

// A fresh temporary name that no other writer (another window, another
// process) picks at the same time.
std::string TemporaryLeafName() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed =
        (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    // splitmix64 of the seed and the counter: distinct within a process,
    // scattered between processes
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (++counter);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryDigits; ++i) name += kHex[(z >> (60 - 4 * i)) & 0xF];
    return name + std::string(kTemporarySuffix);
}

#ifdef _WIN32
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    return target.parent_path() / TemporaryLeafName();
}
#endif

constexpr int kNameAttempts = 100;

#ifndef _WIN32

[[noreturn]] void Fail(const std::string& displayName, int err) {
    throw CalcError(ErrorKind::Io, displayName, std::strerror(err), err);
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// The file that writing to `target` would write: symbolic links followed,
// relative ones from the directory that holds them.
std::filesystem::path ResolveLinks(std::filesystem::path target) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st{};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return target;
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    errno = ELOOP;
    return {};
}

// Removes, once per directory and process, the temporary files that a
// writer killed between naming its file and renaming it left behind. A
// writer holds a lock on its temporary file until the rename, so a file whose
// lock can be taken has lost its writer.
void RemoveStaleTemporaries(int dirFd, const std::filesystem::path& dir) {
    static std::mutex mutex;
    static std::set<std::pair<dev_t, ino_t>> cleaned;
    struct stat ds{};
    if (::fstat(dirFd, &ds) != 0) return;
    {
        std::lock_guard lock(mutex);
        if (!cleaned.insert({ds.st_dev, ds.st_ino}).second) return;
    }
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryFileName(name)) continue;
        Descriptor fd(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat opened{}, named{};
        if (::fstat(fd.get(), &opened) == 0 && ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && S_ISREG(named.st_mode))
            ::unlinkat(dirFd, name.c_str(), 0);
    }
}

// The new file's bytes under a temporary name in the directory, locked (see
// RemoveStaleTemporaries) and with no name at all until they are complete
// where the system allows it.
class TemporaryFile {
public:
    TemporaryFile(int dirFd, mode_t mode, const std::string& displayName) : dirFd_(dirFd), displayName_(displayName) {
#ifdef O_TMPFILE
        fd_.reset(::openat(dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (fd_.get() >= 0) {
            unnamed_ = true;
            ::flock(fd_.get(), LOCK_EX);
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) Fail(displayName_, errno);
#endif
        for (int attempt = 0; attempt < kNameAttempts && fd_.get() < 0; ++attempt) {
            name_ = TemporaryLeafName();
            fd_.reset(::openat(dirFd, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (fd_.get() < 0 && errno != EEXIST) break;
        }
        if (fd_.get() < 0) Fail(displayName_, errno);
        ::flock(fd_.get(), LOCK_EX);
    }
    ~TemporaryFile() {
        if (!name_.empty()) ::unlinkat(dirFd_, name_.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_.get(); }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail(displayName_, n < 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    void Sync() {
        if (::fsync(fd_.get()) != 0) Fail(displayName_, errno);
    }
    // Gives the complete file its temporary name (a file without one gets it
    // now), renames it over `leaf` and closes it.
    void RenameOver(const std::string& leaf) {
        if (unnamed_) Link();
        if (::renameat(dirFd_, name_.c_str(), dirFd_, leaf.c_str()) != 0) Fail(displayName_, errno);
        name_.clear();
        if (::close(fd_.release()) != 0) Fail(displayName_, errno);
    }

private:
    // linkat cannot replace a name, so the file is linked to a fresh
    // temporary name, which the rename then moves over the target.
    void Link() {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = TemporaryLeafName();
            int r = ::linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW);
#ifdef AT_EMPTY_PATH
            if (r != 0 && errno == ENOENT) r = ::linkat(fd_.get(), "", dirFd_, name.c_str(), AT_EMPTY_PATH);
#endif
            if (r == 0) {
                name_ = std::move(name);
                unnamed_ = false;
                return;
            }
            if (errno != EEXIST) Fail(displayName_, errno);
        }
        Fail(displayName_, EEXIST);
    }

    int dirFd_;
    std::string displayName_;
    Descriptor fd_;
    std::string name_;  // the temporary name, while it has one
    bool unnamed_ = false;
};

#endif

}  // namespace

bool IsTemporaryFileName(std::string_view leaf) {
    if (leaf.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size() ||
        !leaf.starts_with(kTemporaryPrefix) || !leaf.ends_with(kTemporarySuffix))
        return false;
    const std::string_view digits = leaf.substr(kTemporaryPrefix.size(), kTemporaryDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

#ifdef _WIN32

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring Utf8ToWide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), n);
    return out;
}

std::string SystemReason(unsigned long code) {
    // The wide text, not FormatMessageA's: that one is in the ANSI code page
    // (GBK on a Chinese Windows), and every message here is UTF-8.
    wchar_t* buffer = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring_view text(buffer, n > 0 && buffer ? n : 0);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.remove_suffix(1);
    std::string reason = text.empty() ? "system error " + std::to_string(code) : WideToUtf8(text);
    LocalFree(buffer);
    return reason;
}

struct AtomicFile::State {
    std::filesystem::path target, temp;
    std::string displayName;
    HANDLE file = INVALID_HANDLE_VALUE;

    [[noreturn]] void Fail(DWORD code) {
        Discard();
        throw CalcError(ErrorKind::Io, displayName, SystemReason(code));
    }
    void Discard() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
        if (!temp.empty()) DeleteFileW(temp.c_str());
        temp.clear();
    }
};

AtomicFile::AtomicFile(const std::filesystem::path& target, std::string displayName, Links /*links*/)
    : state_(std::make_unique<State>()) {
    state_->target = target;
    state_->displayName = std::move(displayName);
    // A read-only file stays as it is, as on Linux (Windows refuses to
    // replace it too; Wine would not).
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw CalcError(ErrorKind::Io, state_->displayName, SystemReason(ERROR_ACCESS_DENIED));
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        state_->temp = TemporaryName(target);
        state_->file = CreateFileW(state_->temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
        if (state_->file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (state_->file == INVALID_HANDLE_VALUE) {
        state_->temp.clear();
        throw CalcError(ErrorKind::Io, state_->displayName, SystemReason(GetLastError()));
    }
}

AtomicFile::~AtomicFile() { state_->Discard(); }

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(state_->file, bytes.data(), chunk, &written, nullptr) || written == 0)
            state_->Fail(GetLastError());
        bytes.remove_prefix(written);
    }
}

// Every file is flushed on its own here; `durable` is not used.
void AtomicFile::Commit(bool /*durable*/) {
    if (!FlushFileBuffers(state_->file)) state_->Fail(GetLastError());
    HANDLE closing = state_->file;
    state_->file = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing)) state_->Fail(GetLastError());
    if (!MoveFileExW(state_->temp.c_str(), state_->target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        state_->Fail(GetLastError());
    state_->temp.clear();
}

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName, bool durable, Links links) {
    AtomicFile file(target, displayName, links);
    file.Write(bytes);
    file.Commit(durable);
}

// Each file reached the disk when it was written.
void SyncFolder(const std::filesystem::path&, const std::string&) {}

// Windows has no file-size signal.
void IgnoreFileSizeSignal() {}

#else

struct AtomicFile::State {
    Descriptor dirFd;
    std::string leaf;
    std::unique_ptr<TemporaryFile> temp;
};

AtomicFile::AtomicFile(const std::filesystem::path& target, std::string displayName, Links links)
    : state_(std::make_unique<State>()) {
    const std::filesystem::path file = links == Links::Follow ? ResolveLinks(target) : target;
    if (file.empty()) Fail(displayName, errno);
    mode_t mode = 0666;  // less the umask, for a new file
    struct stat existing{};
    // Links::Replace: a link of that name is replaced like a file that is
    // not there; its target is never opened
    const bool exists = (links == Links::Follow ? ::stat(file.c_str(), &existing)
                                                : ::lstat(file.c_str(), &existing)) == 0 &&
                        !S_ISLNK(existing.st_mode);
    if (exists) {
        if (S_ISDIR(existing.st_mode)) Fail(displayName, EISDIR);
        if (S_ISREG(existing.st_mode)) {
            // Read-only for everyone, or not writable by this user: not ours
            // to replace, as opening it for writing would show.
            if ((existing.st_mode & 0222) == 0) Fail(displayName, EACCES);
            Descriptor probe(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (probe.get() < 0) Fail(displayName, errno);
            mode = existing.st_mode & 07777;
        }
    }
    std::filesystem::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    state_->dirFd.reset(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (state_->dirFd.get() < 0) Fail(displayName, errno);
    RemoveStaleTemporaries(state_->dirFd.get(), dir);

    state_->leaf = file.filename().string();
    state_->temp = std::make_unique<TemporaryFile>(state_->dirFd.get(), mode, displayName);
    if (exists && S_ISREG(existing.st_mode)) {
        ::fchmod(state_->temp->fd(), mode);  // the umask had its say on the new file
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
            if (::fchown(state_->temp->fd(), existing.st_uid, existing.st_gid) != 0) {
                // not permitted: the file becomes this user's, as a new one would
            }
    }
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::Write(std::string_view bytes) { state_->temp->Write(bytes); }

void AtomicFile::Commit(bool durable) {
    if (durable) state_->temp->Sync();
    state_->temp->RenameOver(state_->leaf);
    state_->temp.reset();
    // Makes the rename itself durable; a failure here loses nothing already
    // written, so it is not reported.
    if (durable) ::fsync(state_->dirFd.get());
}

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName, bool durable, Links links) {
    AtomicFile file(target, displayName, links);
    file.Write(bytes);
    file.Commit(durable);
}

void SyncFolder(const std::filesystem::path& directory, const std::string& displayName) {
    Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) Fail(displayName, errno);
#ifdef __linux__
    if (::syncfs(fd.get()) != 0) Fail(displayName, errno);
#else
    ::sync();
#endif
    if (::fsync(fd.get()) != 0) Fail(displayName, errno);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

#endif

}  // namespace karvelo
