/*
 * Checks the bytes of a report file and aborts through Check at the first broken rule: well-formed
 * GBK, line breaks only as CR LF pairs, exactly 14 such lines, a final CR LF, and a UTF-8 decoding
 * without replacement characters.
 */
#include "fuzz_check.h"

#include "report/gbk.h"

namespace karvelo::fuzz {

void CheckReportFileBytes(std::string_view gbk) {
    Check(IsWellFormedGbk(gbk), "report bytes are well-formed GBK", gbk);
    // GBK trail bytes start at 0x40, so CR and LF bytes are always characters.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        if (gbk[i] == '\r') {
            Check(i + 1 < gbk.size() && gbk[i + 1] == '\n', "every CR of the report is followed by LF", gbk);
            ++lines;
            // Steps past the LF just checked, so that the else branch does not treat it as a lone
            // LF.
            ++i;
        } else {
            Check(gbk[i] != '\n', "every LF of the report follows a CR", gbk);
        }
    }
    Check(lines == 14, "the report has 14 lines", gbk);
    Check(gbk.ends_with("\r\n"), "the last report line ends with CR LF", gbk);
    const std::string decoded = GbkToUtf8(gbk);
    Check(decoded.find("\xEF\xBF\xBD") == std::string::npos, "the report decodes from GBK without a replacement",
          decoded);
}

}  // namespace karvelo::fuzz
