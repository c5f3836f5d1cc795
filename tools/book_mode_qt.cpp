// karvelo-calc --book / --figures with the Qt renderer.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "book/book_content.h"
#include "book/book_info.h"
#include "book/calc_run.h"
#include "book/figures.h"
#include "book/packed_input.h"
#include "book/render/book_render.h"
#include "book/render/page_flow.h"
#include "tools/book_mode.h"
#include "tools/input_reader.h"
#include "tools/input_text.h"
#include "tools/report_folder.h"
#include "messages/system_reason.h"
#include "tools/failure_message.h"
#include "tools/message_language.h"
#include "tools/run_modes.h"

namespace karvelo::cli {
namespace {

namespace fs = std::filesystem;

// The figures folder: each calculation's figures named by its line and
// identifier ("12_L-1-section.svg"). The files of those names that this run
// does not write (a calculation that now stops or cannot be read, a figure
// not drawn) are removed by their exact names, so that every figure there
// belongs to this run's input; no other file is ever touched.
class FiguresFolder {
public:
    FiguresFolder(const std::string& name, bool png)
        : name_(name), path_(EnsureFolder(name, Say(Message::FiguresFolder))), png_(png) {}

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
        RemoveEarlier(line, calc.input.BaseNameEdit, written);
    }
    // Removes the figures of line `line` and `identifier` but those in `keep`.
    void RemoveEarlier(long line, std::string_view identifier, const std::vector<std::string>& keep = {}) {
        const std::string stem = FileStemFor(line, identifier);
        for (const char* id : kFigureIds)
            for (const char* extension : {".svg", ".png"}) {
                const std::string leaf = stem + "-" + id + extension;
                if (std::find(keep.begin(), keep.end(), leaf) == keep.end())
                    RemoveOwnFile(path_, leaf, name_, Say(Message::AFigure));
            }
    }

private:
    static constexpr const char* kFigureIds[] = {"section", "strain"};  // Figure::id of each figure drawn
    std::string Name(const std::string& leaf) const { return name_ + "/" + leaf; }

    std::string name_;
    fs::path path_;
    bool png_;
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
        for (const InputError& e : lines) t.rows.push_back({std::to_string(e.line), e.message.english});
        chapter.blocks.push_back(std::move(t));
    };
    table("未计算的行", "原因", skipped);
    table("部分读入的数值", "警告", warnings);
    return chapter;
}

// A beam of the book: enough to calculate it again exactly as it ran, not
// its chapter, which is made again page by page when the book is drawn. Its
// input is packed, and the record it ran on is not kept but made again: a
// CSV beam and the first after a reset ran on a fresh record, any other on
// the record the beam before it left (JSON Lines' shared record).
struct BookBeam {
    long line = 0;
    book::PackedInput input;
    bool fresh = true;
    InputErrors warnings;
};

// The records the beams ran on, made again as their chapters are, in turn.
class Replay {
public:
    explicit Replay(const std::vector<BookBeam>& beams) : beams_(beams) {}

    // The record beam `i` ran on, to be run on by the caller.
    TBaseRec& Before(std::size_t i) {
        if (i != next_) {  // out of turn: again from the fresh record before it
            next_ = i;
            while (next_ > 0 && !beams_[next_].fresh) --next_;
            for (record_ = TBaseRec{}; next_ < i; ++next_) book::RunForBook(record_, beams_[next_].input.Unpack());
        }
        if (beams_[i].fresh) record_ = TBaseRec{};
        next_ = i + 1;
        return record_;
    }

private:
    const std::vector<BookBeam>& beams_;
    TBaseRec record_;
    std::size_t next_ = 0;
};

// The chapter of `beam`, run on `record`, with its values read in part in
// red at its top.
book::Chapter ChapterOf(const BookBeam& beam, TBaseRec& record, const std::string& date, const book::BookInfo& info) {
    book::Chapter chapter = book::BuildChapter(book::RunForBook(record, beam.input.Unpack()), date, info);
    std::vector<book::Block> marks;
    for (const InputError& w : beam.warnings)
        marks.push_back(book::Paragraph{"输入警告（第" + std::to_string(w.line) + "行）：" + w.message.english, false, true});
    chapter.blocks.insert(chapter.blocks.begin() + (chapter.blocks.empty() ? 0 : 1), marks.begin(), marks.end());
    return chapter;
}

// Whether the book `path` names a pipe, a terminal, a socket or a device
// rather than a file (or nothing yet).
bool IsStream(const std::string& path) {
#ifndef _WIN32
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode));
#else
    (void)path;
    return false;  // a book on Windows is a file, or "-"
#endif
}

}  // namespace

int RunBook(const Options& options, Output& out, std::ostream& err) { return RunBook(options, out, err, nullptr); }

