// karvelo-calc --book and --figures, run as a user runs them: without a display.
#include <gtest/gtest.h>

#include <cstdio>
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
    Result Calc(const std::string& args) {
        const std::string cmd = "cd '" + dir_.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                KARVELO_CALC_PATH + "' " + args + " >out.txt 2>err.txt";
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
    EXPECT_EQ(r.err, "line 3: division by zero in σsi; inputs: aasstr, As0Str, hEdit, MiEdit\n");
    EXPECT_EQ(r.out, "book.pdf: 3 calculations\n");
    const std::string text = PdfText("book.pdf");
    EXPECT_NE(text.find("目录"), std::string::npos);
    // The contents with verdicts, and the summary table.
    for (const char* id : {"1KL-1（验算不满足）", "2KL-2（截面不够）", "3KL-3（计算中止）", "汇总表"})
        EXPECT_NE(text.find(id), std::string::npos) << id;
    EXPECT_NE(text.find("KL-1验算不满足2层×390mm275mm不需碳纤维布宽度"), std::string::npos);
    EXPECT_NE(text.find("bcf=762mm"), std::string::npos);
    EXPECT_NE(text.find("截面不够"), std::string::npos);
    EXPECT_NE(text.find("σsi处中止"), std::string::npos);
}

TEST_F(BookCli, CsvBeamsAndFigures) {
    Write("in.csv", "BaseNameEdit,VEdit,RadioGroup1\nA,700,1\nB,406,0\n");
    const Result r = Calc("--csv --book b.pdf --figures figs --png in.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* f : {"1-section.svg", "1-strain.svg", "2-section.svg", "2-strain.svg", "1-section.png",
                          "2-strain.png"})
        EXPECT_TRUE(fs::exists(dir_ / "figs" / f)) << f;
    EXPECT_NE(Read(dir_ / "figs" / "1-section.svg").find("hcf = 400"), std::string::npos) << "U-strips of beam A";
    const std::string text = PdfText("b.pdf");
    EXPECT_NE(text.find("封闭粘贴"), std::string::npos);
    EXPECT_NE(text.find("需粘贴抗剪条带"), std::string::npos);

    // Figures alone, no book, no PNG.
    const Result f = Calc("--csv --figures only in.csv");
    EXPECT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(fs::exists(dir_ / "only" / "2-strain.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "only" / "2-strain.png"));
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
    };
    for (const Case& c : {Case{"--book", "--book needs a file or folder name"},
                          Case{"--png --book b.pdf in.jsonl", "--png needs --figures"},
                          Case{"--json --book b.pdf in.jsonl", "--book and --figures take no --json"},
                          Case{"--book /nonexistent-dir/b.pdf in.jsonl", "cannot write /nonexistent-dir/b.pdf"},
                          Case{"--book-info info.json in.jsonl", "--book-info needs --book"},
                          Case{"--book b.pdf --book-info missing.json in.jsonl", "missing.json: cannot read"},
                          Case{"--book b.pdf --book-info typo.json in.jsonl", "unknown key \"projet\""},
                          Case{"--book b.pdf --book-info list.json in.jsonl", "\"basis\" must be a list of texts"}}) {
        const Result r = Calc(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    Write("bad.jsonl", "{\"bEdit\": 5}\n");
    const Result bad = Calc("--book b.pdf bad.jsonl");
    EXPECT_EQ(bad.status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "b.pdf"));
}

}  // namespace
