# Sourced by the scripts that need an X display of their own.
#   start_xvfb GEOMETRY LOG
# starts a virtual X server (Xvfb) on a display number that is free: Xvfb picks
# it itself and writes it to a descriptor, so no other X server's number is
# ever taken. Sets xvfb_pid and exports DISPLAY; returns 1, with the server's
# log on standard error, when the server does not start within 20 seconds.
start_xvfb() {
  local geometry=$1 log=$2 fifo number
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; return 1; }
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$fifo" 2>"$log" &
  xvfb_pid=$!
  exec 4<"$fifo"
  rm -f "$fifo"
  if ! read -r -t 20 number <&4; then
    exec 4<&-
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    return 1
  fi
  exec 4<&-
  export DISPLAY=":$number"
}
