// The report as the results tab shows it: the GBK bytes decoded, and the lines
// split at CR LF and each ended by "\n".
#include <string>

#include "report/gbk.h"
#include "report/report.h"

namespace karvelo {

std::string DecodeReportFile(std::string_view gbkBytes) {
    std::string text = GbkToUtf8(gbkBytes);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i];
    }
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    return lines;
}

std::string ReportAsShown(const std::string& reportText) { return DecodeReportFile(Utf8ToGbk(reportText)); }

}  // namespace karvelo
