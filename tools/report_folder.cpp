/*
 * Turns a --report-dir folder name into a ready folder and into one report target per input line,
 * and removes reports an earlier run left for lines this run writes none for. ReportFolder is
 * built once and creates the folder through EnsureFolder. For gives a target whose path joins the
 * folder with a name made from the line and the identifier, and RemoveStale deletes a file of that
 * same name. Targets are not durable, so Sync brings the written reports to disk together.
 * Filesystem failures become OutputError, with the reason in the message language.
 */
#include "tools/report_folder.h"

#include <system_error>

#include "calc/arith.h"
#include "report/file_io.h"
#include "report/file_names.h"
#include "messages/system_reason.h"
#include "tools/failure_message.h"
#include "tools/message_language.h"
#include "tools/output.h"

namespace karvelo::cli {
namespace {

// The bytes are handed over as a UTF-8 string, which is how std::filesystem reads char8_t input.
std::filesystem::path PathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// The reason behind `ec` in the language of the messages: an error number's
// from the C library, any other as the library words it.
std::string ErrorText(const std::error_code& ec) {
#ifndef _WIN32
    // On POSIX both categories hold C library error numbers, so both go through SystemReason; on
    // Windows the system category holds Windows codes, so only generic ones do.
    const bool errorNumber = ec.category() == std::generic_category() || ec.category() == std::system_category();
#else
    const bool errorNumber = ec.category() == std::generic_category();
#endif
    return errorNumber ? SystemReason(ec.value(), MessageLanguage()) : ec.message();
}

}  // namespace

std::string FileStemFor(long line, std::string_view identifier) {
    constexpr std::size_t kMaxIdentifier = 120;
    std::string safe = FileNameCharacters(identifier);
    // The cut is made only past 120 bytes, so safe[cut] is always a valid index.
    if (safe.size() > kMaxIdentifier) {
        std::size_t cut = kMaxIdentifier;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        safe.resize(cut);
    }
    return std::to_string(line) + (safe.empty() ? "" : "_" + safe);
}

std::string ReportFileNameFor(long line, std::string_view identifier) { return FileStemFor(line, identifier) + ".txt"; }

std::filesystem::path EnsureFolder(const std::string& folder, const Said& what) {
    const std::filesystem::path path = PathOf(folder);
    std::error_code ec;
    // status follows links, and a status that cannot be read counts as missing, so creation below
    // gives the reason.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_directory(status))
            throw OutputError(Text(Say(Message::NotAFolder, {folder, what})));
        return path;
    }
    // A link whose target is gone looks missing through status; symlink_status sees the link
    // itself.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
        throw OutputError(Text(Say(Message::LinkToNothing, {folder, what})));
    // Missing parent folders are created too; ec now holds only this call's result.
    std::filesystem::create_directories(path, ec);
    if (ec) throw OutputError(Text(Say(Message::CannotCreate, {what, folder, ErrorText(ec)})));
    return path;
}

// name_ keeps the folder as the user wrote it, for messages; path_ is the folder that exists once
// construction succeeds.
ReportFolder::ReportFolder(const std::string& folder) : name_(folder), path_(EnsureFolder(folder, Say(Message::ReportFolder))) {}

ReportTarget ReportFolder::For(long line, std::string_view identifier, bool keepText) const {
    const std::string name = ReportFileNameFor(line, identifier);
    ReportTarget target;
    target.keepText = keepText;
    target.file = path_ / PathOf(name);
    // The name shown in messages is the folder as typed, then "/", then the leaf.
    target.fileName = name_ + "/" + name;
    target.durable = false;
    target.replaceLinks = true;  // nothing outside the folder is written
    return target;
}

void RemoveOwnFile(const std::filesystem::path& folder, const std::string& leaf, const std::string& folderName,
                   const Said& what) {
    const std::filesystem::path file = folder / PathOf(leaf);
    std::error_code ec;
    // symlink_status judges a link as itself, so a link to a folder is removed, while a real
    // folder stays; a status that cannot be read removes nothing and raises nothing.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return;
    std::filesystem::remove(file, ec);  // a link itself, never what it points to
    // A file that vanished between the check and the removal counts as removed.
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw OutputError(Text(Say(Message::CannotRemoveEarlier, {what, folderName + "/" + leaf, ErrorText(ec)})));
}

void ReportFolder::RemoveStale(long line, std::string_view identifier) const {
    RemoveOwnFile(path_, ReportFileNameFor(line, identifier), name_, Say(Message::AReport));
}

void ReportFolder::Sync() const {
    try {
        SyncFolder(path_, name_);
    } catch (const CalcError& e) {
        // A failure from SyncFolder is restated as an OutputError whose message names the inputs.
        throw OutputError(Text(Say(Message::CannotSync, {MessageNamingInputs(CalcFailure::Of(e))})));
    }
}

}  // namespace karvelo::cli
