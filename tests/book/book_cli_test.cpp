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
    // The PDF's text without blanks; by `layout`, each line as it reads across
    // the page (a table's row whole) rather than in pdftotext's reading order.
    std::string PdfText(const std::string& name, bool layout = false) {
        const std::string cmd = std::string(KARVELO_PDFTOTEXT) + (layout ? " -layout '" : " '") + (dir_ / name).string() + "' '" +
                                (dir_ / "pdf.txt").string() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::string text, squeezed = Read(dir_ / "pdf.txt");
        for (char c : squeezed)
            if (c != ' ' && (layout || c != '\n')) text += c;  // by layout, lines kept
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

// A beam with a given design, after one without: its chapter judges the
// given design, as its summary row does (each beam of a book is kept as its
// inputs and calculated again for its chapter: the given design's among them).
TEST_F(BookCli, GivenDesignJudgedInItsChapter) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\"}\n"
                      "{\"BaseNameEdit\": \"KL-2\", \"ncfgEdit\": \"2\", \"bcfgEdit\": \"300\"}\n");
    const Result r = Calc("--book book.pdf in.jsonl");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string text = PdfText("book.pdf");
    EXPECT_NE(text.find("KL-2不满足给定2层×300mm"), std::string::npos) << text;
    const std::size_t chapter = text.find("构件编号KL-2");
    ASSERT_NE(chapter, std::string::npos);
    EXPECT_NE(text.find("给定方案", chapter), std::string::npos) << text.substr(chapter, 2000);
    EXPECT_EQ(text.find("结论：满足", chapter), std::string::npos) << text.substr(chapter, 2000);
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
    EXPECT_NE(Read(dir_ / "figs" / "2_A-section.svg").find("h<tspan baseline-shift=\"sub\" font-size=\"70%\">cf</tspan> = 400"), std::string::npos) << "U-strips of beam A";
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
        const std::string text = PdfText("layers.pdf", true);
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
            // The values at the report's digits; where those keep fewer than
            // three, the book writes four significant digits of its own
            // (0.000014 as 1.429×10⁻⁵, 0.0010 as 0.001), which the report
            // does not give: the row is then found by what it shares.
            auto digits = [&](const std::string& v) {
                return v.find_first_not_of("0.") + 3 <= v.size() ? v : std::string();
            };
            auto strain = [&](const std::string& label) { return digits(value(label)); };
            const std::string head =
                std::to_string(n) + (std::to_string(n) == beam.entered ? "（输入）" : "") + digits(km);
            // A row starts its line; each value the book writes to its own
            // digits leaves room for its text (1.429×10⁻⁵ takes 15 bytes).
            const std::string known = head + strain("[εcf]") + strain("εcf");
            const int own = (digits(km).empty() ? 1 : 0) + (strain("[εcf]").empty() ? 1 : 0) + (strain("εcf").empty() ? 1 : 0);
            const std::size_t row = text.find("\n" + known);
            ASSERT_NE(row, std::string::npos) << head;
            const std::string tail = value("Acf") + value("bcf");
            const std::size_t areas = text.find(tail, row);
            EXPECT_LT(areas - row, 1 + known.size() + 24 + 16 * own) << tail;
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
    Write("twice.json", "{\"firm\": \"A\", \"firm\": \"B\"}");
    Write("newline.json", "{\"project\": \"A\\nB\"}");
    Write("nul.json", "{\"design\": \"A\\u0000B\"}");
    Write("rtl.json", "{\"basis\": [\"GB \\u202e50367\"]}");
    Write("gbk.json", "{\"project\": \"\xB9\xA4\xB3\xCC\"}");  // 工程 in GBK
    Write("long.json", "{\"design\": \"" + std::string(21, 'x') + "\"}");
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
                          Case{"--book b.pdf --book-info list.json in.jsonl", "\"basis\" must be a list of texts", 2},
                          Case{"--book b.pdf --book-info twice.json in.jsonl", "the key \"firm\" is given twice", 2},
                          Case{"--book b.pdf --book-info newline.json in.jsonl", "\"project\" holds a control character", 2},
                          Case{"--book b.pdf --book-info nul.json in.jsonl", "\"design\" holds a control character", 2},
                          Case{"--book b.pdf --book-info rtl.json in.jsonl", "\"basis\" holds a control character", 2},
                          Case{"--book b.pdf --book-info gbk.json in.jsonl",
                               "the book information is not UTF-8 (byte 14; a file saved as GBK/ANSI, say): save it as UTF-8", 2},
                          Case{"--book b.pdf --book-info long.json in.jsonl",
                               "\"design\" is 21 characters long; at most 20 fit its place in the book", 2}}) {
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
        if (fs::exists(dir_ / "figs")) {
            EXPECT_EQ(Names(dir_ / "figs"), std::vector<std::string>{});
        }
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

// An interrupt or termination at any moment of the start leaves no private
// runtime folder behind: they wait while it exists.
TEST_F(BookCli, StoppedAtStartLeavesNoRuntimeFolder) {
    Write("in.jsonl", "{}\n");
    fs::create_directories(dir_ / "tmp");
    const std::string env = "env -u XDG_RUNTIME_DIR -u DISPLAY TMPDIR='" + (dir_ / "tmp").string() + "'";
    for (int i = 0; i < 24; ++i) {
        const std::string delay = std::to_string(0.005 * i);
        Calc("--figures figs in.jsonl", "timeout -s " + std::string(i % 2 ? "INT " : "TERM ") + delay + " " + env);
    }
    EXPECT_EQ(Names(dir_ / "tmp"), std::vector<std::string>{});
}

// Every usable line is in the book, with the lines that were not calculated
// listed and the values read in part marked; the figures of this run are
// the only ones of their lines.
TEST_F(BookCli, UnusableLinesAreListedAndTheOthersAreInTheBook) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"KL-1\", \"As0Str\": \"3,437\"}\n{\"BaseNameEdit\": \"KL-2\", \"bEdit\": 5}\n"
                      "{\"BaseNameEdit\": \"KL-3\", \"As0Str\": \"0\"}\n");
    fs::create_directories(dir_ / "figs");
    for (const char* earlier : {"2_KL-2-section.svg", "3_KL-3-strain.svg", "1_KL-1-section.png"}) Write("figs/" + std::string(earlier), "old");
    const Result r = Calc("--book b.pdf --figures figs in.jsonl");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "b.pdf: 2 calculations\n");
    const std::string text = PdfText("b.pdf");
    for (const char* shown : {"输入说明", "未计算的行", "key\"bEdit\":expectedastring", "部分读入的数值",
                              "输入警告（第1行）", "1KL-1", "3KL-3"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_EQ(Names(dir_ / "figs"), (std::vector<std::string>{"1_KL-1-section.svg", "1_KL-1-strain.svg"}));
}

// An output that is an input of the run, or another of its outputs, is
// refused before anything runs, naming both: the input stays as it was.
TEST_F(BookCli, OutputsThatAreInputsAreRefused) {
    Write("floor.csv", "BaseNameEdit\nL-1\n");
    Write("in.jsonl", "{\"BaseNameEdit\": \"L-1\"}\n");
    Write("info.json", "{\"project\": \"X\"}");
    fs::create_directories(dir_ / "figs");
    fs::create_symlink("floor.csv", dir_ / "floor-link.pdf");
    struct Case {
        std::string args, error;
    };
    for (const Case& c :
         {Case{"--csv --book floor.csv floor.csv",
               "karvelo-calc: the book floor.csv is the same file as the input floor.csv; nothing is run\n"},
          Case{"--csv --book floor-link.pdf floor.csv",
               "karvelo-calc: the book floor-link.pdf is the same file as the input floor.csv; nothing is run\n"},
          Case{"--book info.json --book-info info.json in.jsonl",
               "karvelo-calc: the book info.json is the same file as the book information info.json; nothing is run\n"},
          Case{"--book floor.csv < floor.csv",
               "karvelo-calc: the book floor.csv is the same file as the input standard input; nothing is run\n"},
          Case{"--book figs/1_L-1-section.svg --figures figs in.jsonl",
               "karvelo-calc: the book figs/1_L-1-section.svg has the name of a figure of --figures figs in the same "
               "folder, which this run may replace; nothing is run\n"}}) {
        SCOPED_TRACE(c.args);
        const Result r = Calc(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(Read(dir_ / "floor.csv"), "BaseNameEdit\nL-1\n");
        EXPECT_EQ(Read(dir_ / "info.json"), "{\"project\": \"X\"}");
        EXPECT_EQ(Names(dir_ / "figs"), std::vector<std::string>{});
    }
    // A book beside its figures under a name of its own is no clash.
    const Result fine = Calc("--book figs/book.pdf --figures figs in.jsonl");
    EXPECT_EQ(fine.status, 0) << fine.err;
}

// --figures removes only the exact names this run would give a line's
// figures, never a file or folder of the user's, and writes nothing outside
// the folder: a link of a figure's name is replaced as a file inside it.
TEST_F(BookCli, FiguresFolderTouchesOnlyItsOwnNames) {
    Write("in.csv", "BaseNameEdit,As0Str\nL-1,3437\nL-2,0\n");
    fs::create_directories(dir_ / "figs" / "2_dir.svg");
    fs::create_directories(dir_ / "figs" / "3_L-2-section.svg");  // a folder of a stale figure's name
    Write("figs/3_L-2-section.svg/photo.jpg", "mine");
    fs::create_directories(dir_ / "outside");
    Write("outside/v1.svg", "v1");
    Write("outside/keep.tmp-karvelo-1-1-0", "keep");
    const std::vector<std::string> users{"2_plan.svg", "2-notes.png", "02_L-1-section.svg", "1_现场照片.png",
                                         "3_L-2-section.svg.bak"};
    for (const std::string& name : users) Write("figs/" + name, "mine");
    Write("figs/3_L-2-strain.svg", "stale");       // line 3 stops: its figures go
    Write("figs/2_L-1-section.png", "stale");      // no --png: not of this run
    fs::create_symlink("../outside/v1.svg", dir_ / "figs" / "2_L-1-section.svg");
    fs::create_symlink("../outside/new.svg", dir_ / "figs" / "2_L-1-strain.svg");
    const Result r = Calc("--csv --figures figs in.csv");
    EXPECT_EQ(r.status, 1) << r.err;
    for (const std::string& name : users) EXPECT_EQ(Read(dir_ / "figs" / name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(dir_ / "figs" / "2_dir.svg"));
    EXPECT_EQ(Read(dir_ / "figs" / "3_L-2-section.svg" / "photo.jpg"), "mine");
    EXPECT_FALSE(fs::exists(dir_ / "figs" / "3_L-2-strain.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "figs" / "2_L-1-section.png"));
    for (const char* figure : {"2_L-1-section.svg", "2_L-1-strain.svg"}) {
        EXPECT_FALSE(fs::is_symlink(dir_ / "figs" / figure)) << figure;
        EXPECT_TRUE(Read(dir_ / "figs" / figure).starts_with("<?xml") || Read(dir_ / "figs" / figure).starts_with("<svg"))
            << figure;
    }
    EXPECT_EQ(Names(dir_ / "outside"), (std::vector<std::string>{"keep.tmp-karvelo-1-1-0", "v1.svg"}));
    EXPECT_EQ(Read(dir_ / "outside" / "v1.svg"), "v1");
}

// Standard input closed at start, and names as long as the system allows:
// the book and the figures are written as with any other.
TEST_F(BookCli, ClosedStandardInputAndLongNames) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"L-1\"}\n");
    const Result closed = Calc("--book b.pdf --figures figs in.jsonl <&-", "timeout 120 env -u DISPLAY");
    EXPECT_EQ(closed.status, 0) << closed.err;
    EXPECT_TRUE(fs::exists(dir_ / "b.pdf"));
    std::string name;
    while (name.size() + 3 * 1 + 4 <= 255) name += "梁";  // 83 characters, 253 bytes with ".pdf"
    name += ".pdf";
    for (int run = 0; run < 4; ++run) {
        const Result r = Calc("--book '" + name + "' in.jsonl");
        ASSERT_EQ(r.status, 0) << r.err;
    }
    EXPECT_TRUE(fs::exists(dir_ / name));
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"b.pdf", "err.txt", "figs", "in.jsonl", "out.txt", name}));
}

