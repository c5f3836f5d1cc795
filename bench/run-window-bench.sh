#!/usr/bin/env bash
# Start-up time, peak memory and Calculate response of the Karvelo window,
# against a bare Qt window built the same way, on the offscreen platform.
#
#   bash bench/run-window-bench.sh [BUILD_DIR] [RUNS]     (defaults: build-bench, 21)
#
# Each run is a whole process: start-up counts from the launching shell's
# clock just before exec until the window has been shown and painted once
# (the program then ends at once); peak memory is /usr/bin/time's maximum
# resident set size of that process. The programs take turns, so that other
# work on the machine disturbs them alike; medians are reported.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
runs="${2:-21}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
bench="$build/bench"
for p in karvelo-window-bench bare-window; do
  [ -x "$bench/$p" ] || { echo "missing $bench/$p: build the bench targets first" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time: run scripts/setup-debian.sh" >&2; exit 2; }

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
work="$(mktemp -d)"  # Calculate writes the report file into the current directory
trap 'rm -rf "$work"' EXIT
cd "$work"

# One start-up: prints "<startup ms> <peak KB>".
startup() {
  local out
  out="$(KARVELO_BENCH_T0=$EPOCHREALTIME /usr/bin/time -f 'peak_kb %M' "$@" --startup 2>&1)"
  echo "$(awk '$1 == "startup_ms" {print $2}' <<<"$out") $(awk '$1 == "peak_kb" {print $2}' <<<"$out")"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A ms kb
names=(bare bare_label karvelo)
for ((i = 0; i < runs; i++)); do
  for name in "${names[@]}"; do
    case $name in
      bare) r=$(startup "$bench/bare-window") ;;
      bare_label) r=$(startup "$bench/bare-window" --label) ;;
      karvelo) r=$(startup "$bench/karvelo-window-bench") ;;
    esac
    ms[$name]+="${r% *}"$'\n'
    kb[$name]+="${r#* }"$'\n'
  done
done

declare -A mms mkb
for name in "${names[@]}"; do
  mms[$name]=$(printf '%s' "${ms[$name]}" | median)
  mkb[$name]=$(printf '%s' "${kb[$name]}" | median)
done

echo "Window start-up, offscreen platform, median of $runs runs each (process start to main window shown):"
printf '  %-28s %8s ms  %8s KB peak\n' "bare Qt window" "${mms[bare]}" "${mkb[bare]}"
printf '  %-28s %8s ms  %8s KB peak\n' "bare Qt window with a label" "${mms[bare_label]}" "${mkb[bare_label]}"
printf '  %-28s %8s ms  %8s KB peak\n' "Karvelo" "${mms[karvelo]}" "${mkb[karvelo]}"
awk -v k="${mms[karvelo]}" -v b="${mms[bare]}" -v l="${mms[bare_label]}" \
    -v km="${mkb[karvelo]}" -v bm="${mkb[bare]}" -v lm="${mkb[bare_label]}" 'BEGIN {
  printf "  Karvelo / bare:            start-up %.2fx, peak memory %.2fx   (targets 1.3x)\n", k / b, km / bm
  printf "  Karvelo / bare with label: start-up %.2fx, peak memory %.2fx\n", k / l, km / lm
}'

echo "Calculate pressed to the memo filled (the default beam, report file written in a temporary directory):"
presses=$(( runs > 5 ? runs : 5 ))
declare -A press
keys=(first_press_ms first_press_cpu_ms press_median_ms press_cpu_median_ms)
for ((i = 0; i < 5; i++)); do
  out="$("$bench/karvelo-window-bench" --respond "$presses" 2>/dev/null)"
  for k in "${keys[@]}"; do press[$k]+="$(awk -v k="$k" '$1 == k {print $2}' <<<"$out")"$'\n'; done
done
m() { printf '%s' "${press[$1]}" | median; }
echo "  first press after start-up: $(m first_press_ms) ms wall, $(m first_press_cpu_ms) ms processor (median of 5 processes)"
echo "  later presses:              $(m press_median_ms) ms wall, $(m press_cpu_median_ms) ms processor (median of 5 processes, each the median of $((presses - 1)) presses)"
