#!/usr/bin/env bash
# Installs Karvelo's Windows installer silently into a fresh Wine prefix and
# uses the installed programs as a user would, as a Western Windows (code page
# 1252) and as a Chinese one (936):
#   - karvelo.exe, started through its Start-menu shortcut on an X display
#     (Xvfb) with Wine's own Windows platform: the window "Karvelo" appears, a
#     click on 计  算 writes the default report in the shortcut's working folder
#     (Documents\Karvelo) byte for byte as on Linux, the memo shows it, 关  于
#     opens the About window; a screenshot of each is kept for review in
#     build-windows/installer-test/, and the Chinese captions are checked to be
#     drawn (not empty, not boxes);
#   - karvelo-calc.exe --book writes a PDF whose text equals the Linux book's,
#     with every font embedded;
#   - the silent uninstaller leaves no file of the installation behind, and the
#     user's reports where they were.
#
#   scripts/check-windows-installer.sh SETUP.exe
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 SETUP.exe" >&2; exit 2; }
setup=$(realpath "$1")
root=$PWD
user=$(id -un)

bash scripts/setup-debian.sh wine wine64 xdotool imagemagick python3-pil fonts-noto-cjk >&2
# The Linux programs, for the reference report and book.
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target karvelo-calc >/dev/null

work=$root/build-windows/installer-test
rm -rf "$work"
mkdir -p "$work/home/Documents" "$work/linux"
fail() { echo "FAILED: $*" >&2; exit 1; }

# The reference: the default beam's report and book on Linux.
(cd "$work/linux" && echo '{}' | "$root/build/tools/karvelo-calc" >/dev/null &&
   echo '{}' | "$root/build/tools/karvelo-calc" --book book.pdf - >/dev/null)
report_name=碳纤维加固结果.txt
[ -f "$work/linux/$report_name" ] || fail "no Linux reference report"
# A beam file of another beam, for the file association, and its report.
beam_file='{"BaseNameEdit":"KL-5","MEdit":"600"}'
mkdir -p "$work/linux-beam"
(cd "$work/linux-beam" && echo "$beam_file" | "$root/build/tools/karvelo-calc" >/dev/null)
[ -f "$work/linux-beam/$report_name" ] || fail "no Linux reference report of the beam file"

# A fresh prefix whose user folders live in the scratch home, on its own X
# display; Wine sees Debian's Noto CJK fonts and no others, as a Windows with
# one Chinese font would.
export HOME=$work/home
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"  # no Mono/Gecko, no desktop menus
mkdir -p "$work/fonts"
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
start_xvfb 1024x768x24 "$work/xvfb.log" || fail "Xvfb did not start"
timeout 300 wineboot --init >/dev/null 2>&1 || fail "wineboot --init"

# Silent install, per user.
timeout 300 wine "$setup" /S || fail "the silent install"
wineserver -w
inst_win='C:\users\'"$user"'\AppData\Local\Programs\Karvelo'
inst=$(winepath -u "$inst_win" 2>/dev/null)
[ -x "$inst/karvelo.exe" ] || [ -f "$inst/karvelo.exe" ] || fail "karvelo.exe not installed in $inst"
version=$(sed -n 's/^"DisplayVersion"="\(.*\)"$/\1/p' "$WINEPREFIX/user.reg" | head -n 1)
[ -n "$version" ] || fail "no entry in Apps & features"
echo "installed Karvelo $version into $inst"
# The folder as a Windows user reads it: text files in lines for Notepad (CR LF
# throughout), and no DLL or program carrying its debugging symbols.
while IFS= read -r -d '' text; do
  if [ "$(grep -c $'\r$' "$text")" -ne "$(grep -c '' "$text")" ]; then
    fail "${text#"$inst"/} has lines not ended by CR LF"
  fi
done < <(find "$inst" -name '*.txt' -print0)
while IFS= read -r -d '' binary; do
  if x86_64-w64-mingw32-objdump -h "$binary" | grep -q ' \.debug_'; then
    fail "${binary#"$inst"/} is not stripped"
  fi
