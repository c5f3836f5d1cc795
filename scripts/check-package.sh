#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks it: the
# files it holds, its dependencies, and its karvelo-calc on the default beam.
#
#   scripts/check-package.sh BUILD            unpacks the package into a scratch root
#                                             (dpkg -x); needs no privileges
#   scripts/check-package.sh --system BUILD   installs it on this machine (dpkg -i), checks
#                                             both programs there and removes it (dpkg -r),
#                                             with sudo when not run as root; only where
#                                             no karvelo package is installed already
set -euo pipefail

system=false
if [ "${1:-}" = "--system" ]; then
  system=true
  shift
fi
[ $# -eq 1 ] || { echo "usage: $0 [--system] BUILD" >&2; exit 2; }
build=$(cd "$1" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# The package, into the scratch folder so that a package in build/packages
# is left alone.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack"; }
shopt -s nullglob
debs=("$scratch"/packages/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, found: ${debs[*]:-none}"
deb=${debs[0]}
echo "package: $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# The files it holds: the programs, the desktop entry, the icon, the manual
# pages and the beam file's MIME type, nothing else (no test, benchmark or fuzz target).
expected="./usr/bin/karvelo
./usr/bin/karvelo-calc
./usr/share/applications/karvelo.desktop
./usr/share/doc/karvelo/copyright
./usr/share/icons/hicolor/scalable/apps/karvelo.svg
./usr/share/man/man1/karvelo-calc.1.gz
./usr/share/man/man1/karvelo.1.gz
./usr/share/man/zh_CN/man1/karvelo-calc.1.gz
./usr/share/mime/packages/karvelo.xml"
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "package files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"

# Its control fields; the library dependencies come from dpkg-shlibdeps, so
# they name the packages of the libraries the programs link.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6widgets6 qt6-qpa-plugins fonts-wqy-zenhei; do
  grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "Section is not science"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

# The default beam through an installed karvelo-calc, started in a folder of
# its own: the caption on standard output, and the report file in that
# folder holding the printed report as GBK with CR LF line ends.
check_default_beam() {  # PROGRAM
  local work
  work=$(mktemp -d "$scratch/work.XXXX")
  (cd "$work" && echo '{}' | "$1" >stdout.txt) || fail "$1 on the default beam"
  [ "$(head -n 1 "$work/stdout.txt")" = "bcf=762mm" ] \
    || fail "caption: $(head -n 1 "$work/stdout.txt")"
  local report="$work/碳纤维加固结果.txt"
  [ -f "$report" ] || fail "no report file in the working folder"
  [ "$(stat -c %s "$report")" -eq 648 ] || fail "report file of $(stat -c %s "$report") bytes, not 648"
  tail -n +2 "$work/stdout.txt" | sed 's/$/\r/' | iconv -f UTF-8 -t GBK >"$work/expected.txt"
  cmp "$work/expected.txt" "$report" || fail "report file differs from the printed report"
  echo "$1: bcf=762mm and the 648-byte GBK report"
}

if ! $system; then
  root="$scratch/root"
  dpkg-deb -x "$deb" "$root"
  if ldd "$root/usr/bin/karvelo" "$root/usr/bin/karvelo-calc" | grep 'not found'; then
    fail "a library of the programs is missing"
  fi
  check_default_beam "$root/usr/bin/karvelo-calc"
  exit 0
fi

# --system: a real installation on this machine.
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if dpkg-query -W -f='${Status}' karvelo 2>/dev/null | grep -q "ok installed"; then
  echo "A karvelo package is installed already; not replacing it. System check skipped."
  exit 0
fi
# dpkg waits for no one: retry while another apt-get or dpkg holds the lock.
dpkg_locked() {  # ARGS...
  local i
  for i in $(seq 1 60); do
    if $SUDO dpkg "$@" >"$scratch/dpkg.log" 2>&1; then return 0; fi
    grep -q "lock" "$scratch/dpkg.log" || { cat "$scratch/dpkg.log"; return 1; }
    sleep 5
  done
  cat "$scratch/dpkg.log"
  return 1
}
dpkg_locked -i "$deb" || fail "dpkg -i"
trap 'dpkg_locked -r karvelo || true; rm -rf "$scratch"' EXIT
[ "$(command -v karvelo-calc)" = /usr/bin/karvelo-calc ] || fail "karvelo-calc is not /usr/bin/karvelo-calc"
check_default_beam karvelo-calc
# The window: started on the offscreen platform it must still be running
# (in its event loop) when timeout stops it after five seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 karvelo >"$scratch/karvelo.log" 2>&1 || status=$?
[ $status -eq 124 ] || { cat "$scratch/karvelo.log"; fail "karvelo ended with status $status within 5 s"; }
echo "karvelo: running after 5 s"
dpkg_locked -r karvelo || fail "dpkg -r"
trap 'rm -rf "$scratch"' EXIT
for f in /usr/bin/karvelo /usr/bin/karvelo-calc /usr/share/applications/karvelo.desktop; do
  [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done
echo "dpkg -i, both programs and dpkg -r: fine"
