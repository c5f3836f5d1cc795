#!/usr/bin/env bash
# Builds Qt 6's base (Core, Gui, Widgets, PrintSupport, Test; the windows and
# offscreen platform plugins; the Windows styles) for 64-bit Windows with
# mingw-w64, as shared DLLs, from Debian's own source package, and prints the
# folder it is installed in on the last line of standard output.
#
# The build is done once per machine: it is installed in a cache outside the
# source tree, in a folder named after Qt's version and a hash of what decides
# the build (this script, the patches in packaging/windows/qt-patches and the
# toolchain file). An unchanged script finds its folder and returns at once; a
# changed one builds afresh. The first build takes about 40 minutes on 2 cores.
#
#   KARVELO_CACHE   the cache folder (default ~/.cache/karvelo)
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
hash=$(cat "$0" "${patches[@]}" cmake/mingw-w64-x86_64.cmake | sha256sum | cut -c1-12)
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

# Debian's sources: the same archive as the binary packages, as deb-src.
if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then
  log "adding deb-src entries"
  sources=/etc/apt/sources.list.d/karvelo-deb-src.sources
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO tee "$sources" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

work=$cache/qt-$version-work
rm -rf "$work" "$prefix"
mkdir -p "$work"
log "fetching qt6-base $version's sources into $work"
(cd "$work" && apt-get source -qq qt6-base >&2 2>"$work/fetch.log") || { cat "$work/fetch.log" >&2; exit 1; }
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
for p in "${patches[@]}"; do
  log "applying $p"
  patch -d "$src" -p1 --quiet <"$root/$p"
done

# Only what Karvelo uses. OpenGL off through its input (FEATURE_opengl alone
# leaves dynamicgl on); Direct2D and tablet events need headers that Debian's
# source lacks (src/3rdparty/wintab).
log "configuring"
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DINPUT_opengl=no \
  -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }

log "building (about 40 minutes on 2 cores; log in $work/build.log)"
start=$(date +%s)
cmake --build "$work/build" -j"${KARVELO_JOBS:-2}" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" --strip >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
log "built in $(( ($(date +%s) - start) / 60 )) minutes"

# The source package's name and version, for the licence note shipped with Karvelo.
dpkg-parsechangelog -l "$src/debian/changelog" -S Version >"$prefix/debian-source-version"
cp "$src/LICENSES/LGPL-3.0-only.txt" "$prefix/LGPL-3.0-only.txt" 2>/dev/null ||
  cp "$src/LICENSE.LGPL3" "$prefix/LGPL-3.0-only.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
