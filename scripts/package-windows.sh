#!/usr/bin/env bash
# Builds Karvelo for 64-bit Windows on this Debian machine and packs it:
#   build-windows/packages/Karvelo-<version>-win64-setup.exe   the installer (nsis)
#   build-windows/packages/Karvelo-<version>-win64.zip         the same folder, for users who may not run installers
# and prints both paths on its last two lines. Qt for Windows comes from
# scripts/build-qt-windows.sh (built once per machine, about 40 minutes the
# first time); the programs are cross-built with mingw-w64 in build-windows/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh g++-mingw-w64-x86-64-posix nsis icoutils fonts-noto-cjk >&2
qt=$(bash scripts/build-qt-windows.sh | tail -n 1)
export KARVELO_QT_WINDOWS=$qt

build=build-windows
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross -j2 --target karvelo karvelo-calc >&2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Karvelo-$version-win64
packages=$PWD/$build/packages
folder=$packages/$name
rm -rf "$folder"
mkdir -p "$packages"
cmake --install "$build" --prefix "$folder" --strip >/dev/null

# The installer's file list: what the folder holds, each file once to install
# and once to remove.
files=$packages/files.nsh
{
  echo '!ifndef KARVELO_UNINSTALL'
  (cd "$folder" && find . -type d | sort) | while read -r dir; do
    dir=${dir#.}; dir=${dir#/}
    echo "SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
    (cd "$folder/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
      echo "File \"$folder/${dir:+$dir/}${file#./}\""
    done
  done
  echo 'SetOutPath "$INSTDIR"'
  echo '!else'
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    dir=${dir#./}
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
  echo '!endif'
} >"$files"

setup=$packages/$name-setup.exe
rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" -DFILES="$files" \
  -DOUTFILE="$setup" packaging/windows/karvelo.nsi >&2

zip=$packages/$name.zip
rm -f "$zip"
(cd "$packages" && cmake -E tar cf "$zip" --format=zip "$name")

echo "$setup"
echo "$zip"
