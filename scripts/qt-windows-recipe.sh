# What decides the build of Qt for Windows: the patches applied, the features
# configured, how it is compiled and installed. scripts/build-qt-windows.sh
# sources this file; its folder is named after a hash of this file, the
# patches and the mingw-w64 toolchain file, so a change here (and only a change
# of what decides the build) makes a new folder. Fetching the sources, the
# cache, the lock and the prebuilt archives live in the driver, and changing
# them keeps every earlier build usable.
#
#   qt_windows_build SOURCE WORK PREFIX
#     SOURCE  qt6-base's unpacked Debian source (its patches applied)
#     WORK    a scratch folder for the build tree and the logs
#     PREFIX  where Qt is installed
# Uses $root (the project's folder) and log() from the driver.

qt_windows_build() {
  local src=$1 work=$2 prefix=$3 p start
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
    >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; return 1; }

  log "building (about 40 minutes on 2 cores; log in $work/build.log)"
  start=$(date +%s)
  cmake --build "$work/build" -j"${KARVELO_JOBS:-2}" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" --strip >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; return 1; }
  log "built in $(( ($(date +%s) - start) / 60 )) minutes"

  # The source package's name and version, for the licence note shipped with Karvelo.
  dpkg-parsechangelog -l "$src/debian/changelog" -S Version >"$prefix/debian-source-version"
  cp "$src/LICENSES/LGPL-3.0-only.txt" "$prefix/LGPL-3.0-only.txt" 2>/dev/null ||
    cp "$src/LICENSE.LGPL3" "$prefix/LGPL-3.0-only.txt"
}
