#include <stdexcept>

#include "calc/arith.h"
#include "report/file_io.h"
#include "report/gbk.h"
#include "report/report.h"
#include "report/run_calculation.h"

namespace karvelo {

std::filesystem::path ReportFilePath(const std::filesystem::path& directory) {
    const auto* name = reinterpret_cast<const char8_t*>(kReportFileName);
    return directory / std::filesystem::path(std::u8string(name));
}

void WriteReport(const Outcome& outcome, ReportDisplay& display, const std::filesystem::path& directory) {
    if (outcome.Stopped() || !outcome.caption || !outcome.reportText) return;
    std::string bytes;
    try {
        bytes = Utf8ToGbk(*outcome.reportText);
    } catch (const std::runtime_error& e) {
        throw CalcError(ErrorKind::Io, kReportFileName, e.what());  // no GBK converter
    }
    display.SetCaption(*outcome.caption);

    const std::filesystem::path file = ReportFilePath(directory);
    ReplaceFileAtomically(file, bytes, kReportFileName);

    std::string shown;
    try {
        shown = DecodeReportFile(ReadFileBytes(file, kReportFileName));
    } catch (const CalcError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw CalcError(ErrorKind::Io, kReportFileName, e.what());
    }
    display.SetMemo(shown);
}

}  // namespace karvelo
