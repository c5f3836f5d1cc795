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
xvfb_pid=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1280x1024x24 "$work/xvfb.log" || exit 1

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
