/*
 * Writes a finished outcome's report as GBK bytes to the target file. Where asked, it keeps the
 * text the memo shows, decoded from the file read back or from the bytes themselves. A conversion
 * or file error is stored in the outcome instead of raised.
 */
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

void WriteReport(Outcome& outcome, const ReportTarget& target) {
    // A stopped or unfinished outcome writes nothing and keeps its error unchanged.
    if (outcome.Stopped() || !outcome.caption) return;
    try {
        if (!outcome.reportText) {
            // No text was formed; the GBK round trip can only fail for want of a converter.
            CheckGbkConverters();
            return;
        }
        const std::string bytes = Utf8ToGbk(*outcome.reportText);
        if (target.file) ReplaceFileAtomically(*target.file, bytes, target.fileName, target.durable,
                                                target.replaceLinks ? Links::Replace : Links::Follow);
        // With a file and readBack, the memo shows the bytes read from the file after the write
        // rather than the bytes formed for it.
        if (target.keepText)
            outcome.shown = DecodeReportFile(target.file && target.readBack
                                                 ? ReadFileBytes(*target.file, target.fileName)
                                                 : bytes);
    } catch (const CalcError& e) {
        // The caption stays, so the outcome keeps its caption and values beside the error.
        outcome.error = CalcFailure::Of(e);
    } catch (const std::runtime_error& e) {  // no GBK converter on this system
        outcome.error = CalcFailure::Of(CalcError(ErrorKind::Io, target.file ? target.fileName : "GBK", e.what()));
        // Unlike the CalcError case, the caption is dropped, so Finished() turns false and the
        // display overload shows no caption.
        outcome.caption.reset();
    }
}

void WriteReport(Outcome& outcome, ReportDisplay& display, const std::filesystem::path& directory) {
    ReportTarget target;
    // The file is always kReportFileName inside directory, read back for the memo; caption and
    // memo are shown only where the outcome still holds them after the write.
    target.file = ReportFilePath(directory);
    target.readBack = true;
    WriteReport(outcome, target);
    if (outcome.caption) display.SetCaption(*outcome.caption);
    if (outcome.shown) display.SetMemo(*outcome.shown);
}

}  // namespace karvelo
