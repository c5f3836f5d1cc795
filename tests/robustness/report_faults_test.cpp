// Faults in writing the report file, met by whole calculations on one record.
//
// Whatever stops a calculation (the report name held by a directory, a
// directory that is missing or is a file, a file-size limit reached half way
// through the write, an arithmetic error), it must raise one error that names
// the report file and the reason, change nothing on disk (the previous report
// stays whole, no temporary file stays behind), leave the memo alone, and the
// next calculation on the same record must give exactly what it gives after
// the same calculations without the fault.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "calc/arith.h"
#include "calc/input_catalogue.h"
#include "calc/base_rec.h"
#include "calc/calculation.h"
#include "materials/selection_lists.h"
#include "report/file_io.h"
#include "report/run_calculation.h"
#include "report/report.h"
#include "tests/report/report_support.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using testing::SystemText;

const fs::path kFileName = ReportFilePath({});  // the name alone, from UTF-8 on every platform

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file (with its bytes) and directory under `root`, by relative path.
std::map<std::string, std::optional<std::string>> Snapshot(const fs::path& root) {
    std::map<std::string, std::optional<std::string>> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = testing::Utf8Name(fs::relative(e.path(), root));
        out[rel] = e.is_regular_file() ? std::optional(ReadBytes(e.path())) : std::nullopt;
    }
    return out;
}

struct RecordingDisplay : ReportDisplay {
    void SetCaption(const std::string& text) override { captions.push_back(text); }
    void SetMemo(const std::string& text) override { memos.push_back(text); }
    std::vector<std::string> captions, memos;
};

// What one calculation ended with.
struct Outcome {
    bool stopped = false;
    ErrorKind kind = ErrorKind::None;
    std::string message;
};

// A calculation as the Calculate button runs it, on one record, reported into
// one directory.
struct Calculator {
    TBaseRec base;
    RecordingDisplay display;

    Outcome Run(const TBaseInput& input, const fs::path& dir) {
        karvelo::Outcome outcome = RunCalculation(base, input);
        WriteReport(outcome, display, dir);
        if (!outcome.Stopped()) return {};
        return {true, outcome.error->kind, outcome.error->message};
    }
};

// The three calculations of every scenario: a first one that writes the
// report the fault must not harm, the one the fault stops, and the next one.
// The next one selects no wrap form, so it prints the φ that the record
// keeps from before: it sees whether the stopped calculation left the record
// as the same calculation without the fault would have.
TBaseInput FirstInput() {
    TBaseInput in;
    in.BaseNameEdit = "first";
    in.RadioGroup1 = 0;  // φ 1.00
    return in;
}
TBaseInput SecondInput() {
    TBaseInput in;
    in.BaseNameEdit = "second";
    in.MEdit = "600";
    in.RadioGroup1 = 2;  // φ 0.70
    return in;
}
TBaseInput NextInput() {
    TBaseInput in;
    in.BaseNameEdit = "next";
    in.RadioGroup1 = -1;
    return in;
}

// The concrete entry "other" with no modulus typed: Ec is 0, and the section
// parameters divide by it.
TBaseInput ArithmeticFaultInput() {
    TBaseInput in = SecondInput();
    in.CStr = kConcreteList.OtherPosition();
    in.EcStr = "";
    return in;
}

class ReportFaults : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("karvelo-faults-" + std::to_string(rd()) + std::to_string(rd()));
        work_ = root_ / "work";
        fs::create_directories(work_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // What the same three calculations give on a fresh record when nothing
    // goes wrong: the first report, the caption of the second, the next report.
    struct Reference {
        std::string firstReport, secondCaption, nextReport;
    };
    Reference Expected(const TBaseInput& second) {
        const fs::path dir = root_ / "reference";
        fs::create_directory(dir);
        Calculator calc;
        calc.Run(FirstInput(), dir);
        Reference r{ReadBytes(dir / kFileName), {}, {}};
        calc.Run(second, dir);
        r.secondCaption = calc.display.captions.back();
        EXPECT_FALSE(calc.Run(NextInput(), dir).stopped);
        r.nextReport = ReadBytes(dir / kFileName);
        fs::remove_all(dir);
        return r;
    }

    void ExpectIoError(const Outcome& o, const std::string& reason) {
        ASSERT_TRUE(o.stopped) << "the write did not fail";
        EXPECT_EQ(o.kind, ErrorKind::Io) << o.message;
        EXPECT_NE(o.message.find(kReportFileName), std::string::npos) << "the file is not named: " << o.message;
        EXPECT_NE(o.message.find(reason), std::string::npos)
            << "the reason is not given: " << o.message << "\nexpected reason: " << reason;
    }

    fs::path root_, work_;
};

