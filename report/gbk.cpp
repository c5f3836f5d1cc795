#include "report/gbk.h"

#include <optional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <iconv.h>
#endif

namespace karvelo {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

#ifdef _WIN32

constexpr unsigned kGbkCodePage = 936;

std::wstring ToWide(std::string_view text, unsigned codePage) {
    if (text.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) throw std::runtime_error("code page conversion failed");
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string FromWide(const std::wstring& wide, unsigned codePage) {
    if (wide.empty()) return {};
    const bool toGbk = codePage == kGbkCodePage;
    // A character without a GBK form becomes the default character "?".
    const DWORD flags = toGbk ? WC_NO_BEST_FIT_CHARS : 0;
    const char* defaultChar = toGbk ? "?" : nullptr;
    int n = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                defaultChar, nullptr);
    if (n <= 0) throw std::runtime_error("code page conversion failed");
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), out.data(), n, defaultChar,
                        nullptr);
    return out;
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
            out += replacement;
            std::size_t n = skip(std::string_view(src, left));
            src += n;
            left -= n;
        }
        return out;
    }

    // Converts `in`, or gives nullopt at the first sequence that cannot be
    // converted.
    std::optional<std::string> RunStrict(std::string_view in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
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
            if (err == EILSEQ || err == EINVAL) return std::nullopt;
            throw std::runtime_error(std::strerror(err));
        }
        return out;
    }

private:
    iconv_t cd_;
};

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
    return FromWide(ToWide(utf8, CP_UTF8), kGbkCodePage);
#else
    return ToGbk().Run(utf8, "?", Utf8CharLength);
#endif
}

std::string GbkToUtf8(std::string_view gbk) {
#ifdef _WIN32
    return FromWide(ToWide(gbk, kGbkCodePage), CP_UTF8);
#else
    return FromGbk().Run(gbk, kReplacementUtf8, GbkCharLength);
#endif
}

std::optional<std::string> Gb18030ToUtf8(std::string_view gb18030) {
#ifdef _WIN32
    constexpr unsigned kGb18030CodePage = 54936;
    if (gb18030.empty()) return std::string();
    const int n = MultiByteToWideChar(kGb18030CodePage, MB_ERR_INVALID_CHARS, gb18030.data(),
                                      static_cast<int>(gb18030.size()), nullptr, 0);
    if (n <= 0) {
        if (GetLastError() == ERROR_NO_UNICODE_TRANSLATION) return std::nullopt;
        throw std::runtime_error("code page conversion failed");
    }
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(kGb18030CodePage, MB_ERR_INVALID_CHARS, gb18030.data(), static_cast<int>(gb18030.size()),
                        wide.data(), n);
    return FromWide(wide, CP_UTF8);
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
