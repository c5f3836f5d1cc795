// --report-dir: a GBK report per calculation in a folder the user names,
// each file named by the input line and the member identifier.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "messages/said.h"
#include "report/report.h"

namespace karvelo::cli {

// "12_L-1.txt" for line 12 and identifier "L-1": the identifier with path
// separators, characters Windows forbids in names and control characters as
// "_", cut to 120 bytes at a character boundary. The line number in front
// makes every name of a run different (also where case does not count) and
// keeps device names such as "CON" from standing alone.
std::string ReportFileNameFor(long line, std::string_view identifier);
// The same name without ".txt": "12_L-1", the start of the figures' names.
std::string FileStemFor(long line, std::string_view identifier);

// The folder `folder` (UTF-8 on Windows, bytes as given elsewhere), created
// if missing, `what` naming it in messages ("report folder"). Raises
// OutputError when it cannot be created, is not a folder, or is a symbolic
// link to nothing.
std::filesystem::path EnsureFolder(const std::string& folder, const Said& what);

// Removes the file `leaf` of `folder` that an earlier run wrote (`what`:
// "report", "figure"): a file or a link of exactly that name, never a folder
// (a folder of that name is the user's and stays); nothing of that name is
// no fault. Raises OutputError when it cannot be removed.
void RemoveOwnFile(const std::filesystem::path& folder, const std::string& leaf, const std::string& folderName,
                   const Said& what);

class ReportFolder {
public:
    // Creates the folder if it is missing; raises OutputError if it cannot.
    explicit ReportFolder(const std::string& folder);

    // The target that writes the report of line `line` there; the files
    // reach the disk together at Sync.
    ReportTarget For(long line, std::string_view identifier, bool keepText) const;

    // Removes the report of line `line` that an earlier run left, where this
    // run writes none (its calculation stopped, or its row is unusable), so
    // that no file looks like a result of this run. Raises OutputError when
    // it cannot.
    void RemoveStale(long line, std::string_view identifier) const;

    // Brings every report written to disk; raises OutputError on failure.
    void Sync() const;

private:
    std::string name_;
    std::filesystem::path path_;
};

}  // namespace karvelo::cli
