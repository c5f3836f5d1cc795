// The report file: its GBK bytes, its replacement in one step, and what a
// failed write leaves behind.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include "calc/arith.h"
#include "report/file_names.h"
#include "report_support.h"

namespace karvelo::testing {
namespace {

// The report of the window's start values, as UTF-8 lines.
const char* const kDefaultLines[] = {
    "XX工程 J-1",
    "b=500mm;h=550mm;bf'=500mm;hf'=100mm;bf=500mm;hf=0mm;",
    "As=3437mm2;fy=310kPa;as=35.0mm;Es=200000kPa;",
    "C30;fc=15.0kPa;ftk=2.00kPa;Ec=30000kPa;",
    "碳纤维质量200g/m2;tcf=0.111mm;Ecf=210000kPa;ncf=1层;",
    "M=515.0kN.m;Mi=100.0kN.m;Ms=380.0kN.m;V=406.0kN;",
    "Ate=137500mm2;ρte=0.0250;ρ=0.0133;αE=6.6667;η=0.87;",
    "σsi=64.94kPa;ψ=0.29911;ζ=0.12125;Km=0.9445;",
    "εcfu=0.014286;εsi=0.000097mm;εci=0.000207mm;εi=0.000118mm;[εcf]=0.009524mm;εcu=0.0033mm;",
    "ξcfb=0.204;ξb=0.544mm;x=156.0mm;εcf=0.005889;σcf=1236.7;",
    "Acf=84.6mm2;bcf=762.4mm;",
    "τcf=0.50kPa;Ld=275mm;",
    "λ=3.00;hcf=400mm;φ=0.85;εcfv=0.0053;",
    "Vbrc=525.1kN;Vbcf=0.0kN;Wscf=0.000;",
};

// GBK bytes of the few non-ASCII characters the reports here use, written out
// by hand so that the expected file does not come from the converter under test.
std::string HandEncodedGbk(const std::string& utf8) {
    static const std::map<std::string, std::string> kBytes = {
        {"工", "\xB9\xA4"}, {"程", "\xB3\xCC"}, {"碳", "\xCC\xBC"}, {"纤", "\xCF\xCB"}, {"维", "\xCE\xAC"},
        {"质", "\xD6\xCA"}, {"量", "\xC1\xBF"}, {"层", "\xB2\xE3"}, {"ρ", "\xA6\xD1"}, {"α", "\xA6\xC1"},
        {"η", "\xA6\xC7"},  {"σ", "\xA6\xD2"},  {"ψ", "\xA6\xD7"},  {"ζ", "\xA6\xC6"},  {"ε", "\xA6\xC5"},
        {"ξ", "\xA6\xCE"},  {"τ", "\xA6\xD3"},  {"λ", "\xA6\xCB"},  {"φ", "\xA6\xD5"},
    };
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += utf8[i++];
            continue;
        }
        std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        auto it = kBytes.find(utf8.substr(i, n));
        if (it == kBytes.end()) throw std::logic_error("no hand-written GBK bytes for " + utf8.substr(i, n));
        out += it->second;
        i += n;
    }
    return out;
}

class ReportFile : public TempDirTest {
protected:
    // One calculation on the test's record, reported into the test directory.
    Outcome Calculate(const TBaseInput& input) {
        Outcome outcome = RunCalculation(base_, input);
        WriteReport(outcome, display_, dir_);
        return outcome;
    }
    std::filesystem::path File() const { return dir_ / std::filesystem::path(u8"碳纤维加固结果.txt"); }

    TBaseRec base_;
    RecordingDisplay display_;
};

TEST_F(ReportFile, DefaultBeamGivesTheExampleBytesCaptionAndMemo) {
    Calculate(TBaseInput{});

    std::string expected, memo;
    for (const char* line : kDefaultLines) {
        expected += HandEncodedGbk(line) + "\r\n";
        memo += std::string(line) + "\n";
    }
    ASSERT_EQ(expected.size(), 648u);
    std::string bytes = ReadBytes(File());
    EXPECT_EQ(bytes.size(), 648u);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(display_.captions, std::vector<std::string>{"bcf=762mm"});
    EXPECT_EQ(display_.memos, std::vector<std::string>{memo});
    EXPECT_EQ(Entries().size(), 1u) << "no temporary file may stay behind";
}

TEST_F(ReportFile, MemberIdentifierBytes) {
    struct Case {
        std::string identifier;  // UTF-8 as typed
        std::string fileLine;    // the first line in the file, GBK
        std::string memoLine;    // the first line of the memo, UTF-8
    };
    const Case cases[] = {
        {"", "", ""},                                   // the file starts with CR LF
        {"J-1 \xF0\x9F\x98\x80", "J-1 ?", "J-1 ?"},     // an emoji has no GBK form
        {"梁한", "\xC1\xBA?", "梁?"},                   // nor has a Hangul syllable
        {"A\xFF" "B", "A?B", "A?B"},                    // a stray byte that is not UTF-8
    };
    for (const Case& c : cases) {
        TBaseInput input;
        input.BaseNameEdit = c.identifier;
        Calculate(input);
        std::string bytes = ReadBytes(File());
        EXPECT_EQ(bytes.substr(0, c.fileLine.size() + 4), c.fileLine + "\r\nb=") << c.identifier;
        EXPECT_EQ(display_.memos.back().substr(0, c.memoLine.size() + 3), c.memoLine + "\nb=") << c.identifier;
    }
}

