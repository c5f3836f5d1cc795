#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests (the Debian
# package among them, unpacked into a scratch root).
#
#   KARVELO_INSTALL_CHECK=system   then also installs the package on this machine
#                                  with dpkg -i, runs both programs from there and
#                                  removes it (root; .ci/run sets it)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset release
cmake --build --preset release -j2
ctest --preset release -j2
if [ "${KARVELO_INSTALL_CHECK:-}" = system ]; then
  bash scripts/check-package.sh --system build
fi
