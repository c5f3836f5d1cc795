// karvelo-calc --book and --figures, run as a user runs them: without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

class BookCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("karvelo-book-cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // `shell` goes in front of the program (limits, an environment);
    // standard output goes to the file `out`.
    Result Calc(const std::string& args, const std::string& shell = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                const std::string& out = "out.txt") {
        const std::string cmd = "cd '" + dir_.string() + "' && " + shell + " '" + KARVELO_CALC_PATH + "' " + args +
                                " >" + out + " 2>err.txt";
        Result r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read(dir_ / "out.txt");
        r.err = Read(dir_ / "err.txt");
        return r;
    }
    // The PDF's text without blanks.
    std::string PdfText(const std::string& name) {
        const std::string cmd = std::string(KARVELO_PDFTOTEXT) + " '" + (dir_ / name).string() + "' '" +
                                (dir_ / "pdf.txt").string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::string text, squeezed = Read(dir_ / "pdf.txt");
        for (char c : squeezed)
            if (c != ' ' && c != '\n') text += c;
        return text;
    }

    fs::path dir_;
};

TEST_F(BookCli, JsonLinesBookWithContentsAndAStoppedCalculation) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\"}\n{\"BaseNameEdit\": \"KL-2\", \"MEdit\": \"700\"}\n"
                      "{\"BaseNameEdit\": \"KL-3\", \"As0Str\": \"0\"}\n");
    const Result r = Calc("--book book.pdf in.jsonl");
    EXPECT_EQ(r.status, 1);  // the third stops, as in the other modes
    // Worded as the other modes word it: the input whose value made the stop.
    EXPECT_EQ(r.err, "line 3: division by zero in σsi; cause: As0Str = 0\n");
    EXPECT_EQ(r.err, Calc("in.jsonl").err);
    EXPECT_EQ(r.out, "book.pdf: 3 calculations\n");
    const std::string text = PdfText("book.pdf");
    EXPECT_NE(text.find("目录"), std::string::npos);
    // The contents with verdicts, and the summary table.
    for (const char* id : {"1KL-1（满足）", "2KL-2（不满足）", "3KL-3（计算中止）", "汇总表"})
        EXPECT_NE(text.find(id), std::string::npos) << id;
    // The scheme's own anchorage (two layers), not the one of the layer entered.
    EXPECT_NE(text.find("KL-1满足2层×390mm547.5mm不需—"), std::string::npos) << text;
    EXPECT_NE(text.find("bcf=762mm"), std::string::npos);
    EXPECT_NE(text.find("截面不够"), std::string::npos);
    EXPECT_NE(text.find("σsi处中止"), std::string::npos);
}

