// File operations of the report writer. Failures raise CalcError of kind Io
// naming `displayName` and the operating system's reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace karvelo {

// Replaces `target` by a file holding `bytes`, or leaves it as it was: the
// bytes go to a new temporary file in the same directory, which is flushed to
// disk, closed and then renamed over `target` in one step. On any failure the
// temporary file is removed.
void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           const std::string& displayName);

// The whole content of `file`.
std::string ReadFileBytes(const std::filesystem::path& file, const std::string& displayName);

#ifdef _WIN32
// The system's message for a Windows error code, without its line end.
std::string SystemReason(unsigned long code);
#endif

}  // namespace karvelo
