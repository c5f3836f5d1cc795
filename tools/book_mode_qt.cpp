// karvelo-calc --book / --figures with the Qt renderer.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "book/book_content.h"
#include "book/book_info.h"
#include "book/calc_run.h"
#include "book/figures.h"
#include "book/render/book_render.h"
#include "book/render/page_flow.h"
#include "tools/book_mode.h"
#include "tools/input_reader.h"
#include "tools/report_folder.h"
#include "tools/failure_message.h"
#include "tools/run_modes.h"

namespace karvelo::cli {
namespace {

namespace fs = std::filesystem;

// The figures folder: each calculation's figures named by its line and
// identifier ("12_L-1-section.svg"), and the files an earlier run left for a
// line whose calculation now stops or cannot be read removed, so that every
// figure there belongs to this run's input.
class FiguresFolder {
public:
    FiguresFolder(const std::string& name, bool png)
        : name_(name), path_(EnsureFolder(name, "figures folder")), png_(png) {
        // The earlier files by their line: one look at the folder, not one per
        // line.
        std::error_code ec;
        for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string leaf = it->path().filename().string();
            std::size_t digits = 0;
            while (digits < leaf.size() && std::isdigit(static_cast<unsigned char>(leaf[digits]))) ++digits;
            if (digits == 0 || digits > 18 || digits == leaf.size() || (leaf[digits] != '_' && leaf[digits] != '-'))
                continue;
            if (!leaf.ends_with(".svg") && !leaf.ends_with(".png")) continue;
            earlier_[std::stol(leaf.substr(0, digits))].push_back(leaf);
        }
    }

    void Write(long line, const book::BookCalc& calc) {
        const std::string stem = FileStemFor(line, calc.input.BaseNameEdit);
        std::vector<std::string> written;
        for (const auto& figure : {book::SectionFigure(calc), book::StrainFigure(calc)}) {
            if (!figure) continue;
            std::string error;
            const std::string leaf = stem + "-" + figure->id;
            if (!book::WriteFigureSvg(*figure, Name(leaf + ".svg"), error) ||
                (png_ && !book::WriteFigurePng(*figure, 200, Name(leaf + ".png"), error)))
                throw OutputError(error);
            written.push_back(leaf + ".svg");
            if (png_) written.push_back(leaf + ".png");
        }
        RemoveEarlier(line, written);
    }
    void RemoveEarlier(long line, const std::vector<std::string>& keep = {}) {
        const auto it = earlier_.find(line);
        if (it == earlier_.end()) return;
        for (const std::string& leaf : it->second) {
            if (std::find(keep.begin(), keep.end(), leaf) != keep.end()) continue;
            std::error_code ec;
            fs::remove(path_ / leaf, ec);
            if (ec) throw OutputError("cannot remove the earlier figure " + Name(leaf) + ": " + ec.message());
        }
        earlier_.erase(it);
    }

private:
    std::string Name(const std::string& leaf) const { return name_ + "/" + leaf; }

    std::string name_;
    fs::path path_;
    bool png_;
    std::unordered_map<long, std::vector<std::string>> earlier_;
};

// The chapter in front of the calculations that says how the input was
// read, which lines were not calculated and which values were read in part;
// none where there is nothing to say (UTF-8 or ASCII, every line used whole).
std::optional<book::Chapter> InputNotes(const std::string& encoding, bool encodingNoted, const InputErrors& skipped,
                                        const InputErrors& warnings) {
    if (!encodingNoted && skipped.empty() && warnings.empty()) return std::nullopt;
    book::Chapter chapter;
    chapter.title = "输入说明";
    chapter.blocks.push_back(book::Heading{1, "输入说明"});
    chapter.blocks.push_back(book::Paragraph{encoding, true, false});
    auto table = [&](const char* heading, const char* what, const InputErrors& lines) {
        if (lines.empty()) return;
        chapter.blocks.push_back(book::Heading{2, heading});
        book::Table t;
        t.header = {"行", what};
        t.widths = {1, 9};
        for (const InputError& e : lines) t.rows.push_back({std::to_string(e.line), e.message});
        chapter.blocks.push_back(std::move(t));
    };
    table("未计算的行", "原因", skipped);
    table("部分读入的数值", "警告", warnings);
    return chapter;
}

// A beam of the book: enough to calculate it again exactly as it ran (the
// record as it was before it, for JSON Lines' shared record), not its
// chapter, which is made again page by page when the book is drawn.
struct BookBeam {
    long line = 0;
    TBaseInput input;
    TBaseRec before;
    InputErrors warnings;
};

// The chapter of `beam`, with its values read in part in red at its top.
book::Chapter ChapterOf(const BookBeam& beam, const std::string& date, const book::BookInfo& info) {
    TBaseRec record = beam.before;
    book::Chapter chapter = book::BuildChapter(book::RunForBook(record, beam.input), date, info);
    std::vector<book::Block> marks;
    for (const InputError& w : beam.warnings)
        marks.push_back(book::Paragraph{"输入警告（第" + std::to_string(w.line) + "行）：" + w.message, false, true});
    chapter.blocks.insert(chapter.blocks.begin() + (chapter.blocks.empty() ? 0 : 1), marks.begin(), marks.end());
    return chapter;
}

}  // namespace

