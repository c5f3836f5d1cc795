#include <stdexcept>

#include "calc/arith.h"
#include "report/file_io.h"
#include "report/gbk.h"
#include "report/report.h"

namespace karvelo {

std::filesystem::path ReportFilePath(const std::filesystem::path& directory) {
    const auto* name = reinterpret_cast<const char8_t*>(kReportFileName);
    return directory / std::filesystem::path(std::u8string(name));
}

void WriteReport(const TBaseRec& Base, const std::string& ResultText, double Ate, double x,
                 ReportDisplay& display, const std::filesystem::path& directory) {
    // Everything that can fail on the values comes first, so that an
    // arithmetic error leaves caption, file and memo as they were.
    std::string bytes;
    try {
        bytes = Utf8ToGbk(FormatReport(Base, Ate, x));
    } catch (const CalcError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw CalcError(ErrorKind::Io, kReportFileName, e.what());  // no GBK converter
    }
    display.SetCaption(ResultText);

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