TEST_F(ReportFile, ShorterReportLeavesNothingOfALongerOne) {
    TBaseInput input;
    for (int i = 0; i < 100; ++i) input.BaseNameEdit += "工程";
    Calculate(input);
    std::size_t longSize = ReadBytes(File()).size();

    Calculate(TBaseInput{});
    std::string bytes = ReadBytes(File());
    EXPECT_EQ(longSize, 648u + 400u);
    EXPECT_EQ(bytes.size(), 648u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(SplitCrLf(bytes).size(), 14u);
}

TEST_F(ReportFile, ArithmeticErrorLeavesCaptionFileAndMemo) {
    Calculate(TBaseInput{});
    const std::string before = ReadBytes(File());
    RecordingDisplay fresh;

    TBaseInput huge;
    huge.hEdit = "1e19";  // no 64-bit integer text
    Outcome outcome = RunCalculation(base_, huge);
    ASSERT_TRUE(outcome.Stopped());
    EXPECT_EQ(outcome.error->kind, ErrorKind::InvalidOperation);
    EXPECT_EQ(outcome.error->quantity, "h");
    WriteReport(outcome, fresh, dir_);
    EXPECT_TRUE(fresh.captions.empty());
    EXPECT_TRUE(fresh.memos.empty());
    EXPECT_EQ(outcome.error->kind, ErrorKind::InvalidOperation) << "the report step leaves a stop as it is";
    EXPECT_EQ(ReadBytes(File()), before);
}

// The Io error names the file and the operating system's reason; the
// calculation's caption stays beside it.
void ExpectIoError(const Outcome& outcome, const std::string& reason) {
    ASSERT_TRUE(outcome.Stopped()) << "no error recorded";
    EXPECT_EQ(outcome.error->kind, ErrorKind::Io);
    const std::string& message = outcome.error->message;
    EXPECT_NE(message.find("碳纤维加固结果.txt"), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message << "\nexpected reason: " << reason;
    EXPECT_TRUE(outcome.Finished());
    EXPECT_FALSE(outcome.shown);
}

TEST_F(ReportFile, NameTakenByADirectoryFailsWithoutLeavingATemporaryFile) {
    std::filesystem::create_directory(File());
    std::filesystem::path inside = File() / "keep.txt";
    std::ofstream(inside) << "kept";

    ExpectIoError(Calculate(TBaseInput{}), SystemText(EISDIR, kWinAccessDenied));
    EXPECT_EQ(display_.captions, std::vector<std::string>{"bcf=762mm"});  // the caption is set first
    EXPECT_TRUE(display_.memos.empty());
    EXPECT_EQ(ReadBytes(inside), "kept");
    EXPECT_EQ(Entries(), std::vector<std::filesystem::path>{File().filename()});
}

#ifndef _WIN32
// A file-size limit lets the new report be cut off half way; the previous
// report must come through whole.
TEST_F(ReportFile, WriteCutShortKeepsThePreviousReport) {
    TBaseInput first;
    first.BaseNameEdit = "first";
    Calculate(first);
    const std::string before = ReadBytes(File());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectIoError(Calculate(TBaseInput{}), std::strerror(EFBIG));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(display_.memos.size(), 1u);
    EXPECT_EQ(Entries().size(), 1u) << "no temporary file may stay behind";
}
#endif

#ifdef _WIN32
// The report cannot be replaced while another program holds it open without
// sharing it (as a spreadsheet program does while it shows the file), nor
// while it is read-only: an Io error, the previous report whole, no temporary
// file left, and the next calculation replaces it once the hold is lifted.
TEST_F(ReportFile, ReportHeldByWindowsStaysWholeUntilReleased) {
    struct Hold {
        const char* what;
        std::function<std::function<void()>(const std::filesystem::path&)> apply;  // returns the release
    };
    const Hold holds[] = {
        {"open in another program without sharing",
         [](const std::filesystem::path& file) -> std::function<void()> {
             HANDLE h = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
             EXPECT_NE(h, INVALID_HANDLE_VALUE);
             return [h] { CloseHandle(h); };
         }},
        {"read-only",
         [](const std::filesystem::path& file) -> std::function<void()> {
             EXPECT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
             return [file] { SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL); };
         }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        TBaseInput first;
        first.BaseNameEdit = "first";
        Calculate(first);
        const std::string before = ReadBytes(File());
        const std::size_t memos = display_.memos.size();

        const std::function<void()> release = hold.apply(File());
        ExpectIoError(Calculate(TBaseInput{}), SystemText(0, kWinAccessDenied));
        release();

        EXPECT_EQ(ReadBytes(File()), before);
        EXPECT_EQ(display_.memos.size(), memos);
        EXPECT_EQ(Entries().size(), 1u) << "no temporary file may stay behind";
        Calculate(TBaseInput{});
        EXPECT_EQ(ReadBytes(File()).size(), 648u);
    }
}
#endif

// The characters a file name cannot hold on Windows or Linux become "_";
// every other character, Chinese and blanks included, stays.
TEST(FileNames, CharactersNoFileNameHoldsAreReplaced) {
    const struct {
        std::string text, name;
    } cases[] = {
        {"XX工程 J-1", "XX工程 J-1"},
        {"KL-7/2F", "KL-7_2F"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("tab\tnul") + '\0' + "del\x7F", "tab_nul_del_"},
        {"..梁. ", "..梁. "},  // the ends are the caller's: a report's line number goes in front
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameCharacters(c.text), c.name) << c.text;
}

}  // namespace
}  // namespace karvelo::testing
