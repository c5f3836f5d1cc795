#!/usr/bin/env bash
# Builds Qt 6's base (Core, Gui, Widgets, PrintSupport, Test; the windows and
# offscreen platform plugins; the Windows styles) for 64-bit Windows with
# mingw-w64, as shared DLLs, from Debian's own source package, and prints the
# folder it is installed in on the last line of standard output.
#
# The build is done once per machine: it is installed in a cache outside the
# source tree, in a folder named after Qt's version and a hash of what decides
# the build (scripts/qt-windows-recipe.sh, the patches in
# packaging/windows/qt-patches and the toolchain file). A folder already there
# is used at once. Else a prebuilt archive of that very folder is unpacked when
# one is found (KARVELO_QT_ARCHIVES), else Qt is built, which takes about 40
# minutes on 2 cores.
#
#   KARVELO_CACHE        the cache folder (default ~/.cache/karvelo)
#   KARVELO_QT_ARCHIVES  a folder of prebuilt archives, each named after the
#                        folder it holds: qt-<version>-mingw64-<hash>.tar.xz
#                        (made with tar -cJf from inside the cache folder);
#                        only a cache: an archive of another build is never
#                        used
#
# Sources come only through apt (deb-src entries are added when missing).
# Qt's host tools (moc, rcc, uic) are Debian's native ones.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

log() { echo "build-qt-windows: $*" >&2; }

bash scripts/setup-debian.sh g++-mingw-w64-x86-64-posix dpkg-dev >&2

patches=(packaging/windows/qt-patches/*.patch)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/^[0-9]*://')
recipe=scripts/qt-windows-recipe.sh
hash=$(cat "$recipe" "${patches[@]}" cmake/mingw-w64-x86_64.cmake | sha256sum | cut -c1-12)
cache=${KARVELO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/karvelo}
prefix=$cache/qt-$version-mingw64-$hash

# One build at a time: a second caller (CI starts the build early, in the
# background) waits here and then finds it done.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi

# A prebuilt archive of this very folder: unpacked beside it and moved into
# place whole, so that a broken or interrupted unpacking leaves no folder that
# looks complete.
# An archive may also carry an earlier name of the same build: the hash was
# once taken over the whole of this script, and scripts/qt-windows-same-builds
# lists those names with the recipe's hash they were built by.
archive=${KARVELO_QT_ARCHIVES:+$KARVELO_QT_ARCHIVES/$(basename "$prefix").tar.xz}
held=$(basename "$prefix")
if [ -n "$archive" ] && [ ! -f "$archive" ]; then
  while read -r same earlier; do
    case $same in "$hash") ;; *) continue ;; esac
    if [ -f "$KARVELO_QT_ARCHIVES/qt-$version-mingw64-$earlier.tar.xz" ]; then
      archive=$KARVELO_QT_ARCHIVES/qt-$version-mingw64-$earlier.tar.xz
      held=qt-$version-mingw64-$earlier
      break
    fi
  done < <(grep -v '^#' scripts/qt-windows-same-builds)
fi
if [ -n "$archive" ] && [ -f "$archive" ]; then
  log "unpacking the prebuilt $(basename "$archive")"
  unpacked=$(mktemp -d "$cache/unpack.XXXXXX")
  if tar -xJf "$archive" -C "$unpacked" && [ -f "$unpacked/$held/.complete" ]; then
    rm -rf "$prefix"
    mv "$unpacked/$held" "$prefix"
    rm -rf "$unpacked"
    log "reusing $prefix"
    echo "$prefix"
    exit 0
  fi
  rm -rf "$unpacked"
  log "$(basename "$archive") does not hold a complete $(basename "$prefix"): building instead"
elif [ -n "$archive" ]; then
  log "no prebuilt archive $(basename "$archive") in $KARVELO_QT_ARCHIVES: building"
fi

# Debian's sources come from the same archive as the machine's binary
# packages: a deb-src entry for each of apt's deb entries of this Debian
# release (its own URIs, suites and keys), written when apt has none.
deb_src_entries() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  # deb822 files: each stanza whose types include deb and whose suites belong
  # to this release, with its types set to deb-src and its comments left out.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v release="$codename" '
      BEGIN { RS = "" }
      {
        n = split($0, line, "\n"); types = ""; suites = ""; enabled = "yes"; rest = ""
        for (i = 1; i <= n; i++) {
          if (line[i] ~ /^#/) continue
          key = tolower(line[i]); sub(/:.*/, "", key)
          value = line[i]; sub(/^[^:]*:[ \t]*/, "", value)
          if (key == "types") { types = " " value " "; continue }
          if (key == "suites") suites = " " value " "
          if (key == "enabled") enabled = tolower(value)
          rest = rest line[i] "\n"
        }
        if (types !~ /[ \t]deb[ \t]/ || enabled == "no") next
        if (suites !~ ("[ \t]" release "([-/][^ \t]*)?[ \t]")) next
        printf "Types: deb-src\n%s\n", rest
      }' "$f"
  done
  # One-line files: the deb lines of this release as deb-src lines, kept in
  # the one-line form (they go to a .list file).
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    grep -E "^[[:space:]]*deb[[:space:]].*[[:space:]]$codename([-/][^[:space:]]*)?[[:space:]]" |
    sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' >"$1.list-lines" || true
}

if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
  log "adding deb-src entries for apt's deb entries of this Debian release"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  scratch=$(mktemp -d)
  deb_src_entries "$scratch/entries" >"$scratch/entries.sources"
  [ -s "$scratch/entries.sources" ] || [ -s "$scratch/entries.list-lines" ] || {
    log "apt has no deb entries of this Debian release to take deb-src entries from"
    exit 1
  }
  [ -s "$scratch/entries.sources" ] &&
    $SUDO cp "$scratch/entries.sources" /etc/apt/sources.list.d/karvelo-deb-src.sources
  [ -s "$scratch/entries.list-lines" ] &&
    $SUDO cp "$scratch/entries.list-lines" /etc/apt/sources.list.d/karvelo-deb-src.list
  rm -rf "$scratch"
  $SUDO apt-get update -qq
fi

work=$cache/qt-$version-work
rm -rf "$work" "$prefix"
mkdir -p "$work"
log "fetching qt6-base $version's sources into $work"
(cd "$work" && apt-get source -qq qt6-base >&2 2>"$work/fetch.log") || { cat "$work/fetch.log" >&2; exit 1; }
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
# shellcheck source=scripts/qt-windows-recipe.sh
source "$root/$recipe"
qt_windows_build "$src" "$work" "$prefix"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
