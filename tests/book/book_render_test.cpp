// The calculation book on paper: the PDF's text as pdftotext reads it, the
// figures as SVG and PNG, and page pictures of three beams for review (left in
// the build folder).
#include <gtest/gtest.h>

#include <iterator>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "book/render/book_render.h"
#include "book/render/page_flow.h"
#include "book_support.h"

namespace karvelo::book {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const fs::path kOut = fs::path(KARVELO_BOOK_OUT);

// pdftotext is a Linux program: the Windows build's tests under Wine cannot
// start it. There, the book's text is compared with Linux's from the installed
// program instead (scripts/check-windows-installer.sh).
#ifdef _WIN32
#define KARVELO_NEEDS_PDFTOTEXT() GTEST_SKIP() << "pdftotext runs on Linux only"
#else
#define KARVELO_NEEDS_PDFTOTEXT() static_cast<void>(0)
#endif

// The PDF's text without blanks (pdftotext spaces its columns out as it sees fit).
std::string PdfText(const fs::path& pdf) {
    const std::string cmd = std::string(KARVELO_PDFTOTEXT) + " -layout '" + pdf.string() + "' -";
    std::string text;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        if (pclose(p) != 0) ADD_FAILURE() << cmd << " failed";
    }
    std::string squeezed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.compare(i, 3, "\u3000") == 0) {
            i += 2;
            continue;
        }
        squeezed += text[i];
    }
    return squeezed;
}

fs::path WritePdf(const Document& doc, const std::string& name) {
    fs::create_directories(kOut);
    const fs::path path = kOut / name;
    std::string error;
    EXPECT_TRUE(WriteBookPdf(doc, path.string(), error)) << error;
    return path;
}

Document OneBook(const BookCalc& c) { return MakeDocument({BuildChapter(c, "2026-12-13")}, "2026-12-13"); }

