#!/usr/bin/env bash
# Runs a command on a virtual screen (Xvfb) of its own, and stops the screen
# after it; the command's exit status is this script's.
#
# Xvfb picks a free display number itself and writes it once it takes
# connections (-displayfd), so two screens started at the same moment never
# race for one number, and nothing waits for a signal it may have missed.
# xvfb-run does both: it picks the number from the lock files it sees, and
# waits for the server's ready signal in a way that waits for good when the
# signal comes before the wait has started, which a loaded machine makes
# happen now and then.
# Usage: virtual-screen.sh <width>x<height>x<depth> <command> [argument ...]
set -euo pipefail
geometry=$1
shift
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)" >&2; exit 1; }
dir=$(mktemp -d)
xvfb=""
stop() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xvfb=$!
# Ready once its number is there whole, ended by its newline; two minutes
# only catch a server that never comes up.
for _ in $(seq 1200); do
  [ "$(tr -cd '\n' <"$dir/display" | wc -c)" -eq 0 ] || break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.1
done
number=$(head -n 1 "$dir/display")
[ -n "$number" ] || { echo "Xvfb gave no display number in two minutes" >&2; exit 1; }
set +e
DISPLAY=":$number" "$@"
status=$?
set -e
exit "$status"
