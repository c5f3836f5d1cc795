#!/usr/bin/env bash
# Runs a window test program on a display of its own: a virtual X server
# (Xvfb) on a free display number, with or without a window manager
# (openbox), and the program on Qt's xcb platform.
#   run-on-x-display.sh openbox|none PROGRAM [ARGUMENTS...]
# Fails, rather than skips, when the server or the window manager cannot be
# started.
set -uo pipefail

wm=$1
shift
work=$(mktemp -d)
server=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }
# Xvfb picks a free display number itself and writes it to descriptor 3.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
exec 4<"$work/display"
if ! read -r -t 20 number <&4; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
exec 4<&-
export DISPLAY=":$number"

if [ "$wm" = openbox ]; then
  command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  manager=$!
  # The window manager is ready once it has announced itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  export KARVELO_TEST_WINDOW_MANAGER=openbox
fi

QT_QPA_PLATFORM=xcb "$@"
