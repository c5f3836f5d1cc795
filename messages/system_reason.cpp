/*
 * Gives the C library's text for an error number. For Chinese outside Windows it asks strerror_l
 * under a zh_CN.UTF-8 locale, which it creates once. That text is used only if it holds a byte
 * above 0x7F, since an all-ASCII result means the system has no Chinese translation. Failing that,
 * a small built-in table covers the common errors, and anything else gets its number.
 */
#include "messages/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <locale.h>
#endif

namespace karvelo {

std::string SystemReason(int systemError, Language language) {
#ifndef _WIN32
    if (language == Language::Chinese) {
        // Static, so newlocale runs only on the first Chinese call. If the locale is not installed
        // it yields a null locale_t, and every call then goes straight to the table.
        static const locale_t chinese = newlocale(LC_ALL_MASK, "zh_CN.UTF-8", locale_t(nullptr));
        if (chinese) {
            const std::string text = strerror_l(systemError, chinese);
            // The reason text is ASCII whenever the catalogue lacks a translation, so any byte
            // above 0x7F shows the text is the Chinese one.
            if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
                return text;
        }
        switch (systemError) {  // where the system has no Chinese text
        case ENOENT: return "没有那个文件或目录";
        case EACCES:
        case EPERM: return "权限不够";
        case EISDIR: return "是一个目录";
        case ENOTDIR: return "不是目录";
        case ENOSPC: return "设备上没有空间";
        case EROFS: return "只读文件系统";
        case EFBIG: return "文件过大";
        // An error with no row in the table gets its number, so 123 gives "系统错误 123".
        default: return "系统错误 " + std::to_string(systemError);
        }
    }
#else
    (void)language;
#endif
    // Reached for English, and on Windows in either language.
    return std::strerror(systemError);
}

}  // namespace karvelo