TEST(BookPdf, DefaultBeamText) {
    KARVELO_NEEDS_PDFTOTEXT();
    const fs::path pdf = WritePdf(OneBook(RunBeam(TBaseInput{})), "default-beam.pdf");
    const std::string text = PdfText(pdf);
    for (const char* expected : {"XX工程J-1", "设计", "校对", "审核", "情形3", "bcf=762mm", "224.1mm", "第1页共",
                                 "Karvelo", "ρte=As/Ate=3437/137500=0.0250", "bcf=Acf/(ncf·tcf)=84.6/(1×0.111)=762.4mm",
                                 "Ld=", "=275mm", "结论：满足", "加固方案：梁底粘贴碳纤维布2层×宽390mm",
                                 "碳纤维布宽度：bcf≤受拉面宽度", "不满足：受拉面放不下"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("目录"), std::string::npos);  // one chapter: no table of contents
}

TEST(BookPdf, StoppedAndInsufficientBeams) {
    KARVELO_NEEDS_PDFTOTEXT();
    const TBaseInput first;
    std::vector<Chapter> chapters;
    chapters.push_back(BuildChapter(RunBeam(BeamInput("E05"), &first), "2026-12-13"));
    chapters.push_back(BuildChapter(RunBeam(BeamInput("F04"), &first), "2026-12-13"));
    const std::string text = PdfText(WritePdf(MakeDocument(std::move(chapters), "2026-12-13"), "two-beams.pdf"));
    EXPECT_NE(text.find("目录"), std::string::npos) << text;  // table of contents for two chapters
    EXPECT_NE(text.find("σsi处中止"), std::string::npos) << text;
    EXPECT_NE(text.find("σsi处中止：除数为零。"), std::string::npos) << text;
    EXPECT_EQ(text.find("division"), std::string::npos) << text;
    EXPECT_NE(text.find("本路径未计算"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.00588885"), std::string::npos) << "stale fibre strain shown\n" << text;
}

// The summary table's columns are as wide as their verdicts: "不需粘贴碳纤维布"
// reads on one line, as do the scheme and the anchorage.
TEST(BookPdf, SummaryTableCellsOnOneLine) {
    KARVELO_NEEDS_PDFTOTEXT();
    TBaseInput carried;  // the bars carry M: no sheet
    carried.BaseNameEdit = "KL-B";
    carried.MEdit = "300";
    carried.MiEdit = "50";
    TBaseInput narrow;
    narrow.BaseNameEdit = "KL-A";
    narrow.bEdit = "250", narrow.hEdit = "500", narrow.As0Str = "1520", narrow.MEdit = "230", narrow.MiEdit = "80";
    narrow.MsEdit = "170", narrow.ncfStr = "1";
    std::vector<Chapter> chapters;
    for (const TBaseInput& in : {narrow, carried}) chapters.push_back(BuildChapter(RunBeam(in), "2026-12-13"));
    const std::string text = PdfText(WritePdf(MakeDocument(std::move(chapters), "2026-12-13"), "summary.pdf"));
    const std::size_t table = text.find("汇总表"), end = text.find('\f');
    ASSERT_NE(table, std::string::npos);
    const std::string summary = text.substr(table, end - table);
    for (const char* row : {"KL-B不需粘贴碳纤维布不需", "KL-A满足5层×210mm1084mm"})
        EXPECT_NE(summary.find(row), std::string::npos) << row << "\n" << summary;
}

TEST(BookPictures, FiguresAsSvgAndPng) {
    const BookCalc c = RunBeam(BeamInput("V01"));
    const fs::path dir = kOut / "figures";
    fs::create_directories(dir);
    std::string error;
    const Figure section = *SectionFigure(c);
    ASSERT_TRUE(WriteFigureSvg(section, (dir / "section.svg").string(), error)) << error;
    ASSERT_TRUE(WriteFigurePng(section, 150, (dir / "section.png").string(), error)) << error;
    std::ifstream svg(dir / "section.svg");
    std::stringstream s;
    s << svg.rdbuf();
    EXPECT_NE(s.str().find("<svg"), std::string::npos);
    // Text stays text, the symbol's subscript a span of it.
    EXPECT_NE(s.str().find("b<tspan baseline-shift=\"sub\" font-size=\"70%\">cf</tspan> = 762.4"), std::string::npos);
    const QImage png(QString::fromStdString((dir / "section.png").string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), static_cast<int>(section.width * 150 / 25.4 + 0.5));
}

// Every page of three different beams, of a stopped calculation and of a
// book of several beams (contents and summary table), for a reviewer to look at.
TEST(BookPictures, PagesOfThreeBeams) {
    std::vector<Chapter> several;
    for (const char* beam : {"B00", "F04", "E05"}) several.push_back(BuildChapter(RunBeam(BeamInput(beam)), "2026-12-13"));
    const Document contents = MakeDocument(std::move(several), "2026-12-13");
    std::string error;
    ASSERT_TRUE(WritePagePng(contents, 0, 100, (kOut / "several-beams-page1.png").string(), error)) << error;
    for (const char* beam : {"B00", "S01", "V01", "E05"}) {
        const Document doc = OneBook(RunBeam(BeamInput(beam)));
        const int pages = PageCount(doc);
        ASSERT_GE(pages, 2);
        for (int stale = pages; fs::remove(kOut / (std::string("beam-") + beam + "-page" + std::to_string(stale + 1) + ".png"));)
            ++stale;  // pictures of an earlier, longer book
        for (int p = 0; p < pages; ++p) {
            const fs::path path = kOut / (std::string("beam-") + beam + "-page" + std::to_string(p + 1) + ".png");
            std::string error;
            ASSERT_TRUE(WritePagePng(doc, p, 100, path.string(), error)) << error;
            const QImage img(QString::fromStdString(path.string()));
            ASSERT_EQ(img.width(), static_cast<int>(210 * 100 / 25.4));
            // Something was drawn: not a blank page.
            int dark = 0;
            for (int y = 0; y < img.height(); y += 4)
                for (int x = 0; x < img.width(); x += 4) dark += qGray(img.pixel(x, y)) < 128;
            EXPECT_GT(dark, 100) << path;
        }
    }
}

// A long member name is shortened in the running header and never drawn
// over the program's name.
TEST(BookPdf, LongMemberNameShortenedInTheHeader) {
    KARVELO_NEEDS_PDFTOTEXT();
    TBaseInput in;
    in.BaseNameEdit.clear();
    for (int i = 0; i < 12; ++i) in.BaseNameEdit += "某某综合楼二层框架梁";
    const Document doc = OneBook(RunBeam(in));
    const std::string text = PdfText(WritePdf(doc, "long-name.pdf"));
    std::size_t programs = 0;
    for (std::size_t at = 0; (at = text.find("Karvelo0.1", at)) != std::string::npos; ++at) ++programs;
    EXPECT_EQ(programs, static_cast<std::size_t>(PageCount(doc)) + 1);  // every header, and the title block
    // The first page's header: the title, the name shortened in its middle, then the program.
    const std::size_t dots = text.find("…");
    EXPECT_EQ(text.rfind("碳纤维加固计算书某某综合楼", 0), 0u) << text.substr(0, 600);
    EXPECT_LT(dots, text.find("Karvelo0.1")) << text.substr(0, 600);
}

// Bookmarks: one per beam with its sections beneath, appended as an update
// whose cross-reference entries each point at their object; poppler reads the
// file without a complaint.
TEST(BookPdf, BookmarksPerBeamAndSection) {
    KARVELO_NEEDS_PDFTOTEXT();
    std::vector<Chapter> chapters;
    for (const char* beam : {"B00", "E05"}) chapters.push_back(BuildChapter(RunBeam(BeamInput(beam)), "2026-12-13"));
    const fs::path path = WritePdf(MakeDocument(std::move(chapters), "2026-12-13"), "bookmarks.pdf");
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t update = pdf.rfind("/Type /Outlines");
    ASSERT_NE(update, std::string::npos);
    // Every entry of the last cross-reference section points at "<n> 0 obj".
    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
    ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
    std::istringstream table(pdf.substr(xref + 5, pdf.find("trailer", xref) - xref - 5));
    long number = 0, count = 0, entries = 0;
    while (table >> number >> count) {
        std::string offset, generation, kind;
        table >> offset >> generation >> kind;
        EXPECT_EQ(pdf.compare(std::stoul(offset), std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0)
            << number;
        ++entries;
    }
    EXPECT_GE(entries, 2 + 2 + 6);  // catalogue, outline root, two beams and their sections
    // Titles in UTF-16: the beams' chapter and a section.
    auto utf16 = [](const std::u16string& s) {
        std::string hex = "<FEFF";
        char buf[8];
        for (char16_t c : s) std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(c)), hex += buf;
        return hex + ">";
    };
    EXPECT_NE(pdf.find("/Title " + utf16(u"XX工程 J-1"), update), std::string::npos);
    EXPECT_NE(pdf.find("/Title " + utf16(u"一、结论与加固方案"), update), std::string::npos);
    EXPECT_NE(pdf.find("/Title " + utf16(u"计算中止"), update), std::string::npos);
    // poppler reads the updated file without complaint.
    const std::string cmd = std::string(KARVELO_PDFTOTEXT) + " '" + path.string() + "' /dev/null 2>&1";
    std::string messages;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) messages.append(buf, n);
        EXPECT_EQ(pclose(p), 0);
    }
    EXPECT_EQ(messages, "");
}

// A book of many beams, made chapter by chapter, has a bookmark for every
// beam after the contents' summary table, each hanging from the outline's root and pointing at the page its
// chapter starts on, with the chapter's sections beneath; the update's
// cross-reference entries each point at their object.
TEST(BookPdf, ManyBeamsEachHaveTheirBookmark) {
    constexpr std::size_t kBeams = 150;
    const Chapter stopped = BuildChapter(RunBeam(BeamInput("E05")), "2026-12-13");
    ChapterSource chapters;
    auto title = [](std::size_t i) { return "梁-" + std::to_string(i + 1); };
    for (std::size_t i = 0; i < kBeams; ++i) {
        chapters.titles.push_back(title(i));
        chapters.verdicts.push_back(stopped.verdict);
        chapters.summaries.push_back(stopped.summary);
    }
    chapters.make = [&](std::size_t i) {
        Chapter ch = stopped;
        ch.title = title(i);
        ch.blocks[0] = Heading{1, ch.title};
        return ch;
    };
    fs::create_directories(kOut);
    const fs::path path = kOut / "many-bookmarks.pdf";
    std::string error;
    ASSERT_TRUE(WriteBookPdf(MakeDocument({}, "2026-12-13"), chapters, path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t update = pdf.rfind("/Type /Outlines");
    ASSERT_NE(update, std::string::npos);
    const std::size_t rootStart = pdf.rfind(" 0 obj", update), rootLine = pdf.rfind('\n', rootStart) + 1;
    const std::string root = pdf.substr(rootLine, rootStart - rootLine);
    // The summary table of the contents, then the beams.
    EXPECT_NE(pdf.find("/Count " + std::to_string(kBeams + 1) + " >>", update), std::string::npos);

    // The objects of the update by number, through its cross-reference section.
    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
    ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
    std::istringstream table(pdf.substr(xref + 5, pdf.find("trailer", xref) - xref - 5));
    std::map<long, std::string> objects;
    long number = 0, count = 0;
    while (table >> number >> count) {
        std::string offset, generation, kind;
        table >> offset >> generation >> kind;
        const std::size_t at = std::stoul(offset);
        ASSERT_EQ(pdf.compare(at, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0) << number;
        objects[number] = pdf.substr(at, pdf.find("endobj", at) - at);
    }
    // The beams' bookmarks in order, one per beam; their pages rise.
    std::vector<std::string> beams, pages;
    std::size_t sections = 0;
    for (const auto& [n, text] : objects) {
        if (text.find("/Title") == std::string::npos) continue;
        const std::size_t dest = text.find("/Dest [");
        ASSERT_NE(dest, std::string::npos) << text;
        if (text.find("/Parent " + root + " 0 R") == std::string::npos) {
            ++sections;
            continue;
        }
        beams.push_back(text.substr(text.find("/Title ") + 7, text.find(" /Parent") - text.find("/Title ") - 7));
        pages.push_back(text.substr(dest + 7, text.find(" 0 R", dest) - dest - 7));
    }
    ASSERT_EQ(beams.size(), kBeams + 1);
    EXPECT_EQ(beams.front(), "<FEFF6C47603B8868>");  // 汇总表
    beams.erase(beams.begin());
    pages.erase(pages.begin());
    for (std::size_t i = 0; i < kBeams; ++i) {
        std::string hex = "<FEFF";
        char buf[8];
        for (char16_t c : u"梁-") std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(c)), hex += buf;
        hex.resize(hex.size() - 4);  // the terminating NUL
        for (char c : std::to_string(i + 1)) std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(c)), hex += buf;
        EXPECT_EQ(beams[i], hex + ">") << i;
        if (i > 0) EXPECT_NE(pages[i], pages[i - 1]) << "beams " << i << " and " << i + 1 << " on one page";
    }
    EXPECT_GE(sections, kBeams);  // each stopped beam's sections beneath it
}

// The first write that fails ends the drawing: a full disk does not let the
// rest of a long book be drawn for nothing. Each chapter is made once to
// measure and once to draw; after the failure no more are made.
TEST(BookPdf, FirstFailedWriteEndsTheDrawing) {
    constexpr std::size_t kChapters = 40;
    const Chapter one = BuildChapter(RunBeam(TBaseInput{}), "2026-12-13");
    ChapterSource chapters;
    std::size_t made = 0;
    for (std::size_t i = 0; i < kChapters; ++i) {
        chapters.titles.push_back(one.title);
        chapters.verdicts.push_back(one.verdict);
        chapters.summaries.push_back(one.summary);
    }
    chapters.make = [&](std::size_t) {
        ++made;
        return one;
    };
    std::size_t written = 0;
    std::string error;
    const bool ok = WriteBookPdf(MakeDocument({}, "2026-12-13"), chapters,
                                 [&](std::string_view bytes) {
                                     written += bytes.size();
                                     if (written > 50000) throw std::runtime_error("No space left on device");
                                 },
                                 error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "No space left on device");
    EXPECT_LT(made, kChapters + kChapters / 2) << "chapters drawn after the failure";
}

TEST(BookPdf, UnwritablePathIsAnError) {
    std::string error;
    EXPECT_FALSE(WriteBookPdf(OneBook(RunBeam(TBaseInput{})), "/nonexistent-dir/book.pdf", error));
    EXPECT_NE(error.find("/nonexistent-dir/book.pdf"), std::string::npos);
}

}  // namespace
}  // namespace karvelo::book

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const karvelo::book::GuiApplicationScope gui;
    return RUN_ALL_TESTS();
}
