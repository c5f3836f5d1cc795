// karvelo-calc --csv as a whole process on a floor of 100 000 beams: the CSV
// is generated here, the real program runs on it with its output going to a
// file, and the rate is reported in beams per second of wall-clock time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <vector>

#include "bench/temp_dir.h"
#include "calc/input_catalogue.h"
#include "tools/floor_table.h"
#include "verification/worked_beams.h"

#ifndef KARVELO_CALC_PATH
#error "KARVELO_CALC_PATH must name the karvelo-calc program"
#endif

namespace {

using namespace karvelo;

constexpr int kBeams = 100000;

std::string Cell(const TBaseInput& in, const InputSpec& field) {
    if (auto text = std::get_if<std::string TBaseInput::*>(&field.member)) return in.*(*text);
    if (auto index = std::get_if<std::int32_t TBaseInput::*>(&field.member)) return std::to_string(in.*(*index));
    return in.*std::get<bool TBaseInput::*>(field.member) ? "true" : "false";
}

// Every input member as a column; each row with an identifier of its own.
// The rows go round the worked beams that complete (every road of the
// flexural solve, the shear variants); every 50th row is instead one of the
// beams whose calculation stops, a few per floor as a mistyped value gives.
std::string FloorCsv(int beams = kBeams) {
    std::vector<TBaseInput> completing, stopping;
    for (const auto& beam : verification::WorkedBeams())
        (beam.error == ErrorKind::None ? completing : stopping).push_back(verification::InputOf(beam));
    std::string csv;
    for (std::size_t c = 0; c < kInputs.size(); ++c)
        csv += (c ? "," : "") + std::string(kInputs[c].name);
    csv += "\r\n";
    for (int n = 0; n < beams; ++n) {
        const auto i = static_cast<std::size_t>(n);
        TBaseInput in = n % 50 == 49 ? stopping[(i / 50) % stopping.size()] : completing[i % completing.size()];
        in.BaseNameEdit = "L-" + std::to_string(n + 1);
        for (std::size_t c = 0; c < kInputs.size(); ++c) {
            std::string cell = Cell(in, kInputs[c]);
            if (cell.find_first_of(",\"\r\n") != std::string::npos) std::abort();  // not needed by these beams
            csv += (c ? "," : "") + cell;
        }
        csv += "\r\n";
    }
    return csv;
}

// The same beams as JSON Lines, one input set per line.
std::string FloorJsonLines(int beams) {
    std::string csv = FloorCsv(beams), out;
    std::size_t start = csv.find("\r\n") + 2;
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        std::string_view row(csv.data() + start, end - start);
        out += '{';
        for (std::size_t c = 0; c < kInputs.size(); ++c) {
            const std::size_t comma = row.find(',');
            const std::string_view cell = row.substr(0, comma);
            row.remove_prefix(comma == std::string_view::npos ? row.size() : comma + 1);
            const auto& field = kInputs[c];
            out += (c ? ",\"" : "\"") + std::string(field.name) + "\":";
            if (std::holds_alternative<std::string TBaseInput::*>(field.member)) out += "\"" + std::string(cell) + "\"";
            else out += cell;
        }
        out += "}\n";
        start = end + 2;
    }
    return out;
}

