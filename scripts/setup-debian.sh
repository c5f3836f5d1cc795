#!/usr/bin/env bash
# Installs the Debian packages that building and testing Karvelo needs, when
# any is missing, and the locales the tests switch to. Packages named on the
# command line are installed the same way (scripts/check-windows.sh names its
# cross compiler and Wine). Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  poppler-utils
  nlohmann-json3-dev
  time
  fonts-wqy-zenhei
  fonts-arphic-uming fonts-dejavu-core
  qt6-translations-l10n
  locales
  xvfb openbox x11-utils
  clang libclang-rt-14-dev
  dpkg-dev file groff-base desktop-file-utils librsvg2-bin
  shared-mime-info libglib2.0-bin
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# German (a decimal comma, for the number tests) and Chinese (the users'
# locale: the window tests run in it too, and the Windows runs under Wine).
for name in de_DE zh_CN; do
  locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" || $SUDO localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
