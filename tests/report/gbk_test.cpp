// The GBK conversion of the report, the same bytes on every platform (iconv
// on Linux, the code-page API on Windows).
#include <gtest/gtest.h>

#include <string>

#include "report/gbk.h"

namespace karvelo {
namespace {

// One row serves either direction: a label printed on failure, the UTF-8 text and the GBK bytes
// that go with it.
struct GbkCase {
    const char* what;
    std::string utf8, gbk;
};

// Each character without a GBK form and each byte that starts no valid UTF-8 sequence yields
// exactly one "?", so a four-byte emoji or an overlong form counts once, while a sequence cut
// short counts once per byte.
TEST(Gbk, EncodesEachCharacterOrOneQuestionMark) {
    const GbkCase cases[] = {
        {"ASCII and CR LF", "b=500mm;\r\n", "b=500mm;\r\n"},
        {"Chinese and Greek", "梁ρψ", "\xC1\xBA\xA6\xD1\xA6\xD7"},
        {"euro sign, the one byte 0x80", "€", "\x80"},
        {"middle dot, dashes, fullwidth tilde", "·—―～", "\xA1\xA4\xA1\xAA\xA8\x44\xA1\xAB"},
        {"degree, times, per mille, Celsius", "°×‰℃", "\xA1\xE3\xA1\xC1\xA1\xEB\xA1\xE6"},
        {"no GBK form: Hangul, micro sign, yen sign", "한µ¥", "???"},
        {"beyond the Basic Multilingual Plane: one ? each", "a\xF0\x9F\x98\x80" "b\xF0\xA0\x80\x80", "a?b?"},
        {"private use: no GBK form, though code page 936 maps it", "\xEE\x9F\x88\xEE\x80\x80", "??"},
        {"stray bytes, each on its own", "a\xFF\x80z", "a??z"},
        {"a character cut short: each byte", "\xE6\xA2", "??"},
        {"overlong, surrogate, beyond U+10FFFF: one ? each",
         "\xC0\x80" "\xE0\x80\x80" "\xED\xA0\x80" "\xF4\x90\x80\x80", "????"},
        {"U+FFFD has no GBK form", "\xEF\xBF\xBD", "?"},
    };
    for (const GbkCase& c : cases) EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.what;
}

// On decoding, a lead byte swallows the byte after it even when the pair is not GBK, so the two
// give one U+FFFD; a lone 0xFF and a lead byte with nothing after it give one each.
TEST(Gbk, DecodesEachCharacterOrOneReplacementCharacter) {
    const std::string bad = "\xEF\xBF\xBD";  // U+FFFD
    const GbkCase cases[] = {
        {"ASCII and CR LF", "b=500mm;\r\n", "b=500mm;\r\n"},
        {"Chinese, Greek, the euro sign", "梁ρ€", "\xC1\xBA\xA6\xD1\x80"},
        {"a lead byte with a trail byte that is not GBK: one for both", "a" + bad + "b", "a\x81\x20" "b"},
        {"user-defined cells", bad + bad + bad, "\xA8\xBF\xAA\xA1\xFE\x50"},
        {"0xFF, and a lead byte at the end", bad + bad, "\xFF\xC1"},
    };
    for (const GbkCase& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.what;
}

}  // namespace
}  // namespace karvelo