TEST_F(BookCli, CsvBeamsAndFigures) {
    Write("in.csv", "BaseNameEdit,VEdit,RadioGroup1\nA,700,1\nB,406,0\n");
    const Result r = Calc("--csv --book b.pdf --figures figs --png in.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Named by line and identifier, as the reports of --report-dir are.
    for (const char* f : {"2_A-section.svg", "2_A-strain.svg", "3_B-section.svg", "3_B-strain.svg", "2_A-section.png",
                          "3_B-strain.png"})
        EXPECT_TRUE(fs::exists(dir_ / "figs" / f)) << f;
    EXPECT_NE(Read(dir_ / "figs" / "2_A-section.svg").find("hcf = 400"), std::string::npos) << "U-strips of beam A";
    const std::string text = PdfText("b.pdf");
    EXPECT_NE(text.find("封闭粘贴"), std::string::npos);
    EXPECT_NE(text.find("需粘贴抗剪条带"), std::string::npos);

    // Figures alone, no book, no PNG.
    const Result f = Calc("--csv --figures only in.csv");
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(fs::exists(dir_ / "only" / "3_B-strain.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "only" / "3_B-strain.png"));
    EXPECT_FALSE(fs::exists(dir_ / "b2.pdf"));
}

// Every row of the layer table is what karvelo-calc reports for that number
// of layers: Km, [εcf], εcf, Acf, bcf and the caption, as the report prints them.
TEST_F(BookCli, LayerTableRowsAreRunsOfKarveloCalc) {
    struct Beam {
        std::string extra;  // JSON members besides ncfStr
        std::string entered;
        int rows;           // ncf while Km stays positive, at most 10
    };
    for (const Beam& beam : {Beam{"", "1", 10}, Beam{", \"WfStr\": 3", "10", 6}}) {
        SCOPED_TRACE(beam.extra);
        Write("beam.jsonl", "{\"ncfStr\": \"" + beam.entered + "\"" + beam.extra + "}\n");
        ASSERT_EQ(Calc("--book layers.pdf beam.jsonl").status, 0);
        const std::string text = PdfText("layers.pdf");
        int rows = 0;
        for (int n = 1; n <= 10; ++n) {
            Write("one.jsonl", "{\"ncfStr\": \"" + std::to_string(n) + "\"" + beam.extra + "}\n");
            ASSERT_EQ(Calc("--json one.jsonl").status, 0);
            const std::string json = Read(dir_ / "out.txt");
            // A report value: after ";label=" or after a line end ("\n" in the JSON text).
            auto value = [&](const std::string& label) {
                std::size_t at = json.find(";" + label + "=");
                if (at == std::string::npos) at = json.find("\\n" + label + "=") + 1;
                std::size_t from = at + 1 + label.size() + 1, to = from;
                while (to < json.size() && (std::isdigit(static_cast<unsigned char>(json[to])) || json[to] == '.' ||
                                            json[to] == '-'))
                    ++to;
                return json.substr(from, to - from);
            };
            const std::string km = value("Km");
            if (std::stod(km) <= 0) break;
            const std::size_t c = json.find("\"caption\":\"") + 11;
            const std::string caption = json.substr(c, json.find('"', c) - c);
            // The strains at the report's digits, or at four significant digits where
            // those keep fewer than three (0.000014 is written 0.00001429).
            auto strain = [&](const std::string& label) {
                const std::string v = value(label);
                return v.find_first_not_of("0.") + 3 <= v.size() ? v : std::string();
            };
            const std::string head = std::to_string(n) + (std::to_string(n) == beam.entered ? "（输入）" : "") + km;
            const std::size_t row = text.find(head + strain("[εcf]") + strain("εcf"));
            ASSERT_NE(row, std::string::npos) << head;
            const std::string tail = value("Acf") + value("bcf");
            const std::size_t areas = text.find(tail, row);
            EXPECT_LT(areas - row, head.size() + 24) << tail;
            EXPECT_LT(text.find(caption, areas) - areas, tail.size() + 8) << caption;
            ++rows;
        }
        EXPECT_EQ(rows, beam.rows);
    }
}

// The title block and the basis from --book-info.
TEST_F(BookCli, BookInfoFillsTheTitleBlockAndBasis) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\"}\n");
    Write("info.json", "{\"project\": \"某办公楼加固工程\", \"number\": \"JS-2026-017\", \"firm\": \"某设计院\", "
                       "\"design\": \"张三\", \"check\": \"李四\", \"review\": \"王五\", \"approve\": \"赵六\", "
                       "\"basis\": [\"业主提供的加固设计要求\"]}");
    const Result r = Calc("--book b.pdf --book-info info.json in.jsonl");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string text = PdfText("b.pdf");
    for (const char* s : {"工程名称某办公楼加固工程", "计算书编号JS-2026-017", "设计单位某设计院", "设计：张三", "校对：李四",
                          "审核：王五", "审定：赵六", "计算依据", "业主提供的加固设计要求"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // Without it the block has empty fields to sign and the basis asks for the codes.
    EXPECT_EQ(Calc("--book c.pdf in.jsonl").status, 0);
    EXPECT_NE(PdfText("c.pdf").find("（由设计人填写）"), std::string::npos);
}

TEST_F(BookCli, UnusableCommandLinesAndFiles) {
    Write("in.jsonl", "{}\n");
    Write("typo.json", "{\"projet\": \"X\"}");
    Write("list.json", "{\"basis\": \"GB 50367\"}");
    struct Case {
        const char* args;
        const char* message;
        int status;
    };
    for (const Case& c : {Case{"--book", "--book needs a file name", 2},
                          Case{"--png --book b.pdf in.jsonl", "--png needs --figures", 2},
                          Case{"--json --book b.pdf in.jsonl", "--book and --figures take no --json", 2},
                          Case{"--book a.pdf --book b.pdf in.jsonl", "--book is given twice", 2},
                          Case{"--book /nonexistent-dir/b.pdf in.jsonl",
                               "cannot write or read \"/nonexistent-dir/b.pdf\": No such file or directory", 3},
                          Case{"--figures in.jsonl in.jsonl", "cannot use in.jsonl as the figures folder: it is not a folder", 3},
                          Case{"--book-info info.json in.jsonl", "--book-info needs --book", 2},
                          Case{"--book b.pdf --book-info missing.json in.jsonl", "missing.json: cannot read", 2},
                          Case{"--book b.pdf --book-info typo.json in.jsonl", "unknown key \"projet\"", 2},
                          Case{"--book b.pdf --book-info list.json in.jsonl", "\"basis\" must be a list of texts", 2}}) {
        const Result r = Calc(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    Write("bad.jsonl", "{\"bEdit\": 5}\n");
    const Result bad = Calc("--book b.pdf bad.jsonl");
    EXPECT_EQ(bad.status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "b.pdf"));
}

// The file names of a directory, sorted.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A book that cannot be written whole leaves the one before as it was, and
// no temporary file: a full disk (a file-size limit here), a read-only book
// (also for root), an input without a calculation; output that cannot be
// written is exit status 3 with the system's reason, as for the report.
TEST_F(BookCli, AFailedBookLeavesTheBookBeforeWhole) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\"}\n{\"BaseNameEdit\": \"KL-2\"}\n");
    Write("empty.jsonl", "\n");
    ASSERT_EQ(Calc("--book b.pdf in.jsonl").status, 0);
    const std::string before = Read(dir_ / "b.pdf");
    struct Case {
        const char* name;
        std::string shell, args;
        int status;
        const char* error;
        std::string out = "out.txt";
    };
    const std::string plain = "env -u DISPLAY";
    for (const Case& c : {Case{"FileSizeLimit", "ulimit -f 20; " + plain, "--book b.pdf in.jsonl", 3,
                               "karvelo-calc: cannot write or read \"b.pdf\": File too large\n"},
                          Case{"ReadOnly", "chmod 444 b.pdf; " + plain, "--book b.pdf in.jsonl", 3,
                               "karvelo-calc: cannot write or read \"b.pdf\": Permission denied\n"},
                          Case{"FiguresFileSizeLimit", "ulimit -f 2; " + plain, "--figures figs in.jsonl", 3,
                               "karvelo-calc: cannot write or read \"figs/1_KL-1-section.svg\": File too large\n"},
                          Case{"NoCalculation", plain, "--book b.pdf empty.jsonl", 2,
                               "karvelo-calc: no calculation in the input; nothing is written\n"},
                          Case{"FullStandardOutput", plain, "--book - in.jsonl", 3,
                               "karvelo-calc: cannot write standard output: No space left on device\n", "/dev/full"}}) {
        SCOPED_TRACE(c.name);
        const Result r = Calc(c.args, c.shell, c.out);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(Read(dir_ / "b.pdf"), before);
        fs::permissions(dir_ / "b.pdf", fs::perms::owner_read | fs::perms::owner_write);
        for (const std::string& name : Names(dir_)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        if (fs::exists(dir_ / "figs")) EXPECT_EQ(Names(dir_ / "figs"), std::vector<std::string>{});
    }
    // Interrupted while writing: a book of many beams cannot be done in half a
    // second, and SIGTERM then leaves the one before as it was.
    std::string many;
    for (int i = 0; i < 300; ++i) many += "{\"BaseNameEdit\": \"L-" + std::to_string(i) + "\"}\n";
    Write("many.jsonl", many);
    const Result killed = Calc("--book b.pdf many.jsonl", "timeout -s TERM 0.5");
    EXPECT_EQ(killed.status, 124) << "ended by the signal";
    EXPECT_EQ(Read(dir_ / "b.pdf"), before);
    for (const std::string& name : Names(dir_)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    // The book on standard output.
    const Result out = Calc("--book - in.jsonl");
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_TRUE(out.out.starts_with("%PDF")) << out.out.substr(0, 20);
    EXPECT_EQ(out.err, "karvelo-calc: book on standard output: 2 calculations\n");
}

// The book and the figures are drawn without a display and without the
// user's runtime folder: a display named but out of reach (stale forwarding,
// sudo, WSL) does not stop them, and nothing is left in the temporary folder.
TEST_F(BookCli, NoDisplayAndNoRuntimeFolder) {
    Write("in.jsonl", "{}\n");
    fs::create_directories(dir_ / "tmp");
    const Result r = Calc("--book b.pdf --figures figs in.jsonl",
                          "env -u XDG_RUNTIME_DIR DISPLAY=:97 WAYLAND_DISPLAY=nowhere TMPDIR='" + (dir_ / "tmp").string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::exists(dir_ / "b.pdf"));
    EXPECT_EQ(Names(dir_ / "tmp"), std::vector<std::string>{});
}

// Every usable line is in the book, with the lines that were not calculated
// listed and the values read in part marked; the figures of this run are
// the only ones of their lines.
TEST_F(BookCli, UnusableLinesAreListedAndTheOthersAreInTheBook) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\", \"As0Str\": \"3,437\"}\n{\"bEdit\": 5}\n"
                      "{\"BaseNameEdit\": \"KL-3\", \"As0Str\": \"0\"}\n");
    fs::create_directories(dir_ / "figs");
    for (const char* earlier : {"2-section.svg", "3_KL-3-strain.svg", "1_KL-1-section.png"}) Write("figs/" + std::string(earlier), "old");
    const Result r = Calc("--book b.pdf --figures figs in.jsonl");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "b.pdf: 2 calculations\n");
    const std::string text = PdfText("b.pdf");
    for (const char* shown : {"输入说明", "未计算的行", "key\"bEdit\":expectedastring", "部分读入的数值",
                              "输入警告（第1行）", "1KL-1", "3KL-3"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_EQ(Names(dir_ / "figs"), (std::vector<std::string>{"1_KL-1-section.svg", "1_KL-1-strain.svg"}));
}

}  // namespace