int RunBook(const Options& options, Output& out, std::ostream& err) { return RunBook(options, out, err, nullptr); }

int RunBook(const Options& options, Output& out, std::ostream& err, const BookProgress& progress) {
    book::BookInfo info;  // the title block and the design basis
    if (!options.bookInfoPath.empty()) {
        std::ifstream file(options.bookInfoPath, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string error;
        if (!file && !file.eof()) error = "cannot read";
        if (!error.empty() || !book::ParseBookInfo(text, info, error)) {
            err << "karvelo-calc: " << options.bookInfoPath << ": " << error << '\n';
            return kUnusable;
        }
    }
    const book::GuiApplicationScope gui;
    const bool csv = options.mode == OutputMode::Csv;
    const bool bookToOutput = options.bookPath == "-";
    InputReader reader(options, [] {});
    std::optional<FiguresFolder> figures;
    if (!options.figuresDir.empty()) figures.emplace(options.figuresDir, options.png);

    const std::string date = book::Today();
    std::vector<BookBeam> beams;
    book::ChapterSource chapters;
    InputErrors skipped, warnings;
    RunState state;
    std::size_t calculations = 0;
    TBaseRec Base;  // JSON Lines: one record for the whole run, as in one window
    auto take = [&](const InputItem& item) {
        switch (item.kind) {
            case InputItem::Kind::Unusable:
                err << Describe(item.error) << '\n';
                skipped.push_back(item.error);
                if (figures) figures->RemoveEarlier(item.line);
                return;
            case InputItem::Kind::Reset: Base = TBaseRec{}; return;
            case InputItem::Kind::Beam: break;
        }
        PrintWarnings(item, err);
        warnings.insert(warnings.end(), item.warnings.begin(), item.warnings.end());
        TBaseRec fresh;  // CSV: each beam on a fresh record
        TBaseRec& record = csv ? fresh : Base;
        BookBeam beam{item.line, item.input, record, item.warnings};
        const book::BookCalc calc = book::RunForBook(record, item.input);
        ++calculations;
        if (!calc.Completed()) {
            err << Describe({item.line, MessageNamingInputs(*calc.outcome.error)}) << '\n';
            state.stopped = true;
            if (figures) figures->RemoveEarlier(item.line);
        } else if (figures) {
            figures->Write(item.line, calc);
        }
        if (options.bookPath.empty()) return;
        const book::Chapter chapter = book::BuildChapter(calc, date, info);
        chapters.titles.push_back(chapter.title);
        chapters.verdicts.push_back(chapter.verdict);
        chapters.summaries.push_back(chapter.summary);
        beams.push_back(std::move(beam));
    };
    reader.Read({nullptr, take, [&](const InputError& e) {
                     PrintMessage(err, e);
                     if (e.line > 0) skipped.push_back(e);
                 }});
    if (options.verbose && !reader.EncodingNoted()) err << "karvelo-calc: " << reader.EncodingNote() << '\n';
    state.unusable = reader.Unusable();
    const int status = state.Status();

    if (calculations == 0) {
        // An empty book would replace a good one: nothing is written.
        err << "karvelo-calc: no calculation in the input; nothing is written\n";
        return kUnusable;
    }
    if (!options.bookPath.empty()) {
        std::optional<book::Chapter> notes =
            InputNotes("输入文件" + reader.EncodingNote(), reader.EncodingNoted(), skipped, warnings);
        if (notes) {
            chapters.titles.insert(chapters.titles.begin(), notes->title);
            chapters.verdicts.insert(chapters.verdicts.begin(), notes->verdict);
            chapters.summaries.insert(chapters.summaries.begin(), notes->summary);
        }
        const std::size_t first = notes ? 1 : 0;
        std::size_t made = 0;
        chapters.make = [&](std::size_t i) {
            if (progress) progress(made++, 2 * chapters.titles.size(), chapters.titles[i]);
            return i < first ? *notes : ChapterOf(beams[i - first], date, info);
        };
        const book::Document frame = book::MakeDocument({}, date);
        std::string error;
        const bool written = bookToOutput
                                 ? book::WriteBookPdf(
                                       frame, chapters, [&out](std::string_view bytes) { out << bytes; }, error)
                                 : book::WriteBookPdf(frame, chapters, options.bookPath, error);
        if (!written) throw OutputError(error);
        out.Flush();
        const std::string summary = (bookToOutput ? std::string("standard output") : options.bookPath) + ": " +
                                    std::to_string(calculations) +
                                    (calculations == 1 ? " calculation\n" : " calculations\n");
        if (bookToOutput) {
            err << "karvelo-calc: book on " << summary;
        } else {
            out << summary;
            out.Flush();
        }
    }
    return status;
}

}  // namespace karvelo::cli
