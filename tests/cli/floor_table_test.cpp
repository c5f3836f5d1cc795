// The floor table (the floor window's model) against karvelo-calc --csv run
// as a program: the same rows for a floor with every kind of row, in every
// encoding the reader takes; its input CSV read back; beam files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "book/summary.h"
#include "report/gbk.h"
#include "report_support.h"
#include "tools/floor_table.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using cli::Floor;
using cli::FloorRow;

// karvelo-calc --csv over `input`: its standard output.
std::string CalcCsv(const fs::path& input) {
    // Fresh names for every run: under Wine the files of the run before may
    // still be held for a moment after it returns ("Sharing violation").
    static int run = 0;
    ++run;
    const fs::path out = input.parent_path() / ("stdout-" + std::to_string(run));
    const fs::path err = input.parent_path() / ("stderr-" + std::to_string(run));
    const std::string command = "\"" KARVELO_CALC_PATH "\" --csv \"" + input.string() + "\" > \"" + out.string() +
                                "\" 2> \"" + err.string() + "\"";
#ifdef _WIN32
    // cmd /c drops the first and the last quote of a line that holds more.
    std::system(("\"" + command + "\"").c_str());
#else
    std::system(command.c_str());
#endif
    return testing::ReadBytes(out);
}

void Write(const fs::path& file, const std::string& bytes) {
    ASSERT_TRUE(std::ofstream(file, std::ios::binary) << bytes) << file;
}

// Every kind of row: one that completes, one whose section is insufficient,
// one that stops (no steel), one with a number read in part, one that cannot
// be used (a grade not in the list).
const std::vector<std::string> kFloorLines = {
    "BaseNameEdit,CStr,bEdit,hEdit,MEdit,VEdit,As0Str,ncfStr",
    "L-1,C30,500,550,515,406,3437,2",
    "L-2,C30,500,550,700,406,3437,1",
    "L-3,C30,500,550,515,406,0,1",
    "L-4 楼,C30,500,550,\"1,200\",406,3437,1",
    "L-5,C99,500,550,515,406,3437,1",
};

std::string Joined(const std::vector<std::string>& lines, const std::string& separator, const std::string& end) {
    std::string text;
    for (std::string line : lines) {
        if (separator != ",") {
            // Only the quoted cell holds a comma; the others are separators.
            std::string out;
            bool quoted = false;
            for (char c : line) {
                if (c == '"') quoted = !quoted;
                out += c == ',' && !quoted ? separator : std::string(1, c);
            }
            line = out;
        }
        text += line + end;
    }
    return text;
}

// UTF-16 LE with its byte-order mark, as Excel saves "Unicode text".
std::string Utf16Le(const std::string& utf8) {
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned code = c;
        std::size_t n = 1;
        if (c >= 0xE0) code = c & 0x0F, n = 3;
        else if (c >= 0xC0) code = c & 0x1F, n = 2;
        for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
        i += n;
    }
    return out;
}

class FloorTable : public testing::TempDirTest {};

TEST_F(FloorTable, RowsAreThoseOfKarveloCalcCsvInEveryEncoding) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-8", Joined(kFloorLines, ",", "\n")},
        {"UTF-8 with mark, CR LF", "\xEF\xBB\xBF" + Joined(kFloorLines, ",", "\r\n")},
        {"GBK, semicolons", Utf8ToGbk(Joined(kFloorLines, ";", "\r\n"))},
        {"UTF-16 LE, tabs", Utf16Le(Joined(kFloorLines, "\t", "\r\n"))},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const fs::path input = dir_ / "floor.csv";
        Write(input, file.bytes);
        const Floor floor = cli::ReadFloorCsv(input.string());
        EXPECT_EQ(cli::FloorResultCsv(floor.rows), CalcCsv(input));

        ASSERT_EQ(floor.rows.size(), 5u);
        const FloorRow &completes = floor.rows[0], &insufficient = floor.rows[1], &stops = floor.rows[2],
                       &warned = floor.rows[3], &unusable = floor.rows[4];
        EXPECT_FALSE(completes.result.stopped || completes.result.failed) << completes.result.csv;
        EXPECT_EQ(completes.result.summary[cli::kVerdict], "满足");
        EXPECT_TRUE(insufficient.result.failed);
        EXPECT_EQ(insufficient.result.summary[cli::kVerdict], "不满足");
        EXPECT_TRUE(stops.result.stopped);
        EXPECT_EQ(stops.result.summary[cli::kVerdict], "计算中止");
        EXPECT_EQ(warned.input.BaseNameEdit, "L-4 楼");
        if (std::string_view(file.name).find("semicolons") != std::string_view::npos) {
            // Where ';' separates, Excel's decimal mark is a comma: "1,200" is 1.2.
            EXPECT_EQ(warned.input.MEdit, "1.200");
            EXPECT_TRUE(warned.warnings.empty());
        } else {
            EXPECT_EQ(warned.input.MEdit, "1,200");
            ASSERT_EQ(warned.warnings.size(), 1u);
            EXPECT_NE(warned.warnings[0].message.english.find("read as 1"), std::string::npos);
        }
        EXPECT_EQ(unusable.kind, FloorRow::Kind::Unusable);
        EXPECT_EQ(unusable.identifier, "L-5");
        EXPECT_EQ(unusable.line, 6);
        EXPECT_NE(unusable.reason.english.find("C99"), std::string::npos) << unusable.reason.english;
    }
}

