#!/usr/bin/env bash
# Renders the first page of the default beam's calculation book as
# docs/book-page1.png, for the README: karvelo-calc writes the book, pdftoppm
# (poppler-utils) turns its first page into a picture.
#
#   bash scripts/book-page.sh [BUILD]    (build folder, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cd "$root"
bash scripts/setup-debian.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target karvelo-calc
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
echo '{}' | "$build/tools/karvelo-calc" --book "$tmp/book.pdf"
pdftoppm -png -r 80 -f 1 -l 2 "$tmp/book.pdf" "$tmp/page"
cp "$tmp"/page-1.png docs/book-page1.png
cp "$tmp"/page-2.png docs/book-page2.png
echo "docs/book-page1.png, docs/book-page2.png written"