struct DirectoryFault {
    const char* what;
    int errnoValue;                 // the reason on POSIX systems
    unsigned long windowsCode;      // and on Windows
    // Makes the report step fail; returns the directory to report into.
    std::function<fs::path(const fs::path& work)> apply;
    // Removes the fault again.
    std::function<void(const fs::path& target)> lift;
};

TEST_F(ReportFaults, FileSystemFaultsChangeNothingAndTheNextCalculationWorks) {
    const DirectoryFault faults[] = {
        {"report name held by a directory", EISDIR, testing::kWinAccessDenied,
         [](const fs::path& work) {
             // Next to the first report, which cannot share the name.
             fs::create_directories(work / "held" / kFileName);
             std::ofstream(work / "held" / kFileName / "keep.txt") << "kept";
             return work / "held";
         },
         [](const fs::path& target) { fs::remove_all(target / kFileName); }},
        {"directory that does not exist", ENOENT, testing::kWinPathNotFound, [](const fs::path& work) { return work / "missing"; },
         [](const fs::path& target) { fs::create_directory(target); }},
        {"directory that is a regular file", ENOTDIR, testing::kWinPathNotFound,
         [](const fs::path& work) {
             std::ofstream(work / "plain") << "a file, not a directory";
             return work / "plain";
         },
         [](const fs::path& target) {
             fs::remove(target);
             fs::create_directory(target);
         }},
    };
    const Reference expected = Expected(SecondInput());

    for (const DirectoryFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        fs::remove_all(work_);
        fs::create_directory(work_);
        Calculator calc;
        ASSERT_FALSE(calc.Run(FirstInput(), work_).stopped);
        const fs::path target = fault.apply(work_);
        const auto before = Snapshot(root_);
        const std::size_t memos = calc.display.memos.size();

        ExpectIoError(calc.Run(SecondInput(), target), SystemText(fault.errnoValue, fault.windowsCode));
        EXPECT_EQ(Snapshot(root_), before) << "the failed write changed the files";
        EXPECT_EQ(calc.display.memos.size(), memos) << "the memo changed";
        EXPECT_EQ(calc.display.captions.back(), expected.secondCaption) << "the caption shows the new result";

        fault.lift(target);
        const Outcome next = calc.Run(NextInput(), target);
        ASSERT_FALSE(next.stopped) << next.message;
        const std::string bytes = ReadBytes(target / kFileName);
        EXPECT_EQ(bytes, expected.nextReport);
        EXPECT_EQ(calc.display.memos.back(), DecodeReportFile(bytes));
    }
}

TEST_F(ReportFaults, ArithmeticErrorChangesNothingAndTheNextCalculationWorks) {
    Calculator calc;
    ASSERT_FALSE(calc.Run(FirstInput(), work_).stopped);
    const auto before = Snapshot(root_);
    const auto display = calc.display;

    const Outcome failed = calc.Run(ArithmeticFaultInput(), work_);
    ASSERT_TRUE(failed.stopped);
    EXPECT_EQ(failed.kind, ErrorKind::DivisionByZero) << failed.message;
    EXPECT_EQ(Snapshot(root_), before);
    EXPECT_EQ(calc.display.captions, display.captions);
    EXPECT_EQ(calc.display.memos, display.memos);

    const Reference expected = Expected(ArithmeticFaultInput());
    ASSERT_FALSE(calc.Run(NextInput(), work_).stopped);
    EXPECT_EQ(ReadBytes(work_ / kFileName), expected.nextReport);
}

