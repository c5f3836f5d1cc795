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
    std::string_view rest = text;
    for (std::size_t crlf; (crlf = rest.find("\r\n")) != std::string_view::npos; rest.remove_prefix(crlf + 1))
        lines.append(rest.data(), crlf);  // up to the CR; the LF starts the next run
    lines += rest;
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    return lines;
}

std::string ReportAsShown(const std::string& reportText) { return DecodeReportFile(Utf8ToGbk(reportText)); }

}  // namespace karvelo
