// Small helpers shared by the report tests.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calculation.h"
#include "calc/input_catalogue.h"
#include "report/file_io.h"
#include "report/report.h"
#include "report/run_calculation.h"

namespace karvelo::testing {

// A fresh empty directory under the system's temporary directory, removed
// again at the end of the test.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("karvelo-report-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::filesystem::path> Entries() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename());
        return out;
    }
    std::filesystem::path dir_;
};

// Windows error codes (winerror.h) that the tests expect.
inline constexpr unsigned long kWinPathNotFound = 3;     // ERROR_PATH_NOT_FOUND
inline constexpr unsigned long kWinAccessDenied = 5;     // ERROR_ACCESS_DENIED

// The operating system's text for a failure that is `errnoValue` on POSIX
// systems and `windowsCode` (a GetLastError value) on Windows.
inline std::string SystemText([[maybe_unused]] int errnoValue, [[maybe_unused]] unsigned long windowsCode) {
#ifdef _WIN32
    return SystemReason(windowsCode);
#else
    return std::strerror(errnoValue);
#endif
}

// A path's name in UTF-8, whatever the platform's own encoding of names.
inline std::string Utf8Name(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a report text, split at CR LF.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    return lines;
}

// Records what the report step hands over for display.
struct RecordingDisplay : ReportDisplay {
    void SetCaption(const std::string& text) override { captions.push_back(text); }
    void SetMemo(const std::string& text) override { memos.push_back(text); }
    std::vector<std::string> captions, memos;
};

// One calculation on `base` with `input`; returns the values the report needs.
inline TCalcValues RunCalc(TBaseRec& base, const TBaseInput& input) {
    TCalcValues values;
    Calculate(base, input, values);
    return values;
}

}  // namespace karvelo::testing
