#!/usr/bin/env bash
# The desktop entry as a desktop starts it (gio launch): the window is told
# that a desktop started it (--desktop, on which it works in
# ~/Documents/Karvelo), with the file it was asked to open.
#   check_launcher.sh DESKTOP_ENTRY
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home"
cat >"$work/bin/karvelo" <<'PROGRAM'
#!/bin/sh
printf '%s\n' "$@" >"$KARVELO_LAUNCH_LOG"
PROGRAM
chmod +x "$work/bin/karvelo"
export HOME="$work/home" PATH="$work/bin:$PATH" KARVELO_LAUNCH_LOG="$work/started"
for file in "" "$work/KL 1.karvelo"; do
  rm -f "$work/started"
  if [ -n "$file" ]; then gio launch "$1" "$file"; else gio launch "$1"; fi
  for _ in $(seq 50); do [ -s "$work/started" ] && break; sleep 0.1; done
  expected="--desktop${file:+
$file}"
  [ "$(cat "$work/started" 2>/dev/null)" = "$expected" ] || {
    echo "started as: $(cat "$work/started" 2>/dev/null || echo never)"; echo "expected: $expected"; exit 1; }
done
echo "launcher starts the window as a desktop start"
