#include "report/gbk.h"

#include <optional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include "report/file_io.h"
#else
#include <cerrno>
#include <cstring>
#include <iconv.h>
#endif

namespace karvelo {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

// Length of the UTF-8 character that starts `s`, or 1 when `s` does not start
// with a valid one (a stray byte is then replaced on its own).
std::size_t Utf8CharLength(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 1;
    return n;
}

// A GBK character is one byte below 0x80 or a lead byte and a trail byte; an
// undecodable pair is replaced as a whole when its lead byte is a lead byte.
std::size_t GbkCharLength(std::string_view s) {
    auto lead = static_cast<unsigned char>(s[0]);
    return lead >= 0x81 && lead <= 0xFE && s.size() >= 2 ? 2 : 1;
}

#ifdef _WIN32

constexpr unsigned kGbkCodePage = 936;

// Code page 936 maps the Private Use Area to GBK's user-defined cells; iconv's
// GBK does not. The report is the same on every platform: such a character
// becomes "?" and such a cell U+FFFD here too.
constexpr bool IsPrivateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

// The code point of the UTF-8 character of `n` bytes (Utf8CharLength) that
// starts `s`, or nothing for a byte that starts no character, an overlong
// form, a surrogate or a value beyond U+10FFFF, which iconv refuses too.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t n) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (n == 1) return byte(0) < 0x80 ? std::optional<char32_t>(byte(0)) : std::nullopt;
    char32_t cp = byte(0) & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    return cp;
}

// UTF-16 of a UTF-8 text, on its way to GBK. What Linux replaces by one "?"
// (a sequence that is not UTF-8, a character beyond the Basic Multilingual
// Plane, which GBK cannot hold) is one "?" here too: the code-page API would
// give an emoji's two surrogates a "?" each.
std::wstring Utf8ToUtf16ForGbk(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t n = Utf8CharLength(utf8);
        const std::optional<char32_t> cp = DecodeUtf8(utf8, n);
        wide += cp && *cp <= 0xFFFF && !IsPrivateUse(*cp) ? static_cast<wchar_t>(*cp) : L'?';
        utf8.remove_prefix(n);
    }
    return wide;
}

// GBK bytes of UTF-16 text; a character without a GBK form becomes "?".
std::string Utf16ToGbk(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    int n = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, "?", nullptr);
    if (n <= 0) throw std::runtime_error("no converter from UTF-16 to code page 936");
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(), n, "?", nullptr);
    return out;
}

// UTF-16 of GBK bytes, or nothing when they are not all GBK (a user-defined
// cell included).
std::optional<std::wstring> GbkToUtf16(std::string_view gbk) {
    const int size = static_cast<int>(gbk.size());
    int n = MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, gbk.data(), size, nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, gbk.data(), size, wide.data(), n);
    for (wchar_t c : wide)
        if (IsPrivateUse(c)) return std::nullopt;
    return wide;
}

// GBK bytes as UTF-16; each character that is not GBK (GbkCharLength bytes,
// as on Linux) becomes U+FFFD.
std::wstring GbkToUtf16Replacing(std::string_view gbk) {
    if (gbk.empty()) return {};
    if (auto whole = GbkToUtf16(gbk)) return *whole;
    std::wstring wide;
    while (!gbk.empty()) {
        const std::size_t n = GbkCharLength(gbk);
        const std::optional<std::wstring> one = GbkToUtf16(gbk.substr(0, n));
        wide += one ? *one : L"\xFFFD";
        gbk.remove_prefix(n);
    }
    return wide;
}

#else

// One iconv conversion descriptor, closed on every path.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to + ": " +
                                     std::strerror(errno));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at a sequence that cannot be converted, appends
    // `replacement` and skips `skip(rest)` bytes of the input.
    template <typename Skip>
    std::string Run(std::string_view in, std::string_view replacement, Skip skip) {
        return *Convert(in, [&](std::string& out, std::string_view rest) {
            out += replacement;
            return skip(rest);
        });
    }

    // Converts `in`, or gives nullopt at the first sequence that cannot be
    // converted.
    std::optional<std::string> RunStrict(std::string_view in) {
        return Convert(in, [](std::string&, std::string_view) { return kStop; });
    }

private:
    static constexpr std::size_t kStop = static_cast<std::size_t>(-1);

    // The one conversion loop: at a sequence that cannot be converted,
    // `unconvertible(out, rest)` appends what stands for it and gives the
    // bytes to skip, or kStop to give up (nullopt).
    template <typename Unconvertible>
    std::optional<std::string> Convert(std::string_view in, Unconvertible unconvertible) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // initial state, whatever the last run left
        std::string out;
        out.reserve(in.size() + in.size() / 2);
        char buf[1024];
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            char* dst = buf;
            std::size_t room = sizeof buf;
            std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            int err = errno;
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r != static_cast<std::size_t>(-1)) break;
            if (err == E2BIG) continue;
            if (err != EILSEQ && err != EINVAL) throw std::runtime_error(std::strerror(err));
            const std::size_t n = unconvertible(out, std::string_view(src, left));
            if (n == kStop) return std::nullopt;
            src += n;
            left -= n;
        }
        return out;
    }

    iconv_t cd_;
};

// The descriptors of this thread, opened on first use and kept until the
// thread ends: opening one loads the converter, which costs more than
// converting a whole report. A failed opening is tried again next time.
Converter& ToGbk() {
    thread_local std::optional<Converter> c;
    if (!c) c.emplace("GBK", "UTF-8");
    return *c;
}

Converter& FromGbk() {
    thread_local std::optional<Converter> c;
    if (!c) c.emplace("UTF-8", "GBK");
    return *c;
}

Converter& FromGb18030() {
    thread_local std::optional<Converter> c;
    if (!c) c.emplace("UTF-8", "GB18030");
    return *c;
}

#endif

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
#ifdef _WIN32
    return Utf16ToGbk(Utf8ToUtf16ForGbk(utf8));
#else
    return ToGbk().Run(utf8, "?", Utf8CharLength);
#endif
}

std::string GbkToUtf8(std::string_view gbk) {
#ifdef _WIN32
    return WideToUtf8(GbkToUtf16Replacing(gbk));
#else
    return FromGbk().Run(gbk, kReplacementUtf8, GbkCharLength);
#endif
}

std::optional<std::string> Gb18030ToUtf8(std::string_view gb18030) {
#ifdef _WIN32
    // GB18030 is code page 54936. Where the system lacks it (Wine), code page
    // 936 reads GBK, GB18030's two-byte part, which is all that Excel writes.
    static const unsigned codePage = IsValidCodePage(54936) ? 54936 : kGbkCodePage;
    if (gb18030.empty()) return std::string();
    const int size = static_cast<int>(gb18030.size());
    const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, gb18030.data(), size, nullptr, 0);
    if (n <= 0) {
        if (GetLastError() == ERROR_NO_UNICODE_TRANSLATION) return std::nullopt;
        throw std::runtime_error("no converter from code page " + std::to_string(codePage) + " to UTF-16");
    }
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, gb18030.data(), size, wide.data(), n);
    return WideToUtf8(wide);
#else
    return FromGb18030().RunStrict(gb18030);
#endif
}

void CheckGbkConverters() {
#ifndef _WIN32
    ToGbk();
    FromGbk();
#endif
}

}  // namespace karvelo
