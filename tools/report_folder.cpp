#include "tools/report_folder.h"

#include <system_error>

#include "calc/arith.h"
#include "report/file_io.h"
#include "tools/output.h"

namespace karvelo::cli {
namespace {

std::filesystem::path PathOf(std::string_view utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

}  // namespace

std::string ReportFileNameFor(long line, std::string_view identifier) {
    constexpr std::size_t kMaxIdentifier = 120;
    std::string safe;
    for (char c : identifier) {
        const auto u = static_cast<unsigned char>(c);
        const bool forbidden = u < 0x20 || u == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        safe += forbidden ? '_' : c;
    }
    if (safe.size() > kMaxIdentifier) {
        std::size_t cut = kMaxIdentifier;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        safe.resize(cut);
    }
    return std::to_string(line) + (safe.empty() ? "" : "_" + safe) + ".txt";
}

ReportFolder::ReportFolder(const std::string& folder) : name_(folder), path_(PathOf(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    if (ec) throw OutputError("cannot create the report folder " + folder + ": " + ec.message());
}

ReportRequest ReportFolder::For(long line, std::string_view identifier, bool keepText) const {
    const std::string name = ReportFileNameFor(line, identifier);
    ReportRequest request;
    request.keepText = keepText;
    request.file = path_ / PathOf(name);
    request.fileName = name_ + "/" + name;
    request.durable = false;
    return request;
}

void ReportFolder::Sync() const {
    try {
        SyncFolder(path_, name_);
    } catch (const CalcError& e) {
        throw OutputError(std::string("cannot bring the reports to disk: ") + e.what());
    }
}

}  // namespace karvelo::cli