// A book named as a pipe, a device or a descriptor is written to it as a
// stream, as "--book -" is: the pipe stays a pipe and its reader gets the PDF.
TEST_F(BookCli, BookToAPipeOrDeviceIsAStream) {
    Write("in.jsonl", "{\"BaseNameEdit\": \"L-1\"}\n");
    const std::string program = std::string("'") + KARVELO_CALC_PATH + "'";
    const std::string cd = "cd '" + dir_.string() + "' && ";
    ASSERT_EQ(std::system((cd + "{ " + program + " --book /dev/stdout in.jsonl 2>err1.txt; echo $? >status1; } | cat >piped.pdf").c_str()), 0);
    EXPECT_EQ(Read(dir_ / "status1"), "0\n") << Read(dir_ / "err1.txt");
    EXPECT_TRUE(Read(dir_ / "piped.pdf").starts_with("%PDF")) << Read(dir_ / "err1.txt");
    EXPECT_EQ(Read(dir_ / "err1.txt"), "karvelo-calc: book on /dev/stdout: 1 calculation\n");
    ASSERT_EQ(std::system((cd + "{ " + program + " --book /dev/fd/3 in.jsonl 3>&1 >/dev/null 2>err2.txt; echo $? >status2; } | cat >fd.pdf").c_str()), 0);
    EXPECT_EQ(Read(dir_ / "status2"), "0\n") << Read(dir_ / "err2.txt");
    EXPECT_TRUE(Read(dir_ / "fd.pdf").starts_with("%PDF"));
    ASSERT_EQ(std::system((cd + "mkfifo fifo && (cat fifo >fromfifo.pdf &) && timeout 120 " + program +
                           " --book fifo in.jsonl 2>err3.txt; echo $? >status3; sleep 0.2").c_str()), 0);
    EXPECT_EQ(Read(dir_ / "status3"), "0\n") << Read(dir_ / "err3.txt");
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_TRUE(Read(dir_ / "fromfifo.pdf").starts_with("%PDF"));
    EXPECT_EQ(Read(dir_ / "piped.pdf").size(), Read(dir_ / "fromfifo.pdf").size());
}