#ifndef _WIN32
// The write runs in a child process under a file-size limit that cuts the
// report off after 100 bytes (SIGXFSZ ignored as the programs ignore it, so
// the write fails with EFBIG instead of killing the process). The child stops after the failed write
// until this process has looked at the files, then lifts the limit and runs
// the next calculation on its record.
class ChildChannel {
public:
    ChildChannel() {
        if (pipe(toParent_) != 0 || pipe(toChild_) != 0) throw std::runtime_error("pipe");
    }
    ~ChildChannel() {
        for (int fd : {toParent_[0], toParent_[1], toChild_[0], toChild_[1]})
            if (fd >= 0) close(fd);
    }
    void SendOutcome(const Outcome& o) {
        const std::string text = std::string(o.stopped ? "1" : "0") + char('0' + static_cast<int>(o.kind)) + o.message;
        const std::uint32_t size = static_cast<std::uint32_t>(text.size());
        WriteAll(toParent_[1], &size, sizeof size);
        WriteAll(toParent_[1], text.data(), size);
    }
    std::optional<Outcome> ReceiveOutcome() {
        std::uint32_t size = 0;
        if (!ReadAll(toParent_[0], &size, sizeof size)) return std::nullopt;
        std::string text(size, '\0');
        if (size < 2 || !ReadAll(toParent_[0], text.data(), size)) return std::nullopt;
        return Outcome{text[0] == '1', static_cast<ErrorKind>(text[1] - '0'), text.substr(2)};
    }
    void Go() { WriteAll(toChild_[1], "g", 1); }
    bool WaitForGo() {
        char c = 0;
        return ReadAll(toChild_[0], &c, 1);
    }

private:
    static void WriteAll(int fd, const void* data, std::size_t n) {
        const char* p = static_cast<const char*>(data);
        while (n > 0) {
            ssize_t w = write(fd, p, n);
            if (w <= 0) return;
            p += w, n -= static_cast<std::size_t>(w);
        }
    }
    static bool ReadAll(int fd, void* data, std::size_t n) {
        char* p = static_cast<char*>(data);
        while (n > 0) {
            ssize_t r = read(fd, p, n);
            if (r <= 0) return false;
            p += r, n -= static_cast<std::size_t>(r);
        }
        return true;
    }
    int toParent_[2] = {-1, -1}, toChild_[2] = {-1, -1};
};

TEST_F(ReportFaults, FileSizeLimitHalfWayKeepsThePreviousReportAndTheNextCalculationWorks) {
    const Reference expected = Expected(SecondInput());
    ChildChannel channel;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Calculator calc;
        calc.Run(FirstInput(), work_);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 100;  // the report has more than 600 bytes
        IgnoreFileSizeSignal();  // as both programs do at start-up
        setrlimit(RLIMIT_FSIZE, &small);
        channel.SendOutcome(calc.Run(SecondInput(), work_));
        if (!channel.WaitForGo()) _exit(1);
        setrlimit(RLIMIT_FSIZE, &saved);
        channel.SendOutcome(calc.Run(NextInput(), work_));
        _exit(0);  // no test framework or leak check at exit in the child
    }

    const std::optional<Outcome> failed = channel.ReceiveOutcome();
    ASSERT_TRUE(failed.has_value()) << "the child ended early";
    ExpectIoError(*failed, std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(work_ / kFileName), expected.firstReport) << "the previous report was harmed";
    EXPECT_EQ(Snapshot(root_).size(), 2u) << "a temporary file stayed behind";  // work/ and the report

    channel.Go();
    const std::optional<Outcome> next = channel.ReceiveOutcome();
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(next.has_value()) << "the child ended early";
    EXPECT_FALSE(next->stopped) << next->message;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(work_ / kFileName), expected.nextReport);
}
#endif

// A member identifier with line breaks (possible from karvelo-calc's input)
// still gives a report of exactly 14 lines; each CR and LF becomes "?".
TEST_F(ReportFaults, IdentifierWithLineBreaksKeepsFourteenLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"J-1\nJ-2", "J-1?J-2"}, {"J-1\r\nJ-2", "J-1??J-2"}, {"\r", "?"}, {"梁\n", "梁?"}};
    for (const auto& [identifier, firstLine] : cases) {
        Calculator calc;
        TBaseInput in;
        in.BaseNameEdit = identifier;
        ASSERT_FALSE(calc.Run(in, work_).stopped);
        const std::string memo = calc.display.memos.back();
        EXPECT_EQ(memo.substr(0, firstLine.size() + 1), firstLine + "\n");
        const std::string bytes = ReadBytes(work_ / kFileName);
        std::size_t crlf = 0, cr = 0, lf = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            cr += bytes[i] == '\r';
            lf += bytes[i] == '\n';
            crlf += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        }
        EXPECT_EQ(crlf, 14u);
        EXPECT_EQ(cr, 14u);
        EXPECT_EQ(lf, 14u);
    }
}

}  // namespace
}  // namespace karvelo
