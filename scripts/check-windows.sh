#!/usr/bin/env bash
# Karvelo for Windows, built and tested on this Debian machine:
#   1. Qt for Windows from Debian's sources (scripts/build-qt-windows.sh; built
#      once per machine and cached, about 40 minutes the first time);
#   2. everything cross-built with mingw-w64 against it (the windows-cross
#      preset): both programs, the book renderer, the window and every test;
#   3. the tests under Wine twice: as a Western Windows (C locale, ANSI code
#      page 1252) and as a Chinese one (zh_CN.UTF-8, code page 936), the
#      window's Qt Test suites among them (offscreen); each run checks that
#      Windows really has the code page it asks for;
#   4. the installer and the zip (scripts/package-windows.sh), and the
#      installer installed, used and removed in a fresh Wine prefix
#      (scripts/check-windows-installer.sh).
#
# Wine gets a prefix of its own in build-windows/, a wineserver that stays up
# for the whole test run, and an initialised prefix before the first test:
# without these, Wine's start-up races the tests, and runs flake or hang.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh g++-mingw-w64-x86-64-posix wine wine64 nsis icoutils fonts-noto-cjk

qt=$(bash scripts/build-qt-windows.sh | tail -n 1)
export KARVELO_QT_WINDOWS=$qt
build=build-windows
cmake --preset windows-cross
timeout 2400 cmake --build --preset windows-cross -j2

(
  export WINEPREFIX="$PWD/$build/wine-prefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"  # no Mono/Gecko installer, no menus
  unset DISPLAY WAYLAND_DISPLAY                                     # no dialogs
  mkdir -p "$WINEPREFIX"
  # The Qt DLLs and the mingw runtime DLLs that the programs and tests load.
  runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
  export WINEPATH="$(winepath -w "$qt/bin" 2>/dev/null);$(winepath -w "$runtime" 2>/dev/null);$(winepath -w "$pthread" 2>/dev/null)"
  # Qt's offscreen platform on Windows draws with the fonts of one folder:
  # the faces the Windows folder ships (book/fonts.h) and DejaVu Sans.
  fonts="$PWD/$build/wine-fonts"
  mkdir -p "$fonts"
  ln -sf /usr/share/fonts/truetype/arphic/uming.ttc /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc \
    /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$fonts/"
  export WINEQT_QPA_FONTDIR="$(winepath -w "$fonts" 2>/dev/null)"

  wineserver -p >/dev/null 2>&1 || true  # one may already be up for this prefix
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  timeout 300 wineboot --init >/dev/null 2>&1 || { echo "wineboot --init failed or timed out"; exit 1; }

  run_tests() {
    local name=$1 locale=$2 codepage=$3
    echo "== Windows tests under Wine: $name ($locale, code page $codepage)"
    # A test that fails is run once more: now and then a Wine process ends
    # at its start, within 10 ms, with no output at all (seen once in CI,
    # on a test of constant data). A fault of ours fails both times.
    LANG=$locale LC_ALL=$locale KARVELO_EXPECT_ACP=$codepage \
      timeout 1200 ctest --test-dir "$build" --output-on-failure -j2 --timeout 180 --repeat until-pass:2
  }
  # Wine stores file names in the Unix locale's encoding: C.UTF-8 rather than C,
  # so that the Chinese report name reaches the disk in the Western run too.
  run_tests "Western Windows" C.UTF-8 1252
  run_tests "Chinese Windows" zh_CN.UTF-8 936
  echo "== Windows build and tests under Wine: $SECONDS s"
)

# The installer and the zip, then the installer as a user meets it.
mapfile -t packages < <(bash scripts/package-windows.sh | tail -n 2)
echo "installer: ${packages[0]} ($(stat -c %s "${packages[0]}") bytes)"
echo "zip: ${packages[1]} ($(stat -c %s "${packages[1]}") bytes)"
bash scripts/check-windows-installer.sh "${packages[0]}"
