// The result report: the caption under the fibre inputs, the 14-line GBK
// report file "碳纤维加固结果.txt" in the current directory, and the report
// text shown in the results tab.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "calc/base_rec.h"

namespace karvelo {

// Whoever shows the result: the main window, the command-line tool, a test.
class ReportDisplay {
public:
    virtual ~ReportDisplay() = default;
    virtual void SetCaption(const std::string& resultText) = 0;  // UTF-8
    virtual void SetMemo(const std::string& reportText) = 0;     // UTF-8, lines ended by "\n"
};

inline constexpr const char* kReportFileName = "碳纤维加固结果.txt";  // UTF-8

// The 14 report lines as UTF-8 text, each ended by CR LF. Raises the
// invalid-operation error (CalcError) for an integer value outside the signed
// 64-bit range and the overflow error for a scaled modulus beyond a double.
std::string FormatReport(const TBaseRec& Base, double Ate, double x);

// Raises what FormatReport would raise, without forming the text: for a caller
// that needs the report's verdict on the values but not the report.
void CheckReportValues(const TBaseRec& Base, double Ate, double x);

struct Outcome;

// Where the report step puts a calculation's report.
struct ReportTarget {
    // The GBK report file, replaced atomically; none for no file.
    std::optional<std::filesystem::path> file;
    std::string fileName = kReportFileName;  // the file as messages name it
    bool durable = true;    // on disk before the step ends (otherwise the caller syncs the folder later)
    bool keepText = true;   // the text the memo shows, into Outcome::shown
    bool readBack = false;  // that text read back from the file, as the window's memo loads it
    bool replaceLinks = false;  // a link of the file's name is replaced, its target never written (a folder's reports)
};

// The report step of a calculation that completed: the report text passed
// through GBK, the file replaced as `target` asks, and the text as the memo
// shows it kept. Nothing raises: an input/output error (naming the file and
// the reason; the previous file stays intact) goes into `outcome.error`
// beside the caption, and a system without a GBK converter leaves no caption
// either, since nothing of the report can be shown. An outcome that stopped
// is left as it is.
void WriteReport(Outcome& outcome, const ReportTarget& target);

// The window's report: the step above with the report file in `directory`,
// read back, then the caption and the memo shown as far as they came.
void WriteReport(Outcome& outcome, ReportDisplay& display, const std::filesystem::path& directory = ".");

// The report file in `directory`.
std::filesystem::path ReportFilePath(const std::filesystem::path& directory = ".");

// The text that the memo shows for the bytes of a report file: decoded from
// GBK, lines split at CR LF and each ended by "\n".
std::string DecodeReportFile(std::string_view gbkBytes);

// The text that the memo would show for `reportText` (FormatReport's result)
// once written: identical to the file read back, characters outside GBK
// included ("?"). Raises std::runtime_error when there is no GBK converter.
std::string ReportAsShown(const std::string& reportText);

}  // namespace karvelo
