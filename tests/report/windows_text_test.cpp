// Texts that meet the Windows API: the ANSI code page of the run, the
// system's error messages in UTF-8, the report's Chinese file name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>

#include "calc/input_catalogue.h"
#include "report/file_io.h"
#include "report/run_calculation.h"
#include "report_support.h"

namespace karvelo::testing {
namespace {

// The Wine runs ask for a code page (1252 in the C locale, 936 as a Chinese
// Windows); this shows that the run really is such a Windows.
TEST(WindowsText, AnsiCodePageIsTheOneTheRunAsksFor) {
    const char* expected = std::getenv("KARVELO_EXPECT_ACP");
    if (!expected) GTEST_SKIP() << "KARVELO_EXPECT_ACP is not set; the ANSI code page is " << GetACP();
    EXPECT_EQ(GetACP(), std::strtoul(expected, nullptr, 10));
}

bool IsUtf8(const std::string& text) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                               nullptr, 0) > 0;
}

bool HasChineseCharacter(const std::string& utf8) {
    const std::wstring wide = Utf8ToWide(utf8);
    for (wchar_t c : wide)
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
}

TEST(WindowsText, SystemReasonIsUtf8WithoutItsLineEnd) {
    const bool chinese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE;
    for (DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        const std::string reason = SystemReason(code);
        SCOPED_TRACE(reason);
        ASSERT_FALSE(reason.empty());
        EXPECT_TRUE(IsUtf8(reason));
        EXPECT_NE(reason.back(), '\n');
        EXPECT_NE(reason.back(), '\r');
        EXPECT_NE(reason.back(), ' ');
        // On a Chinese Windows the text is Chinese, not its GBK bytes.
        if (chinese) {
            EXPECT_TRUE(HasChineseCharacter(reason));
        }
    }
    EXPECT_EQ(SystemReason(0xDEADBEEF).rfind("system error ", 0), 0u);
}

class WindowsReportName : public TempDirTest {};

TEST_F(WindowsReportName, FileCarriesTheChineseNameInTheWideApi) {
    TBaseRec base;
    RecordingDisplay display;
    Outcome outcome = RunCalculation(base, TBaseInput{});
    WriteReport(outcome, display, dir_);
    ASSERT_FALSE(outcome.Stopped());

    WIN32_FIND_DATAW found{};
    const std::wstring pattern = dir_.wstring() + L"\\*.txt";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::wstring(found.cFileName), L"碳纤维加固结果.txt");
    EXPECT_FALSE(FindNextFileW(search, &found)) << "a second file";
    FindClose(search);
}

}  // namespace
}  // namespace karvelo::testing