TEST_F(FloorTable, SummaryRowIsTheBooks) {
    const fs::path input = dir_ / "floor.csv";
    Write(input, Joined(kFloorLines, ",", "\n"));
    const Floor floor = cli::ReadFloorCsv(input.string());
    ASSERT_EQ(floor.rows.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        TBaseRec fresh;
        EXPECT_EQ(floor.rows[i].result.summary, book::SummaryRow(book::RunForBook(fresh, floor.rows[i].input)));
    }
    EXPECT_TRUE(floor.rows[4].result.summary.empty());
}

// A row is tinted by the verdict on the design it shows. The default beam
// with one layer typed fails the width check for that layer (762 mm on a
// 500 mm soffit), but its scheme of 2 layers × 390 mm holds: 满足, untinted.
// A given design that fails is tinted though the scheme would hold, and one
// whose check stops counts as stopped.
TEST(FloorRows, TintedByTheVerdictOnTheDesignShown) {
    const struct {
        const char* what;
        void (*apply)(TBaseInput&);
        const char* verdict;
        bool stopped, failed;
    } cases[] = {
        {"one layer typed, the scheme holds", [](TBaseInput&) {}, "满足", false, false},
        {"the given design too narrow", [](TBaseInput& i) { i.ncfgEdit = "1", i.bcfgEdit = "300"; }, "不满足", false, true},
        {"the given design holds", [](TBaseInput& i) { i.ncfgEdit = "2", i.bcfgEdit = "400"; }, "满足", false, false},
        {"the calculation stops", [](TBaseInput& i) { i.As0Str = "0"; }, "计算中止", true, false},
        {"beyond the section", [](TBaseInput& i) { i.MEdit = "1200"; }, "不满足", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FloorRow row;
        c.apply(row.input);
        cli::Calculate(row);
        EXPECT_EQ(row.result.summary[cli::kVerdict], c.verdict);
        EXPECT_EQ(row.result.stopped, c.stopped);
        EXPECT_EQ(row.result.failed, c.failed);
    }
}

TEST_F(FloorTable, InputCsvReadsBackAsTheSameFloor) {
    const fs::path input = dir_ / "floor.csv";
    Write(input, Joined(kFloorLines, ",", "\n"));
    Floor floor = cli::ReadFloorCsv(input.string());
    // Positions of every kind, none among them, and an option cleared.
    floor.rows[0].input.RadioGroup1 = -1;
    floor.rows[0].input.CheckBox1 = false;
    floor.rows[1].input.BaseNameEdit = "L-2, \"东\"";
    // A given design on one beam: the columns of every row, the check's results.
    floor.rows[2].input.ncfgEdit = "2", floor.rows[2].input.bcfgEdit = "450";
    for (FloorRow& row : floor.rows) cli::Calculate(row);

    const fs::path saved = dir_ / "saved.csv";
    const std::string bytes = cli::FloorInputCsv(floor.rows);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    Write(saved, bytes);
    const Floor back = cli::ReadFloorCsv(saved.string());
    ASSERT_EQ(back.rows.size(), 4u);  // the unusable row has no inputs to save
    EXPECT_EQ(cli::FloorInputCsv(back.rows), bytes);
    for (std::size_t i = 0; i < back.rows.size(); ++i) {
        EXPECT_EQ(back.rows[i].kind, FloorRow::Kind::Beam);
        EXPECT_EQ(back.rows[i].result.summary, floor.rows[i].result.summary) << i;
    }
    EXPECT_EQ(cli::FloorResultCsv(back.rows), CalcCsv(saved));
    EXPECT_EQ(back.rows[1].input.BaseNameEdit, "L-2, \"东\"");
    EXPECT_EQ(back.rows[0].input.RadioGroup1, -1);
    EXPECT_EQ(back.rows[2].input.bcfgEdit, "450");
    EXPECT_NE(bytes.find(",ncfgEdit,bcfgEdit,nvEdit,wvEdit,svEdit\r\n"), std::string::npos) << bytes;
    EXPECT_NE(cli::FloorResultCsv(back.rows).find(",verdict\r\n"), std::string::npos);
}

TEST_F(FloorTable, AnEditedCellIsReadAsTheReaderReadsItAndRecalculatesItsRow) {
    const fs::path input = dir_ / "floor.csv";
    Write(input, Joined(kFloorLines, ",", "\n"));
    Floor floor = cli::ReadFloorCsv(input.string());
    // L-4's M "1,200" (read as 1) typed as the first row's 515: the warning
    // goes, and the row is that of a file holding 515.
    ASSERT_TRUE(cli::SetText(floor.rows[3], "MEdit", " 515 "));
    EXPECT_TRUE(floor.rows[3].warnings.empty());
    EXPECT_EQ(floor.rows[3].input.MEdit, "515");
    // L-1's M typed in part: the warning the reader would give, and the row
    // of a file holding that text.
    ASSERT_TRUE(cli::SetText(floor.rows[0], "MEdit", "7OO"));
    ASSERT_TRUE(cli::SetText(floor.rows[2], "As0Str", "3437"));
    EXPECT_FALSE(floor.rows[2].result.stopped);
    EXPECT_FALSE(cli::SetText(floor.rows[0], "CStr", "C30"));   // a list, not a text
    EXPECT_FALSE(cli::SetText(floor.rows[4], "MEdit", "515"));  // a row that cannot be used

    std::vector<std::string> lines = kFloorLines;
    lines[1] = "L-1,C30,500,550,7OO,406,3437,2";
    lines[3] = "L-3,C30,500,550,515,406,3437,1";
    lines[4] = "L-4 楼,C30,500,550,515,406,3437,1";
    Write(input, Joined(lines, ",", "\n"));
    EXPECT_EQ(cli::FloorResultCsv(floor.rows), CalcCsv(input));
    ASSERT_EQ(floor.rows[0].warnings.size(), 1u);
    EXPECT_EQ(floor.rows[0].warnings[0].message, cli::ReadFloorCsv(input.string()).rows[0].warnings[0].message);
}

TEST_F(FloorTable, BeamFilesEachOnAFreshRecord) {
    // The second beam stops alone; calculated after the first on a shared
    // record it would not.
    Write(dir_ / "a.karvelo", R"({"BaseNameEdit":"A","MEdit":"515"})" "\n");
    Write(dir_ / "b.karvelo", R"({"BaseNameEdit":"B","As0Str":"0"})" "\n");
    Write(dir_ / "c.karvelo", R"({"BaseNameEdit":"C","Nope":1})" "\n");
    const Floor floor = cli::ReadBeamFiles(
        {(dir_ / "a.karvelo").string(), (dir_ / "b.karvelo").string(), (dir_ / "c.karvelo").string(),
         (dir_ / "missing.karvelo").string()});
    ASSERT_EQ(floor.rows.size(), 3u);
    EXPECT_EQ(floor.rows[0].input.BaseNameEdit, "A");
    FloorRow alone;
    alone.input = floor.rows[1].input;
    cli::Calculate(alone);
    EXPECT_EQ(floor.rows[1].result.csv, alone.result.csv);
    EXPECT_TRUE(floor.rows[1].result.stopped);
    EXPECT_EQ(floor.rows[2].kind, FloorRow::Kind::Unusable);
    EXPECT_NE(floor.rows[2].reason.english.find("Nope"), std::string::npos) << floor.rows[2].reason.english;
    ASSERT_FALSE(floor.notes.empty());
    EXPECT_NE(floor.notes.back().find("missing.karvelo"), std::string::npos) << floor.notes.back();
}

}  // namespace
}  // namespace karvelo