int RunBook(const Options& options, Output& out, std::ostream& err, const BookProgress& progress) {
    book::BookInfo info;  // the title block and the design basis
    if (!options.bookInfoPath.empty()) {
        std::ifstream file(options.bookInfoPath, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Said error;
        if (!file && !file.eof()) error = Say(Message::CannotReadIt);
        if (!error.english.empty() || !book::ParseBookInfo(text, info, error)) {
            err << "karvelo-calc: " << EscapeForMessage(Text(Say(Message::FileSays, {options.bookInfoPath, error}))) << '\n';
            return kUnusable;
        }
    }
    const book::GuiApplicationScope gui;
    const bool csv = options.mode == OutputMode::Csv;
    // "-", and a pipe, a terminal or a device named as the book
    // (/dev/stdout, /dev/fd/N, a FIFO): the book is written to it as a
    // stream, as it is made, for a file cannot replace it.
    std::optional<Output> bookStream;
#ifndef _WIN32
    if (options.bookPath != "-" && !options.bookPath.empty() && IsStream(options.bookPath)) {
        const int fd = ::open(options.bookPath.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            throw OutputError(Text(Say(Message::CannotWrite, {options.bookPath, SystemReason(error, MessageLanguage())})));
        }
        bookStream.emplace(fd, options.bookPath, true);
    }
#endif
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
    bool freshRecord = true;  // Base is as new: at the start and after a reset
    auto take = [&](const InputItem& item) {
        switch (item.kind) {
            case InputItem::Kind::Unusable:
                err << Describe(item.error) << '\n';
                skipped.push_back(item.error);
                if (figures && item.named) figures->RemoveEarlier(item.line, item.identifier);
                return;
            case InputItem::Kind::Reset:
                Base = TBaseRec{};
                freshRecord = true;
                return;
            case InputItem::Kind::Beam: break;
        }
        PrintWarnings(item, err);
        warnings.insert(warnings.end(), item.warnings.begin(), item.warnings.end());
        TBaseRec fresh;  // CSV: each beam on a fresh record
        TBaseRec& record = csv ? fresh : Base;
        BookBeam beam{item.line, book::PackedInput(item.input), csv || freshRecord, item.warnings};
        freshRecord = false;
        const book::BookCalc calc = book::RunForBook(record, item.input);
        ++calculations;
        if (!calc.Completed()) {
            err << Describe({item.line, MessageNamingInputs(*calc.outcome.error)}) << '\n';
            state.stopped = true;
            if (figures) figures->RemoveEarlier(item.line, item.input.BaseNameEdit);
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
    if (options.verbose && !reader.EncodingNoted()) err << "karvelo-calc: " << EscapeForMessage(Text(reader.EncodingNote())) << '\n';
    state.unusable = reader.Unusable();
    const int status = state.Status();

    if (calculations == 0) {
        // An empty book would replace a good one: nothing is written.
        err << "karvelo-calc: " << Text(Say(Message::NoCalculation)) << '\n';
        return kUnusable;
    }
    if (!options.bookPath.empty()) {
        std::optional<book::Chapter> notes =
            InputNotes("输入文件" + reader.EncodingNote().english, reader.EncodingNoted(), skipped, warnings);
        if (notes) {
            chapters.titles.insert(chapters.titles.begin(), notes->title);
            chapters.verdicts.insert(chapters.verdicts.begin(), notes->verdict);
            chapters.summaries.insert(chapters.summaries.begin(), notes->summary);
        }
        const std::size_t first = notes ? 1 : 0;
        std::size_t made = 0;
        Replay replay(beams);
        chapters.make = [&](std::size_t i) {
            if (progress) progress(made++, 2 * chapters.titles.size(), chapters.titles[i]);
            return i < first ? *notes : ChapterOf(beams[i - first], replay.Before(i - first), date, info);
        };
        const book::Document frame = book::MakeDocument({}, date);
        std::string error;
        Output& stream = bookStream ? *bookStream : out;
        const bool written = bookToOutput || bookStream
                                 ? book::WriteBookPdf(
                                       frame, chapters, [&stream](std::string_view bytes) { stream << bytes; }, error)
                                 : book::WriteBookPdf(frame, chapters, options.bookPath, error);
        if (!written) throw OutputError(error);
        stream.Flush();
        const Said summary = Say(Message::BookSummary, {bookToOutput ? Say(Message::StandardOutput) : Said(options.bookPath),
                                                        calculations == 1 ? Say(Message::OneCalculation)
                                                                          : Say(Message::Calculations, {std::to_string(calculations)})});
        if (bookToOutput || bookStream) {
            err << "karvelo-calc: " << EscapeForMessage(Text(Say(Message::BookOn, {summary}))) << '\n';
        } else {
            out << EscapeForMessage(Text(summary)) << '\n';
            out.Flush();
        }
    }
    return status;
}

}  // namespace karvelo::cli
