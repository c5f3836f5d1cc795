// The calculation core in one process: a whole calculation from an input set
// to a filled record, the report text to GBK bytes, and the atomic write of
// the report file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/temp_dir.h"
#include "calc/calculation.h"
#include "report/file_io.h"
#include "report/gbk.h"
#include "report/report.h"
#include "report/run_calculation.h"
#include "verification/worked_beams.h"

namespace {

using namespace karvelo;

// The window's start values, calculated again and again on one record, as
// when Calculate is pressed repeatedly.
void BM_CalculateDefaultBeam(benchmark::State& state) {
    const TBaseInput input;
    TBaseRec Base;
    TCalcValues values;
    for (auto _ : state) {
        Calculate(Base, input, values);
        benchmark::DoNotOptimize(Base);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_CalculateDefaultBeam);

// The worked beams that complete: between them they take every road of the
// flexural solve (no fibre needed, negative discriminant, depth above the
// limit, cases 1 to 3) and the shear variants. One iteration is one beam.
std::vector<TBaseInput> CompletingBeams() {
    std::vector<TBaseInput> inputs;
    for (const auto& beam : verification::WorkedBeams())
        if (beam.error == ErrorKind::None) inputs.push_back(verification::InputOf(beam));
    return inputs;
}

void BM_CalculateMixedBeams(benchmark::State& state) {
    const std::vector<TBaseInput> inputs = CompletingBeams();
    TBaseRec Base;
    TCalcValues values;
    std::size_t i = 0;
    for (auto _ : state) {
        Base = TBaseRec{};
        Calculate(Base, inputs[i], values);
        benchmark::DoNotOptimize(Base);
        benchmark::DoNotOptimize(values);
        if (++i == inputs.size()) i = 0;
    }
    state.counters["beams"] = static_cast<double>(inputs.size());
}
BENCHMARK(BM_CalculateMixedBeams);

// The whole calculation as the window and karvelo-calc run it, report text
// included, without and with the trace of every quantity.
void BM_RunCalculationDefaultBeam(benchmark::State& state) {
    const TBaseInput input;
    TBaseRec Base;
    RunOptions options;
    options.trace = state.range(0) != 0;
    for (auto _ : state) {
        Outcome outcome = RunCalculation(Base, input, options);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_RunCalculationDefaultBeam)->ArgName("trace")->Arg(0)->Arg(1);

struct DefaultResult {
    TBaseRec Base;
    TCalcValues values;
    DefaultResult() { Calculate(Base, TBaseInput{}, values); }
};

// The 14 report lines of the default beam, formatted and converted to the
// bytes of the report file.
void BM_FormatReportToGbk(benchmark::State& state) {
    const DefaultResult r;
    for (auto _ : state) {
        std::string bytes = Utf8ToGbk(FormatReport(r.Base, r.values.section.Ate, r.values.flexure.x));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FormatReportToGbk);

// The same, as UTF-8 text only (the share of the GBK conversion is the
// difference to the benchmark above).
void BM_FormatReport(benchmark::State& state) {
    const DefaultResult r;
    for (auto _ : state) {
        std::string text = FormatReport(r.Base, r.values.section.Ate, r.values.flexure.x);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatReport);

// The text the memo shows, from the report text: to GBK and back, as the
// command-line tool does for every beam when it writes no file.
void BM_ReportAsShown(benchmark::State& state) {
    const DefaultResult r;
    const std::string text = FormatReport(r.Base, r.values.section.Ate, r.values.flexure.x);
    for (auto _ : state) {
        std::string shown = ReportAsShown(text);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ReportAsShown);

// Replacing the report file by the default beam's bytes: temporary file,
// write, fsync, rename, directory fsync. Dominated by the file system.
void BM_ReplaceReportFile(benchmark::State& state) {
    const DefaultResult r;
    const std::string bytes = Utf8ToGbk(FormatReport(r.Base, r.values.section.Ate, r.values.flexure.x));
    const TempDir dir;
    const std::filesystem::path file = ReportFilePath(dir.path());
    for (auto _ : state) ReplaceFileAtomically(file, bytes, kReportFileName);
}
BENCHMARK(BM_ReplaceReportFile)->Unit(benchmark::kMicrosecond);

// The whole report step of the window: format, caption, atomic write, read
// back and decode for the memo.
struct NullDisplay : ReportDisplay {
    void SetCaption(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void SetMemo(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_WriteReport(benchmark::State& state) {
    TBaseRec Base;
    const Outcome calculated = RunCalculation(Base, TBaseInput{});
    const TempDir dir;
    NullDisplay display;
    for (auto _ : state) {
        Outcome outcome = calculated;
        WriteReport(outcome, display, dir.path());
    }
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
