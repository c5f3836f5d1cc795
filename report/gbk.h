// Conversion between UTF-8 and GBK (code page 936), the encoding of the
// report file. The platform's converter does the work: iconv on Linux, the
// code-page API on Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvelo {

// GBK bytes of a UTF-8 text. A character that GBK cannot hold, or a byte that
// is not valid UTF-8, becomes "?". Throws std::runtime_error when the
// platform has no GBK converter.
std::string Utf8ToGbk(std::string_view utf8);

// UTF-8 text of GBK bytes. A byte sequence that is not GBK becomes U+FFFD.
// Throws std::runtime_error when the platform has no GBK converter.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 text of GB18030 bytes (GBK's superset, what Excel on Chinese Windows
// saves), or nullopt when the bytes are not GB18030. Throws
// std::runtime_error when the platform has no GB18030 converter.
std::optional<std::string> Gb18030ToUtf8(std::string_view gb18030);

// Throws the std::runtime_error that Utf8ToGbk, then GbkToUtf8, would throw
// when the platform has no GBK converter; otherwise does nothing.
void CheckGbkConverters();

}  // namespace karvelo
