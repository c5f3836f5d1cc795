#!/usr/bin/env bash
# Installs what is missing, builds Karvelo and starts its window. Without a
# display the default beam goes through the command-line tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ui/karvelo
fi
echo "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open."
echo "Running the default beam through build/tools/karvelo-calc instead:"
echo '{}' | ./build/tools/karvelo-calc -