done < <(find "$inst" \( -name '*.dll' -o -name '*.exe' \) -print0)
startmenu=$(winepath -u 'C:\users\'"$user"'\AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Karvelo')
[ -f "$startmenu/Karvelo.lnk" ] || fail "no Start-menu shortcut"
documents=$(winepath -u 'C:\users\'"$user"'\Documents')
reports=$documents/Karvelo
[ -d "$reports" ] || fail "the shortcut's working folder Documents\\Karvelo was not made"

# Two books the same: their text, and their pages drawn at 60 dpi pixel for
# pixel (the differences left in $work/NAME-*).
compare_books() {  # REFERENCE BOOK NAME
  pdftotext -enc UTF-8 "$1" "$work/$3-reference.txt"
  pdftotext -enc UTF-8 "$2" "$work/$3.txt"
  diff -u "$work/$3-reference.txt" "$work/$3.txt" >"$work/$3.diff" ||
    fail "$3: the book's text differs from Linux's (see $work/$3.diff)"
  rm -f "$work/$3"-page-*.png "$work/$3"-reference-page-*.png
  pdftoppm -r 60 -png "$1" "$work/$3-reference-page"
  pdftoppm -r 60 -png "$2" "$work/$3-page"
  local reference page pixels
  for reference in "$work/$3"-reference-page-*.png; do
    page=${reference/-reference-page-/-page-}
    [ -f "$page" ] || fail "$3: the book has fewer pages than Linux's"
    pixels=$(compare -metric AE "$reference" "$page" "$page.diff.png" 2>&1 >/dev/null || true)
    [ "$pixels" = 0 ] || fail "$3: $(basename "$page") differs from Linux's in $pixels pixels (see $page.diff.png)"
  done
}

# The window, started through the shortcut, in each code page.
window_run() {  # NAME LOCALE
  local name=$1 locale=$2 wid shot
  rm -f "$reports/$report_name"
  LANG=$locale LC_ALL=$locale wine start /unix "$startmenu/Karvelo.lnk" >/dev/null 2>&1 &
  wid=$(timeout 120 xdotool search --sync --onlyvisible --name '^Karvelo$' | head -n 1) ||
    fail "$name: no window titled Karvelo"
  sleep 2  # let it draw
  shot=$work/karvelo-$name.png
  import -window "$wid" "$shot"
  /usr/bin/python3 "$root/packaging/windows/check_captions.py" "$shot" || fail "$name: captions not drawn (see $shot)"
  /usr/bin/python3 "$root/packaging/windows/check_captions.py" --fields "$shot" || fail "$name: faint text (see $shot)"
  # 计  算 (its button at 464,28, 63 × 25 in the client area).
  xdotool mousemove --window "$wid" 495 40 click 1
  for _ in $(seq 100); do [ -f "$reports/$report_name" ] && break; sleep 0.1; done
  [ -f "$reports/$report_name" ] || fail "$name: no report in Documents\\Karvelo after 计  算"
  sleep 1
  cmp "$work/linux/$report_name" "$reports/$report_name" || fail "$name: the report differs from Linux's"
  xdotool mousemove --window "$wid" 124 19 click 1  # the page 详细结果
  sleep 1
  import -window "$wid" "$work/karvelo-$name-result.png"
  /usr/bin/python3 "$root/packaging/windows/check_captions.py" --memo "$work/karvelo-$name-result.png" ||
    fail "$name: the memo does not show the report (see $work/karvelo-$name-result.png)"
  # The book exported from the window (its memo's context menu: the last
  # entry but one; the title-block dialog and the save dialog taken as they
  # come) is the book karvelo-calc makes on Linux: the same text and pages.
  if [ "$name" = zh_CN ]; then
    rm -f "$reports"/*计算书.pdf
    xdotool mousemove --window "$wid" 215 190 click 3
    sleep 1
    xdotool key Up Up Return
    sleep 2
    xdotool key Return  # 计算书信息: OK
    sleep 3
    xdotool key Return  # the save dialog: the suggested name in Documents\Karvelo
    local book=""
    for _ in $(seq 150); do
      book=$(find "$reports" -name '*计算书.pdf' -size +1k | head -n 1)
      [ -n "$book" ] && break
      sleep 0.2
    done
    [ -n "$book" ] || fail "$name: the window exported no book into Documents\\Karvelo"
    sleep 2
    compare_books "$work/linux/book.pdf" "$book" "$name-window"
    echo "$name: the window's book is karvelo-calc's (text and pages)"
  fi
  # 关  于 (at 464,108).
  xdotool mousemove --window "$wid" 495 120 click 1
  local about
  about=$(timeout 30 xdotool search --sync --onlyvisible --name '^关于$' | head -n 1) ||
    fail "$name: 关  于 opened no About window"
  import -window "$about" "$work/about-$name.png"
  xdotool key --window "$about" Escape
  echo "$name: window, report (byte for byte), memo and About window"
  wineserver -k >/dev/null 2>&1 || true
  sleep 1
}
window_run C C.UTF-8
window_run zh_CN zh_CN.UTF-8

# The file association: its registry entries, then the command they hold run
# as a double-click on a beam file on the Desktop runs it (from the file's
# folder; Wine's own start does not read per-user associations). The window
# opens that beam and works in Documents\Karvelo, so its report lands there,
# not beside the beam.
reg_value() {  # KEY: the key's default value
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'
}
[ "$(reg_value 'HKCU\Software\Classes\.karvelo')" = Karvelo.Beam ] ||
  fail ".karvelo is not associated with Karvelo.Beam"
command=$(reg_value 'HKCU\Software\Classes\Karvelo.Beam\shell\open\command')
[ "$command" = "\"$inst_win\\karvelo.exe\" --desktop \"%1\"" ] ||
  fail "the association runs: $command"
desktop=$(winepath -u 'C:\users\'"$user"'\Desktop')
mkdir -p "$desktop"
printf '%s\n' "$beam_file" >"$desktop/KL-5.karvelo"
rm -f "$reports/$report_name"
# Ended by wineserver -k below, as meant: its shell's word of that ("Killed") is not shown.
(cd "$desktop" && wine "$inst/karvelo.exe" --desktop "$(winepath -w "$desktop/KL-5.karvelo")" >/dev/null 2>&1) 2>/dev/null &
wid=$(timeout 120 xdotool search --sync --onlyvisible --name '^Karvelo - KL-5.karvelo$' | head -n 1) ||
  fail "the association opened no window titled \"Karvelo - KL-5.karvelo\""
sleep 2
xdotool mousemove --window "$wid" 495 40 click 1  # 计  算
for _ in $(seq 100); do [ -f "$reports/$report_name" ] && break; sleep 0.1; done
[ -f "$reports/$report_name" ] || fail "the beam opened through the association wrote no report in Documents\\Karvelo"
[ ! -e "$desktop/$report_name" ] || fail "the beam opened through the association wrote its report beside the beam"
sleep 1
cmp "$work/linux-beam/$report_name" "$reports/$report_name" ||
  fail "the report of the beam opened through the association differs from Linux's"
echo "file association: registry entries, the beam opened, its report in Documents\\Karvelo"
wineserver -k >/dev/null 2>&1 || true
sleep 1

# The book from the installed karvelo-calc.exe.
(cd "$work" && echo '{}' | wine "$inst/karvelo-calc.exe" --book book-windows.pdf - >/dev/null) ||
  fail "karvelo-calc.exe --book"
compare_books "$work/linux/book.pdf" "$work/book-windows.pdf" calc
pdffonts "$work/book-windows.pdf" | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
  fail "a font of the Windows book is not embedded: $(pdffonts "$work/book-windows.pdf")"
echo "karvelo-calc.exe --book: the same text and pages as on Linux, fonts embedded"

# Silent uninstall: it starts a copy of itself and returns at once.
wine "$inst/uninstall.exe" /S
for _ in $(seq 100); do [ -e "$inst" ] || break; sleep 0.2; done
wineserver -w
[ ! -e "$inst" ] || fail "left behind: $(cd "$inst" && find . -type f)"
[ ! -e "$startmenu" ] || fail "Start-menu folder left behind"
grep -q 'Uninstall\\\\Karvelo\]' "$WINEPREFIX/user.reg" && fail "the Apps & features entry is left"
[ -f "$reports/$report_name" ] || fail "the uninstaller removed the user's report"
echo "uninstalled: nothing of the installation left, the user's reports kept"
