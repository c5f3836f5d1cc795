// Paths from the window to the core's file functions.
#pragma once

#include <QString>

#include <filesystem>

namespace kit {

// A path the file functions of the core take, whatever the system's encoding.
inline std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace kit
