#!/usr/bin/env bash
# Starts the program on X (a virtual screen of its own) a few times with no session bus
# running, as on a build machine: it must launch no bus and leave no process
# behind. Where no bus is known, libdbus would fork and run dbus-launch;
# a child forked while other threads allocate can hang before it runs
# anything (under the sanitizers' allocator it spins for good). libdbus runs
# dbus-launch from its own folder and, missing there, from the PATH: a
# dbus-launch of the test's own on the PATH notes each launch. Where a real
# dbus-launch is installed, that one would run, and the test is skipped.
# One run has a link to a live socket at $XDG_RUNTIME_DIR/bus, which libdbus
# does not follow: that is no bus either.
# Decision (docs/decisions.md): where no session bus runs, the program launches none.
# Usage: no-bus-check.sh <quorvin executable>
set -euo pipefail
program=$1
skip=77

if [ "${NO_BUS_CHECK_INSIDE:-}" != 1 ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit $skip; }
  if command -v dbus-launch >/dev/null || [ -e /usr/bin/dbus-launch ]; then
    echo "dbus-launch is installed: a launch could not be noted"
    exit $skip
  fi
  NO_BUS_CHECK_INSIDE=1 exec "$(dirname "$0")/virtual-screen.sh" 1280x1024x24 "$0" "$@"
fi

scratch=$(mktemp -d)
listener=""
trap '[ -z "$listener" ] || kill "$listener" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/run" "$scratch/elsewhere"
chmod 700 "$scratch/run"
cat >"$scratch/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >>"$scratch/launched"
exit 1
EOF
chmod +x "$scratch/bin/dbus-launch"

# A live Unix socket outside the runtime folder, listening until the end
# (perl's IO::Socket::UNIX is there wherever git is). Every wait here only
# catches what never comes: a loaded machine may take many times as long.
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1)
  or die "no socket: $!\n"; sleep 600' "$scratch/elsewhere/socket" &
listener=$!
for _ in $(seq 600); do
  [ -S "$scratch/elsewhere/socket" ] && break
  sleep 0.1
done
[ -S "$scratch/elsewhere/socket" ] || { echo "the listening socket was not made"; exit 1; }

status=0
for run in 1 2 3 4; do
  # Runs 1 to 3 have an empty runtime folder. In run 4 its bus is a link to
  # the live socket: libdbus looks at the path itself, not at what a link
  # points to, so that is no bus to it and it would launch one.
  [ "$run" = 4 ] && ln -s "$scratch/elsewhere/socket" "$scratch/run/bus"
  # A session of its own: whatever the program leaves running keeps its
  # session id.
  setsid env -u DBUS_SESSION_BUS_ADDRESS PATH="$scratch/bin:$PATH" XDG_RUNTIME_DIR="$scratch/run" \
    QT_QPA_PLATFORM=xcb QUORVIN_EXIT_AT_FIRST_PAINT=1 \
    timeout 300 "$program" >"$scratch/out" 2>&1 &
  session=$!
  wait $session || { echo "run $run did not start and end by itself:"; cat "$scratch/out"; exit 1; }
  grep -q '^first-paint ' "$scratch/out" || { echo "run $run: no first paint:"; cat "$scratch/out"; exit 1; }
  left=$(pgrep -s "$session" || true)
  if [ -n "$left" ]; then
    echo "run $run left processes behind:"
    ps -o pid,ppid,pcpu,args -p "$(echo $left | tr ' ' ,)" || true
    kill -9 $left 2>/dev/null || true
    status=1
  fi
  if [ -e "$scratch/launched" ]; then
    echo "run $run launched a session bus:"
    cat "$scratch/launched"
    rm "$scratch/launched"
    status=1
  fi
done
[ "$status" -eq 0 ] &&
  echo "started and ended without a session bus, and with a link at its path: none launched, nothing left"
exit "$status"
