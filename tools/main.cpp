// karvelo-calc: the beam calculation from the command line.
#include <exception>
#include <memory>
#include <iostream>
#include <new>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>
#define isatty _isatty
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "report/file_io.h"
#include "tools/book_mode.h"
#include "tools/console_text.h"
#include "tools/input_text.h"
#include "tools/message_language.h"
#include "tools/options.h"
#include "tools/output.h"
#include "tools/output_clash.h"
#include "tools/run_modes.h"

#ifdef _WIN32
namespace {

// The command line in UTF-8, from the wide one: main's arguments come through
// the ANSI code page, which cannot hold a Chinese file name on a Western
// Windows and gives GBK bytes on a Chinese one.
std::vector<std::string> Utf8Arguments() {
    int argc = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 0; i < argc && wide; ++i) args.push_back(karvelo::WideToUtf8(wide[i]));
    LocalFree(wide);
    return args;
}

}  // namespace
#else
namespace {

// A standard descriptor closed at start (`<&-`) is opened on /dev/null, so
// that no file the run opens takes its number and is read or written as
// standard input or output. Returns whether standard output was closed.
bool OpenClosedStandardDescriptors() {
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            outputClosed |= fd == 1;
            const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (opened >= 0 && opened != fd) ::close(opened);  // cannot happen: the lowest free number is fd
        }
    return outputClosed;
}

}  // namespace
#endif

int main(int argc, char** argv) {
    using namespace karvelo::cli;
#ifdef _WIN32
    // Bytes as they are: CSV rows end in CR LF already, and "line N: ..." on
    // standard error ends in LF as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    const std::vector<std::string> utf8Args = Utf8Arguments();
    std::vector<const char*> utf8Argv;
    for (const std::string& arg : utf8Args) utf8Argv.push_back(arg.c_str());
    if (!utf8Argv.empty()) {
        argc = static_cast<int>(utf8Argv.size());
        argv = const_cast<char**>(utf8Argv.data());
    }
#endif
#ifndef _WIN32
    const bool outputClosed = OpenClosedStandardDescriptors();
#else
    const bool outputClosed = false;
#endif
    karvelo::IgnoreFileSizeSignal();  // a file-size limit is then an io error like any other
    // Messages to a Windows console in its own characters (Chinese in any
    // code page); redirected, standard error keeps its UTF-8 bytes.
    const std::unique_ptr<std::streambuf> consoleErrors = ConsoleErrorBuffer();
    std::streambuf* const errorBytes = consoleErrors ? std::cerr.rdbuf(consoleErrors.get()) : nullptr;
    const struct RestoreErrors {
        std::streambuf* bytes;
        ~RestoreErrors() {
            if (bytes) std::cerr.rdbuf(bytes);
        }
    } restoreErrors{errorBytes};
    SetMessageLanguage(karvelo::UserLanguage());  // once: every message from here on speaks it
    using karvelo::Message;
    using karvelo::Say;
    Output out(1, Text(Say(Message::StandardOutput)));
    // The messages about memory in full before memory can run out: saying
    // them then must not need any. "\x01" stands for the line's number.
    const std::string outOfMemory = Text(Say(Message::OutOfMemory));
    const std::string outOfMemoryAtLine = Text(Say(Message::Line, {"\x01", outOfMemory}));
    const std::size_t lineAt = outOfMemoryAtLine.find('\x01');
    if (outputClosed) out.Closed();  // results would be lost: the first write fails as it would have
    try {
        std::string error;
        auto options = ParseOptions(argc, argv, error);
        if (!options) {
            std::cerr << "karvelo-calc: " << EscapeForMessage(error) << '\n' << Text(Say(Message::UsageHint)) << '\n';
            return kUnusable;
        }
        if (options->help || options->version) {
            out << (options->help ? Usage(MessageLanguage()) : kVersion);
            out.Flush();
            return kAllFinished;
        }
        if (const auto clash = OutputClash(*options)) {
            std::cerr << "karvelo-calc: " << EscapeForMessage(Text(Say(Message::NothingRun, {*clash}))) << '\n';
            return kUnusable;
        }
        if (options->source == "-" && isatty(0))
            std::cerr << "karvelo-calc: "
                      << Text(Say(Message::ReadingTerminal, {options->mode == OutputMode::Csv ? "CSV" : "JSON Lines"}))
                      << '\n';
        if (!options->bookPath.empty() || !options->figuresDir.empty()) return RunBook(*options, out, std::cerr);
        if (options->mode == OutputMode::Csv) return RunCsv(*options, out, std::cerr);
        return RunJsonLines(*options, out, std::cerr);
    } catch (const InputFailure& e) {
        try {
            out.Flush();  // the results of the lines before
        } catch (const OutputError& o) {
            std::cerr << "karvelo-calc: " << EscapeForMessage(o.what()) << '\n';
        }
        std::cerr << "karvelo-calc: " << EscapeForMessage(e.what()) << '\n';
        return kUnusable;
    } catch (const OutputError& e) {
        std::cerr << "karvelo-calc: " << EscapeForMessage(e.what()) << '\n';
        return kOutputFailed;
    } catch (const OutOfMemory& e) {
        std::cerr << "karvelo-calc: " << std::string_view(outOfMemoryAtLine).substr(0, lineAt) << e.line
                  << std::string_view(outOfMemoryAtLine).substr(lineAt + 1) << '\n';
        return kOutOfMemory;
    } catch (const std::bad_alloc&) {
        std::cerr << "karvelo-calc: " << outOfMemory << '\n';
        return kOutOfMemory;
    } catch (const std::exception& e) {
        std::cerr << "karvelo-calc: " << EscapeForMessage(e.what()) << '\n';
        return kUnusable;
    }
}
