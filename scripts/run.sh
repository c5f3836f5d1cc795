#!/usr/bin/env bash
# Installs what is missing, builds Karvelo's window and starts it in the
# folder this script was started from, where each calculation writes its
# report file. Without a display the default beam goes through the
# command-line tool instead. Builds in build-run/ of the source tree, without
# tests or benchmarks, and only the program it starts.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$source_dir/build-run
bash "$source_dir/scripts/setup-debian.sh"
(cd "$source_dir" && cmake --preset run >/dev/null)
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build "$build_dir" -j2 --target karvelo
  exec "$build_dir/ui/karvelo"
fi
cmake --build "$build_dir" -j2 --target karvelo-calc
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open."
echo "Running the default beam through karvelo-calc instead (report file in $(pwd)):"
echo '{}' | "$build_dir/tools/karvelo-calc" -