// The contents: an entry wraps within its own lines, however long the
// identifier (one of many lines is shortened in its middle), and the next
// entry follows below it.
TEST_F(BookCli, ContentsEntriesWrapWithinTheirOwnLines) {
    std::string sixty, long300;
    for (int i = 0; i < 60; ++i) sixty += "梁";
    for (int i = 0; i < 300; ++i) long300 += i % 10 == 0 ? "柱" : "梁";
    Write("in.jsonl", "{\"BaseNameEdit\": \"" + sixty + "KL-1\"}\n{\"BaseNameEdit\": \"KL-2\"}\n{\"BaseNameEdit\": \"" +
                          long300 + "\"}\n{\"BaseNameEdit\": \"KL-4\"}\n");
    const Result r = Calc("--book b.pdf in.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = PdfText("b.pdf");
    const std::size_t begin = text.find("目录"), end = text.find("汇总表");
    ASSERT_LT(begin, end);
    const std::string toc = text.substr(begin, end - begin);
    const std::size_t first = toc.find("1" + sixty + "KL-1（"), second = toc.find("2KL-2（"),
                      third = toc.find("3" + long300.substr(0, 30)), fourth = toc.find("4KL-4（");
    EXPECT_NE(first, std::string::npos) << toc;
    EXPECT_LT(first, second) << toc;
    EXPECT_LT(second, third) << toc;
    EXPECT_LT(third, fourth) << toc;
    EXPECT_NE(toc.find("…", third), std::string::npos) << "shortened in its middle: " << toc;
    EXPECT_NE(toc.find(long300.substr(long300.size() - 30) + "（", third), std::string::npos) << toc;
}

}  // namespace
