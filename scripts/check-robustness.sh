#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan), then each libFuzzer target (build-fuzz, clang) for a short
# bounded time from its seed inputs, then the Windows build's tests under Wine
# (scripts/check-windows.sh). Any finding fails the script.
#
#   FUZZ_SECONDS=N   seconds per fuzz target (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

fuzz_seconds=${FUZZ_SECONDS:-30}

# Sanitizer build: unoptimised, which builds fastest; the checks do not
# depend on optimisation. No benchmarks.
cmake --preset asan
cmake --build --preset asan -j2
ctest --preset asan -j2
echo "== sanitizer build and suite: $SECONDS s"

# Fuzz build: the targets only.
cmake --preset fuzz
cmake --build --preset fuzz -j2

# New inputs go to a scratch corpus, so the committed seeds stay as they are;
# an input that breaks a target is kept in build-fuzz/findings/.
mkdir -p build-fuzz/findings
# Every target that fuzz/CMakeLists.txt declares, each with its seeds in fuzz/corpus/.
mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' | sort)
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz target was built"; exit 1; }
for exe in "${targets[@]}"; do
  target=${exe##*/fuzz_}
  scratch=build-fuzz/corpus/$target
  mkdir -p "$scratch"
  echo "== fuzz_$target for ${fuzz_seconds}s"
  "$exe" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/$target- \
    "$scratch" fuzz/corpus/$target 2>build-fuzz/fuzz_$target.log \
    || { tail -60 build-fuzz/fuzz_$target.log; exit 1; }
  grep -E 'stat::number_of_executed_units|stat::new_units_added' build-fuzz/fuzz_$target.log
done
echo "== sanitizer and fuzz checks: $SECONDS s"

# The Windows build (mingw-w64) and its tests under Wine, as a Western and as
# a Chinese Windows.
bash scripts/check-windows.sh
