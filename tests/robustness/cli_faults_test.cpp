// karvelo-calc as a process under faults of its surroundings: two runs in one
// folder, a file-size limit, a protected or linked report file, memory that
// runs out, input that arrives a line at a time, and inputs far longer than
// memory should hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/arith.h"
#include "report/report.h"

#ifndef KARVELO_CALC_PATH
#error "KARVELO_CALC_PATH must name the karvelo-calc program"
#endif

namespace karvelo {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Finished {
    int status = -1;   // exit status, or -signal
    long maxRssKb = 0;  // the child's peak resident memory
    std::string out, err;
};

class CliFaults : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("karvelo-cli-faults-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    // Starts karvelo-calc in `dir` with `args`, standard input from the file
    // `input` there, output to files `tag`.out and `tag`.err; `child` runs in
    // the child just before the program (to set limits).
    pid_t Start(const std::vector<std::string>& args, const std::string& input, const std::string& tag,
                const fs::path& dir, const std::function<void()>& child = {}) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        const int in = ::open(input.c_str(), O_RDONLY);
        const int out = ::open((tag + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open((tag + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(127);
        ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
        if (child) child();
        std::vector<char*> argv{const_cast<char*>(KARVELO_CALC_PATH)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(KARVELO_CALC_PATH, argv.data());
        ::_exit(127);
    }
    Finished Wait(pid_t pid, const std::string& tag, const fs::path& dir) {
        int raw = 0;
        rusage usage{};
        ::wait4(pid, &raw, 0, &usage);
        Finished f;
        f.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1000;
        f.maxRssKb = usage.ru_maxrss;
        f.out = ReadBytes(dir / (tag + ".out"));
        f.err = ReadBytes(dir / (tag + ".err"));
        return f;
    }
    Finished Run(const std::vector<std::string>& args, const std::string& input,
                 const std::function<void()>& child = {}) {
        std::ofstream(dir_ / "input", std::ios::binary) << input;
        return Wait(Start(args, "input", "run", dir_, child), "run", dir_);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path Report() const { return ReportFilePath(dir_); }

    fs::path dir_;
};

// Each run prints the report of its own calculations, although the other run
// replaces the shared report file all the time.
TEST_F(CliFaults, TwoRunsInOneFolderPrintTheirOwnReports) {
    constexpr int kLines = 300;
    for (const char* who : {"A", "B"}) {
        std::ofstream in(dir_ / (std::string(who) + ".in"));
        for (int i = 0; i < kLines; ++i) in << "{\"BaseNameEdit\": \"" << who << "-" << i << "\"}\n";
    }
    const pid_t a = Start({}, "A.in", "A", dir_);
    const pid_t b = Start({}, "B.in", "B", dir_);
    const Finished fa = Wait(a, "A", dir_), fb = Wait(b, "B", dir_);
    for (const auto& [who, f] : {std::pair{"A", fa}, std::pair{"B", fb}}) {
        SCOPED_TRACE(who);
        EXPECT_EQ(f.status, 0) << f.err;
        int own = 0, foreign = 0;
        for (std::size_t at = 0; (at = f.out.find("bcf=762mm\n", at)) != std::string::npos; ++at) {
            const std::size_t id = at + 10;
            (f.out.compare(id, 2, std::string(who) + "-") == 0 ? own : foreign)++;
        }
        EXPECT_EQ(own, kLines);
        EXPECT_EQ(foreign, 0);
    }
    // The shared file is one whole report of either run.
    const std::string shown = DecodeReportFile(ReadBytes(Report()));
    EXPECT_TRUE(shown.starts_with("A-299\n") || shown.starts_with("B-299\n")) << shown;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A.err", "A.in", "A.out", "B.err", "B.in", "B.out", kReportFileName}));
}

// With a file-size limit below a report, the signal the limit raises must not
// end the program: each calculation ends in an io error naming the reason, the
// run goes on, and no temporary file stays beside the report.
TEST_F(CliFaults, FileSizeLimitIsAnIoErrorAndTheRunGoesOn) {
    const Finished f = Run({}, "{}\n{\"MEdit\": \"600\"}\n", [] {
        rlimit small{400, 400};  // a report has more than 600 bytes, the messages less than 400
        std::signal(SIGXFSZ, SIG_DFL);  // as a shell would leave it
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    EXPECT_EQ(f.status, 1) << f.err;
    const std::string error = CalcError(ErrorKind::Io, kReportFileName, std::strerror(EFBIG)).what();
    EXPECT_EQ(f.err, "line 1: " + error + "\nline 2: " + error + "\n");
    EXPECT_TRUE(f.out.starts_with("bcf=762mm\n\n")) << "the caption, as the window shows it";
    EXPECT_EQ(f.out.find("b=500mm"), std::string::npos) << "no report";
    EXPECT_EQ(Entries(), (std::vector<std::string>{"input", "run.err", "run.out"}));
}

TEST_F(CliFaults, ReadOnlyReportIsAnIoErrorAndStaysAsItWas) {
    std::ofstream(Report()) << "kept";
    fs::permissions(Report(), fs::perms::owner_read | fs::perms::group_read);
    const Finished f = Run({}, "{}\n");
    EXPECT_EQ(f.status, 1);
    EXPECT_EQ(f.err, "line 1: " + std::string(CalcError(ErrorKind::Io, kReportFileName, std::strerror(EACCES)).what()) +
                         "\n");
    EXPECT_EQ(ReadBytes(Report()), "kept");
    EXPECT_EQ(fs::status(Report()).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"input", "run.err", "run.out", kReportFileName}));
}

// A report name that is a symbolic link: its target is replaced, the link
// stays; and a replaced file keeps its permissions.
TEST_F(CliFaults, LinkedReportReplacesItsTargetAndPermissionsStay) {
    fs::create_directory(dir_ / "kept");
    std::ofstream(dir_ / "kept" / "report.txt") << "old";
    fs::permissions(dir_ / "kept" / "report.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(fs::path("kept") / "report.txt", Report());
    const Finished f = Run({}, "{}\n");
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(fs::is_symlink(Report()));
    EXPECT_EQ(DecodeReportFile(ReadBytes(dir_ / "kept" / "report.txt")), f.out.substr(f.out.find('\n') + 1));
    EXPECT_EQ(fs::status(dir_ / "kept" / "report.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "kept"), fs::directory_iterator()), 1);
}

// A temporary file that a killed writer left (exactly the writers' name,
// and no one holds its lock) is removed by the next writer; nothing else is:
// names that only look alike, and one whose writer still holds its lock.
TEST_F(CliFaults, OnlyTemporaryFilesOfKilledWritersAreRemoved) {
    const std::string stale = ".karvelo-0123456789abcdef.tmp", held = ".karvelo-fedcba9876543210.tmp";
    const std::vector<std::string> alike{"notes.tmp-karvelo-9-99999-0", "a.tmp-karvelo-abc",
                                         "y.tmp-karvelo-1-1-0.bak",     ".karvelo-0123456789abcdeg.tmp",
                                         ".karvelo-0123456789ABCDEF.tmp", ".karvelo-0123456789abcdef.tmp.bak",
                                         ".karvelo-0123456789abcde.tmp", "x.karvelo-0123456789abcdef.tmp"};
    for (const std::string& name : alike) std::ofstream(dir_ / name) << "mine";
    std::ofstream(dir_ / stale) << "half a report";
    std::ofstream(dir_ / held) << "being written";
    const int lock = ::open((dir_ / held).c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const Finished f = Run({}, "{}\n");
    ::close(lock);
    EXPECT_EQ(f.status, 0) << f.err;
    std::vector<std::string> expected = alike;
    for (const char* name : {"input", "run.err", "run.out", kReportFileName}) expected.push_back(name);
    expected.push_back(held);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    for (const std::string& name : alike) EXPECT_EQ(ReadBytes(dir_ / name), "mine") << name;
}

// Read from a terminal, the program says how to end the input; read from a
// file or a pipe, it says nothing.
TEST_F(CliFaults, TerminalOnStandardInputGetsAHint) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setsid();
        const int tty = ::open(slave.c_str(), O_RDWR);
        const int err = ::open((dir_ / "tty.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = ::open("/dev/null", O_WRONLY);
        if (tty < 0 || err < 0 || out < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(127);
        ::dup2(tty, 0), ::dup2(out, 1), ::dup2(err, 2);
        ::execl(KARVELO_CALC_PATH, KARVELO_CALC_PATH, "--json", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Ctrl-D at the start of a line ends the input; sent until the program ends.
    int raw = 0;
    for (int i = 0; i < 200 && ::waitpid(pid, &raw, WNOHANG) == 0; ++i) {
        [[maybe_unused]] ssize_t n = ::write(master, "\x04", 1);
        ::usleep(50000);
    }
    ::close(master);
    if (::waitpid(pid, &raw, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &raw, 0);
    }
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_EQ(ReadBytes(dir_ / "tty.err"),
              "karvelo-calc: reading JSON Lines from the terminal; end with Ctrl-D (--help tells more)\n");
    EXPECT_EQ(Run({"--json"}, "").err, "") << "no hint for a file";
}

#if defined(__SANITIZE_ADDRESS__)
#define KARVELO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARVELO_ASAN 1
#endif
#endif

TEST_F(CliFaults, OutOfMemoryNamesTheLineAndHasItsOwnStatus) {
#ifdef KARVELO_ASAN
    GTEST_SKIP() << "an address-space limit and AddressSanitizer do not go together";
#else
    std::string huge = "{}\n{\"BaseNameEdit\": \"" + std::string(160u << 20, 'x') + "\"}\n";
    const Finished f = Run({"--json"}, huge, [] {
        // The program and its libraries (Qt Gui's among them) take about
        // 65 MiB of address space; 90 MiB leaves the first line room to
        // calculate but not the second room for its 16 MiB of text.
        rlimit limit{90u << 20, 90u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(f.status, 4);
    EXPECT_EQ(f.err, "karvelo-calc: line 2: out of memory\n");
    EXPECT_TRUE(f.out.starts_with("{\"line\":1,\"caption\":\"bcf=762mm\"")) << "the line before was printed";
#endif
}

// Each result comes out while the next line has not been written yet, also
// where standard input and output are non-blocking (a descriptor that is not
// ready is waited for, not a read or write error).
TEST_F(CliFaults, ResultsComeOutAsTheirLinesComeIn) {
    for (const bool nonBlocking : {false, true}) {
        SCOPED_TRACE(nonBlocking ? "non-blocking" : "blocking");
        int toChild[2], fromChild[2];
        ASSERT_EQ(::pipe(toChild), 0);
        ASSERT_EQ(::pipe(fromChild), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(toChild[0], 0), ::dup2(fromChild[1], 1);
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
            if (nonBlocking)
                for (int fd : {0, 1}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            if (::chdir(dir_.c_str()) != 0) ::_exit(127);
            ::execl(KARVELO_CALC_PATH, KARVELO_CALC_PATH, "--json", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]), ::close(fromChild[1]);
        auto readLine = [&] {
            std::string line;
            char c = 0;
            pollfd p{fromChild[0], POLLIN, 0};
            while (::poll(&p, 1, 20000) == 1 && ::read(fromChild[0], &c, 1) == 1 && c != '\n') line += c;
            return line;
        };
        for (const char* name : {"first", "second"}) {
            const std::string line = std::string("{\"BaseNameEdit\": \"") + name + "\"}\n";
            ASSERT_EQ(::write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
            const std::string result = readLine();
            EXPECT_NE(result.find(std::string("\"BaseName\":\"") + name + "\""), std::string::npos) << result;
        }
        ::close(toChild[1]);
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        ::close(fromChild[0]);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    }
}

// Memory stays the same whatever the length of the input: ten times the lines
// cost (almost) no more memory. Held lines would cost hundreds of megabytes.
TEST_F(CliFaults, MemoryDoesNotGrowWithTheInput) {
#ifdef KARVELO_ASAN
    GTEST_SKIP() << "AddressSanitizer holds freed memory back for a while";
#endif
    auto peak = [&](const std::vector<std::string>& args, const std::string& head, const std::string& line, int n) {
        {
            std::ofstream in(dir_ / "input", std::ios::binary);
            in << head;
            for (int i = 0; i < n; ++i) in << line;
        }
        const pid_t pid = Start(args, "input", "run", dir_, [] {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
        });
        const Finished f = Wait(pid, "run", dir_);
        EXPECT_LE(f.status, 1) << f.err;
        return f.maxRssKb;
    };
    const std::string row = "L-1,500,550,515,406\r\n";
    const long csvSmall = peak({"--csv"}, "BaseNameEdit,bEdit,hEdit,MEdit,VEdit\r\n", row, 20000);
    const long csvLarge = peak({"--csv"}, "BaseNameEdit,bEdit,hEdit,MEdit,VEdit\r\n", row, 200000);
    EXPECT_LT(csvLarge - csvSmall, 8 * 1024) << csvSmall << " KB for 20 000 rows, " << csvLarge << " for 200 000";
    const std::string reset = "{\"reset\": true}\n";
    const long jsonSmall = peak({"--json"}, "", reset, 20000);
    const long jsonLarge = peak({"--json"}, "", reset, 200000);
    EXPECT_LT(jsonLarge - jsonSmall, 8 * 1024) << jsonSmall << " KB for 20 000 lines, " << jsonLarge << " for 200 000";
}

}  // namespace
}  // namespace karvelo
