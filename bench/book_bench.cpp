// The calculation book: one beam's book as a PDF (aim: under 50 ms), a book
// of 1 000 beams with its table of contents (aim: under 30 s), each from the
// calculation to the file on disk; and a book of 10 000 beams streamed as
// karvelo-calc --book writes it, each chapter made as its pages are drawn,
// with the process's peak memory (aim: under 60 MB, bookmarks included) and
// the processor time per beam. It runs first, so that its peak is its own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "bench/temp_dir.h"
#include "book/book_content.h"
#include "book/calc_run.h"
#include "book/packed_input.h"
#include "book/render/book_render.h"
#include "book/render/page_flow.h"
#include "verification/worked_beams.h"

namespace {

using namespace karvelo;

// The worked beams that complete and those that stop, in turn: chapters of
// every kind.
std::vector<TBaseInput> Beams(std::size_t count) {
    std::vector<TBaseInput> all;
    for (const verification::WorkedBeam& w : verification::WorkedBeams()) {
        TBaseInput in;
        if (w.apply) w.apply(in);
        in.BaseNameEdit = "KL-" + w.id;
        all.push_back(in);
    }
    std::vector<TBaseInput> beams;
    for (std::size_t i = 0; i < count; ++i) beams.push_back(all[i % all.size()]);
    return beams;
}

void Book(benchmark::State& state, std::size_t count) {
    TempDir dir;
    const std::string path = (dir.path() / "book.pdf").string();
    const std::vector<TBaseInput> beams = Beams(count);
    for (auto _ : state) {
        std::vector<book::Chapter> chapters;
        chapters.reserve(beams.size());
        TBaseRec Base;
        for (const TBaseInput& in : beams) chapters.push_back(book::BuildChapter(book::RunForBook(Base, in), "2026-12-13"));
        std::string error;
        if (!book::WriteBookPdf(book::MakeDocument(std::move(chapters), "2026-12-13"), path, error))
            state.SkipWithError(error.c_str());
    }
}

void BM_StreamedBookOf10000Beams(benchmark::State& state) {
    TempDir dir;
    const std::string path = (dir.path() / "book.pdf").string();
    const std::vector<TBaseInput> kinds = Beams(verification::WorkedBeams().size());
    constexpr std::size_t kBeams = 10000;
    for (auto _ : state) {
        // As karvelo-calc keeps a beam: its input packed; the record it ran
        // on (one record for all, as in JSON Lines) is made again in turn.
        std::vector<book::PackedInput> beams;
        book::ChapterSource chapters;
        TBaseRec Base;
        for (std::size_t i = 0; i < kBeams; ++i) {
            const TBaseInput& in = kinds[i % kinds.size()];
            beams.emplace_back(in);
            const book::Chapter chapter = book::BuildChapter(book::RunForBook(Base, in), "2026-12-13");
            chapters.titles.push_back(chapter.title);
            chapters.verdicts.push_back(chapter.verdict);
            chapters.summaries.push_back(chapter.summary);
        }
        TBaseRec record;
        chapters.make = [&](std::size_t i) {
            if (i == 0) record = TBaseRec{};  // each pass from the start
            return book::BuildChapter(book::RunForBook(record, beams[i].Unpack()), "2026-12-13");
        };
        std::string error;
        if (!book::WriteBookPdf(book::MakeDocument({}, "2026-12-13"), chapters, path, error))
            state.SkipWithError(error.c_str());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    // The bookmarks, appended to the file as an update: 1 when the book has
    // them (the update's trailer points back at the first one with /Prev).
    std::ifstream book(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = book.tellg(), tail = std::min<std::streamoff>(size, 4096);
    std::string end(static_cast<std::size_t>(tail), '\0');
    book.seekg(size - tail);
    book.read(end.data(), tail);
    const std::size_t trailer = end.rfind("trailer");
    state.counters["bookmarks"] = trailer != std::string::npos && end.find("/Prev", trailer) != std::string::npos ? 1 : 0;
    state.counters["cpu_ms_per_beam"] = cpu * 1000 / static_cast<double>(kBeams);
}
BENCHMARK(BM_StreamedBookOf10000Beams)->Unit(benchmark::kSecond)->Iterations(1);

void BM_OneBeamBookPdf(benchmark::State& state) { Book(state, 1); }
BENCHMARK(BM_OneBeamBookPdf)->Unit(benchmark::kMillisecond);

void BM_ThousandBeamBookPdf(benchmark::State& state) { Book(state, 1000); }
BENCHMARK(BM_ThousandBeamBookPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const karvelo::book::GuiApplicationScope gui;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
