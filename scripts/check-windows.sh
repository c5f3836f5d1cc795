#!/usr/bin/env bash
# Cross-builds the calculation core, the report, karvelo-calc and their tests
# for 64-bit Windows with mingw-w64 (the windows-cross preset) and runs the
# tests under Wine twice: as a Western Windows (C locale, ANSI code page 1252)
# and as a Chinese one (zh_CN.UTF-8, code page 936). Each run checks that
# Windows really has the code page it asks for.
#
# Wine gets a prefix of its own in build-windows/, a wineserver that stays up
# for the whole check, and an initialised prefix before the first test:
# without these, Wine's start-up races the tests, and runs flake or hang.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh g++-mingw-w64-x86-64-posix wine wine64  # and zh_CN.UTF-8

build=build-windows
cmake --preset windows-cross
timeout 1800 cmake --build --preset windows-cross -j2

export WINEPREFIX="$PWD/$build/wine-prefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer at start-up
unset DISPLAY WAYLAND_DISPLAY                # no dialogs
mkdir -p "$WINEPREFIX"

wineserver -p >/dev/null 2>&1 || true  # one may already be up for this prefix
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
timeout 300 wineboot --init >/dev/null 2>&1 || { echo "wineboot --init failed or timed out"; exit 1; }

run_tests() {
  local name=$1 locale=$2 codepage=$3
  echo "== Windows tests under Wine: $name ($locale, code page $codepage)"
  LANG=$locale LC_ALL=$locale KARVELO_EXPECT_ACP=$codepage \
    timeout 900 ctest --test-dir "$build" --output-on-failure -j2 --timeout 120
}
# Wine stores file names in the Unix locale's encoding: C.UTF-8 rather than C,
# so that the Chinese report name reaches the disk in the Western run too.
run_tests "Western Windows" C.UTF-8 1252
run_tests "Chinese Windows" zh_CN.UTF-8 936
