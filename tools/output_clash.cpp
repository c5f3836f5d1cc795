/*
 * Finds, before anything runs, an output that would overwrite an input: the book or the report
 * file being the same file as the input or the book information, or an input or output whose name
 * has the shape of a line's report or figure inside the --report-dir or --figures folder. The
 * first clash found comes back as a message naming both; nullopt means none.
 */
#include "tools/output_clash.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "report/report.h"

namespace karvelo::cli {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::string& utf8) {
#ifdef _WIN32
    // On Windows the UTF-8 bytes go in as char8_t, so the path is not read in the ANSI code page.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
#else
    return fs::path(utf8);
#endif
}

struct File {
    Said role;  // "the input", "the book", …
    Said name;
    fs::path path;
};

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    // A path that does not exist yet, or cannot be examined, sets ec and so counts as a different
    // file.
    return !ec && same;
}

// "12" or "12_…": the stem the run gives a line's files in a folder.
bool LineStem(std::string_view stem) {
    std::size_t digits = 0;
    while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[digits]))) ++digits;
    // For example "12_L-1" and "12" qualify, while "L-1" and "12a" do not.
    return digits > 0 && (digits == stem.size() || stem[digits] == '_');
}

bool ReportShaped(std::string_view leaf) { return leaf.ends_with(".txt") && LineStem(leaf.substr(0, leaf.size() - 4)); }

bool FigureShaped(std::string_view leaf) {
    for (std::string_view end : {"-section.svg", "-section.png", "-strain.svg", "-strain.png"})
        if (leaf.ends_with(end) && LineStem(leaf.substr(0, leaf.size() - end.size()))) return true;
    return false;
}

// The folder that holds `file` once links are followed, and its name there.
bool Locate(const fs::path& file, fs::path& folder, std::string& leaf) {
    std::error_code ec;
    // weakly_canonical resolves links only in the part of the path that exists, so a file not yet
    // written still gets its folder; any error makes Locate return false and the file is skipped.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, ec), ec);
    if (ec) return false;
    folder = resolved.parent_path();
    leaf = resolved.filename().string();
    return true;
}

}  // namespace

std::optional<Said> OutputClash(const Options& options) {
    std::vector<File> inputs, outputs;
    if (options.source != "-") inputs.push_back({Say(Message::TheInput), options.source, PathOf(options.source)});
#ifndef _WIN32
    else {
        // Standard input redirected from a regular file is checked through /dev/stdin; a pipe or
        // terminal is not checked.
        struct stat in{};
        if (::fstat(0, &in) == 0 && S_ISREG(in.st_mode))
            inputs.push_back({Say(Message::TheInput), Say(Message::StandardInput), fs::path("/dev/stdin")});
    }
#endif
    if (!options.bookInfoPath.empty())
        inputs.push_back({Say(Message::TheBookInformation), options.bookInfoPath, PathOf(options.bookInfoPath)});
    if (!options.bookPath.empty() && options.bookPath != "-")
        outputs.push_back({Say(Message::TheBook), options.bookPath, PathOf(options.bookPath)});
    const bool book = !options.bookPath.empty() || !options.figuresDir.empty();
    // The single report file is written only in Text mode or in Json mode with --write-report, and
    // never with a book run or --report-dir.
    if (!book && !options.reportDir &&
        (options.mode == OutputMode::Text || (options.mode == OutputMode::Json && options.writeReport))) {
        const fs::path report = ReportFilePath();
        outputs.push_back({Say(Message::TheReportFile), report.string(), report});
    }

    for (const File& out : outputs)
        for (const File& in : inputs)
            if (SameFile(out.path, in.path))
                return Say(Message::SameFile, {out.role, out.name, in.role, in.name});

    struct Folder {
        Said role;
        std::string name;
        bool (*shaped)(std::string_view);
    };
    std::vector<Folder> folders;
    if (options.reportDir) folders.push_back({Say(Message::AReportOfReportDir), *options.reportDir, ReportShaped});
    if (!options.figuresDir.empty()) folders.push_back({Say(Message::AFigureOfFigures), options.figuresDir, FigureShaped});
    std::vector<File> files = inputs;
    files.insert(files.end(), outputs.begin(), outputs.end());
    // A file clashes with a folder only when its leaf has a line's shape, like "12_L-1.txt" in the
    // report folder, since those are the names the run writes there.
    for (const Folder& folder : folders)
        for (const File& file : files) {
            fs::path holder;
            std::string leaf;
            if (Locate(file.path, holder, leaf) && folder.shaped(leaf) && SameFile(holder, PathOf(folder.name)))
                return Say(Message::NameInFolder, {file.role, file.name, folder.role, folder.name});
        }
    return std::nullopt;
}

}  // namespace karvelo::cli
