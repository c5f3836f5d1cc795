#!/usr/bin/env bash
# Runs a window test program on a display of its own: a virtual X server
# (Xvfb) on a free display number, with or without a window manager
# (openbox), and the program on Qt's xcb platform.
#   run-on-x-display.sh openbox|none PROGRAM [ARGUMENTS...]
# Fails, rather than skips, when the server or the window manager cannot be
# started.
# A run that fails is run once more on a fresh server and window manager: a
# window manager just started now and then misses a window's activation
# under load (seen in CI: the main window not active after 15 s, on a run
# whose other tests passed). A fault of ours fails both times.
set -uo pipefail

wm=$1
shift
work=""
xvfb_pid=""
manager=""
finish() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
  work="" xvfb_pid="" manager=""
}
trap finish EXIT

# shellcheck source=scripts/xvfb.sh
source "$(dirname "$0")/../../scripts/xvfb.sh"

run_once() {
  work=$(mktemp -d)
  start_xvfb 1280x1024x24 "$work/xvfb.log" || return 1
  if [ "$wm" = openbox ]; then
    command -v openbox >/dev/null || { echo "openbox is not installed" >&2; return 1; }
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
      return 1
    fi
    export KARVELO_TEST_WINDOW_MANAGER=openbox
  fi
  QT_QPA_PLATFORM=xcb "$@"
}

run_once "$@"
status=$?
finish
[ "$status" -eq 0 ] && exit 0
echo "run-on-x-display: failed ($status); run once more on a fresh display" >&2
run_once "$@"
