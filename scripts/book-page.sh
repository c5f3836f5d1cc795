#!/usr/bin/env bash
# Renders the pages of the default beam's calculation book that README shows:
#   docs/book-page1.png  page 1: title block, basis, conclusion, layer table and scheme
#   docs/book-page2.png  page 4: the last steps, the checks and the result
#   docs/book-page3.png  page 5: the figures
# karvelo-calc writes the book, pdftoppm (poppler-utils) turns the pages into
# pictures. The pictures of several beams and of a stopped calculation
# (docs/book-contents.png, docs/book-error.png) come from the book tests.
#
#   bash scripts/book-page.sh [BUILD]    (build folder, default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cd "$root"
bash scripts/setup-debian.sh
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j2 --target karvelo-calc
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
echo '{}' | "$build/tools/karvelo-calc" --book "$tmp/book.pdf"
pdftoppm -png -r 80 "$tmp/book.pdf" "$tmp/page"
cp "$tmp"/page-1.png docs/book-page1.png
cp "$tmp"/page-4.png docs/book-page2.png
cp "$tmp"/page-5.png docs/book-page3.png
echo "docs/book-page1.png, docs/book-page2.png, docs/book-page3.png written"
