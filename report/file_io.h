// File operations of the report writer. Failures raise CalcError of kind Io
// naming `displayName` and the operating system's reason.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace karvelo {

// Replaces `target` by a file holding `bytes`, or leaves it as it was: the
// bytes go to a new temporary file in the same directory, which is flushed to
// disk (unless `durable` is false: the caller then calls SyncFolder once for
// many files) and then renamed over `target` in one step. On Linux the
// temporary file has no name until it is complete, so that not even a
// process killed outright leaves one behind; elsewhere a failure removes it,
// and temporary files left by a killed process are removed the next time a
// file is written into that directory. A `target` that exists and may not be
// written (no write permission at all, or not for this user) is an error;
// a symbolic link has its target replaced (Links::Follow), or is itself
// replaced by the new file (Links::Replace: nothing outside the target's
// directory is touched); the file's permissions and owner stay as they were.
enum class Links { Follow, Replace };
void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName, bool durable = true, Links links = Links::Follow);

// Whether `leaf` is exactly the name a writer gives its temporary file
// (".karvelo-" + 16 lower-case hex digits + ".tmp"): only such a file, and
// only when no writer holds its lock, is removed as left over.
bool IsTemporaryFileName(std::string_view leaf);

// The same for a file written in parts (a PDF page by page): the target is
// checked and the temporary file opened at construction, every Write is
// checked, and Commit puts the file in place of `target`. Without Commit
// (a failure, an exception on the way) the temporary file goes and `target`
// stays as it was.
class AtomicFile {
public:
    AtomicFile(const std::filesystem::path& target, std::string displayName, Links links = Links::Follow);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    void Commit(bool durable = true);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Brings the files written into `directory` without `durable`, and the
// directory itself, to disk.
void SyncFolder(const std::filesystem::path& directory, const std::string& displayName);

// A write beyond the file-size limit then fails with "File too large" (an
// ordinary io error) instead of ending the process: called at start-up.
void IgnoreFileSizeSignal();

// The whole content of `file`.
std::string ReadFileBytes(const std::filesystem::path& file, const std::string& displayName);

#ifdef _WIN32
// The system's message for a Windows error code in UTF-8, without its line end.
std::string SystemReason(unsigned long code);

// UTF-8 of UTF-16 text and back (an unpaired surrogate or a byte that is not
// UTF-8 becomes U+FFFD).
std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);
#endif

}  // namespace karvelo
