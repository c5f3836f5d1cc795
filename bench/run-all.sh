#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all: the
# calculation core, karvelo-calc --csv on 100 000 beams, and the window
# start-up and response against a bare Qt window.
#
#   bash bench/run-all.sh [RUNS]    (window runs per program, default 21)
#
# Other work on the machine disturbs the figures: the benchmarks repeat and
# report medians; run it on a quiet machine for figures worth comparing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup-debian.sh
build="$root/build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVELO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target karvelo-bench-calc karvelo-bench-cli karvelo-bench-book karvelo-window-bench \
  bare-window

echo "== Calculation core (targets: a calculation under 1 us, report formatting to GBK under 5 us)"
"$build/bench/karvelo-bench-calc" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2
echo
echo "== karvelo-calc --csv on 100 000 beams (target: above 200 000 beams/s)"
"$build/bench/karvelo-bench-cli"
echo
echo "== Calculation book as PDF (targets: one beam under 50 ms, 1 000 beams under 30 s)"
QT_QPA_PLATFORM=offscreen "$build/bench/karvelo-bench-book"
echo
echo "== Window (targets: start-up and peak memory within 1.3x the bare window)"
bash bench/run-window-bench.sh "$build" "${1:-21}"