// Runs `program args...` in `dir` with standard output to `output` there and
// standard error to err.txt; returns the exit status, and the program's
// processor time and peak resident memory.
int Run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& dir,
        double& cpuSeconds, long* maxRssKb = nullptr, const char* output = "out.csv") {
    pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        int out = ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0) {
    }
    if (maxRssKb) *maxRssKb = usage.ru_maxrss;
    cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void BM_CsvFloor(benchmark::State& state) {
    const char* override = std::getenv("KARVELO_CALC");
    const std::string program = override ? override : KARVELO_CALC_PATH;
    const TempDir dir;
    {
        std::ofstream(dir.path() / "floor.csv", std::ios::binary) << FloorCsv();
    }
    double cpu = 0;
    for (auto _ : state) {
        // The floor holds beams whose calculation stops, so the status is 1.
        double seconds = 0;
        int status = Run(program, {"--csv", "floor.csv"}, dir.path(), seconds);
        cpu += seconds;
        if (status != 0 && status != 1) {
            state.SkipWithError(("karvelo-calc exited with status " + std::to_string(status)).c_str());
            break;
        }
    }
    state.counters["beams"] = benchmark::Counter(static_cast<double>(kBeams) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    // The program's own processor time (user and system), which other work on
    // the machine disturbs less than the wall clock.
    state.counters["beams_per_cpu_s"] = static_cast<double>(kBeams) * static_cast<double>(state.iterations()) / cpu;
    std::error_code ec;
    state.counters["out_MB"] = static_cast<double>(std::filesystem::file_size(dir.path() / "out.csv", ec)) / 1e6;
}
BENCHMARK(BM_CsvFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// Peak memory of a run over 1 000 000 lines, JSON Lines (--json) and CSV, the
// output thrown away: the input is read and printed a line at a time, so the
// peak must not depend on the length of the input.
void BM_PeakMemory(benchmark::State& state, bool csv) {
    constexpr int kLines = 1000000;
    const char* override = std::getenv("KARVELO_CALC");
    const std::string program = override ? override : KARVELO_CALC_PATH;
    const TempDir dir;
    {
        std::ofstream(dir.path() / "input", std::ios::binary) << (csv ? FloorCsv(kLines) : FloorJsonLines(kLines));
    }
    long peakKb = 0;
    double cpu = 0;
    for (auto _ : state) {
        const int status = Run(program, {csv ? "--csv" : "--json", "input"}, dir.path(), cpu, &peakKb, "/dev/null");
        if (status != 0 && status != 1) {
            state.SkipWithError(("karvelo-calc exited with status " + std::to_string(status)).c_str());
            break;
        }
    }
    std::error_code ec;
    state.counters["input_MB"] = static_cast<double>(std::filesystem::file_size(dir.path() / "input", ec)) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["lines_per_cpu_s"] = kLines / cpu;
}
BENCHMARK_CAPTURE(BM_PeakMemory, json_lines, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_PeakMemory, csv, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A floor as the floor window opens it (200 beams, the mix above): read by
// karvelo-calc's reader and every row calculated on a fresh record with the
// book's summary row (its conclusion, the layer table's runs), beside
// karvelo-calc --csv run as a process on the same file. The table's rows
// are held for the window, so its memory grows with the beams (bytes_per_beam).
constexpr int kFloorBeams = 200;

void BM_FloorTableOpen(benchmark::State& state) {
    const TempDir dir;
    const std::string path = (dir.path() / "floor.csv").string();
    std::ofstream(path, std::ios::binary) << FloorCsv(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        cli::Floor floor = cli::ReadFloorCsv(path);
        if (floor.rows.size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the floor's rows are not all there");
            break;
        }
        bytes = sizeof(cli::FloorRow) * floor.rows.capacity();
        for (const cli::FloorRow& row : floor.rows) {
            bytes += row.result.csv.capacity();
            for (const std::string& cell : row.result.summary) bytes += cell.capacity();
        }
        benchmark::DoNotOptimize(floor);
    }
    state.counters["beams"] = benchmark::Counter(static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    state.counters["bytes_per_beam"] = static_cast<double>(bytes) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_FloorTableOpen)->Arg(kFloorBeams)->Arg(10 * kFloorBeams)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CsvFloorOf200(benchmark::State& state) {
    const char* override = std::getenv("KARVELO_CALC");
    const std::string program = override ? override : KARVELO_CALC_PATH;
    const TempDir dir;
    std::ofstream(dir.path() / "floor.csv", std::ios::binary) << FloorCsv(kFloorBeams);
    for (auto _ : state) {
        double seconds = 0;
        const int status = Run(program, {"--csv", "floor.csv"}, dir.path(), seconds);
        if (status != 0 && status != 1) {
            state.SkipWithError(("karvelo-calc exited with status " + std::to_string(status)).c_str());
            break;
        }
    }
}
BENCHMARK(BM_CsvFloorOf200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// `karvelo-bench-cli --write-floor FILE` writes the generated floor and ends,
// to profile karvelo-calc on it; anything else runs the benchmark.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-floor") {
        std::ofstream(argv[2], std::ios::binary) << FloorCsv();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
