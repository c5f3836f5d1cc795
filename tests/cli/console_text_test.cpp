// Text for a Windows console goes out in whole characters, whatever the cuts
// between writes, without the CSV's byte-order mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/console_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace karvelo::cli {
namespace {

class RecordingConsole : public ConsoleWriter {
public:
    std::vector<std::string> chunks;

protected:
    bool WriteWhole(std::string_view utf8) override {
        chunks.emplace_back(utf8);
        return true;
    }
};

bool StartsACharacter(const std::string& chunk) {
    return chunk.empty() || (static_cast<unsigned char>(chunk[0]) & 0xC0) != 0x80;
}

TEST(ConsoleText, CompleteUtf8PrefixEndsBeforeACutCharacter) {
    const std::string liang = "梁", sigma = "σ", face = "\xF0\x9F\x98\x80";
    const struct {
        std::string text;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {liang, 3},
        {liang.substr(0, 1), 0},
        {"a" + liang.substr(0, 2), 1},
        {sigma, 2},
        {"ab" + sigma.substr(0, 1), 2},
        {face, 4},
        {face.substr(0, 3), 0},
        {"\x80\x80", 2},  // stray continuation bytes wait for nothing
        {"a\xFF", 2},     // a byte that starts no character
        {"\xC2\x80\x80", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(CompleteUtf8Prefix(c.text), c.whole) << c.text;
}

TEST(ConsoleText, WholeCharactersWhateverTheCutsAndNoMark) {
    const std::string text = "梁表 L-1 σsi\n";
    const std::string output = "\xEF\xBB\xBF" + text;
    for (std::size_t i = 0; i <= output.size(); ++i) {
        for (std::size_t j = i; j <= output.size(); ++j) {
            RecordingConsole console;
            ASSERT_TRUE(console.Write(output.substr(0, i)));
            ASSERT_TRUE(console.Write(output.substr(i, j - i)));
            ASSERT_TRUE(console.Write(output.substr(j)));
            std::string shown;
            for (const std::string& chunk : console.chunks) {
                EXPECT_TRUE(StartsACharacter(chunk)) << i << ' ' << j;
                EXPECT_EQ(CompleteUtf8Prefix(chunk), chunk.size()) << i << ' ' << j;
                shown += chunk;
            }
            EXPECT_EQ(shown, text) << "cut at " << i << " and " << j;
        }
    }
}

TEST(ConsoleText, OnlyTheMarkThatStartsTheOutputIsLeftOut) {
    RecordingConsole plain;
    ASSERT_TRUE(plain.Write("\xEF"));  // could be a mark ...
    ASSERT_TRUE(plain.Write("x"));     // ... but is not: both bytes are shown
    RecordingConsole later;
    ASSERT_TRUE(later.Write("a"));
    ASSERT_TRUE(later.Write("\xEF\xBB\xBF"));
    std::string shownPlain, shownLater;
    for (const auto& chunk : plain.chunks) shownPlain += chunk;
    for (const auto& chunk : later.chunks) shownLater += chunk;
    EXPECT_EQ(shownPlain, "\xEFx");
    EXPECT_EQ(shownLater, "a\xEF\xBB\xBF");
}

TEST(ConsoleText, NoConsoleWriterForAFileOrPipe) {
    // The test's standard input, output and error are pipes or files under
    // CTest (and under Wine): their bytes stay as they are.
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ConsoleWriter::For(fileno(file)), nullptr);
    std::fclose(file);
}

#ifdef _WIN32
// On a real console the characters arrive as they are, whatever its code page:
// the test makes a console of its own and reads back what it shows.
TEST(ConsoleText, AConsoleShowsChineseInAnyCodePage) {
    if (GetConsoleWindow() == nullptr && !AllocConsole()) GTEST_SKIP() << "no console can be made here";
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    SetConsoleOutputCP(1252);  // a Western code page, where UTF-8 bytes would show as gibberish
    CONSOLE_SCREEN_BUFFER_INFO before{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &before));
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(screen), _O_WRONLY);
    ASSERT_GE(fd, 0);
    auto console = ConsoleWriter::For(fd);
    ASSERT_NE(console, nullptr);
    ASSERT_TRUE(console->Write("\xEF\xBB\xBF梁表 "));
    ASSERT_TRUE(console->Write(std::string("σ").substr(0, 1)));
    ASSERT_TRUE(console->Write(std::string("σ").substr(1) + "si"));
    wchar_t shown[8] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, shown, 6, before.dwCursorPosition, &read));
    EXPECT_EQ(std::wstring(shown, read), L"梁表 σsi");
    _close(fd);
}
#endif

}  // namespace
}  // namespace karvelo::cli
