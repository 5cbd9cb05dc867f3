#!/usr/bin/env bash
# Starts the program on X (under xvfb-run) a few times with no session bus
# running, as on a build machine: it must launch no bus and leave no process
# behind. Where no bus is known, libdbus would fork and run dbus-launch;
# a child forked while other threads allocate can hang before it runs
# anything (under the sanitizers' allocator it spins for good). libdbus runs
# dbus-launch from its own folder and, missing there, from the PATH: a
# dbus-launch of the test's own on the PATH notes each launch. Where a real
# dbus-launch is installed, that one would run, and the test is skipped.
# Decision (docs/decisions.md): where no session bus runs, the program launches none.
# Usage: no-bus-check.sh <quorvin executable>
set -euo pipefail
program=$1
skip=77

if [ "${NO_BUS_CHECK_INSIDE:-}" != 1 ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit $skip; }
  if command -v dbus-launch >/dev/null || [ -e /usr/bin/dbus-launch ]; then
    echo "dbus-launch is installed: a launch could not be noted"
    exit $skip
  fi
  NO_BUS_CHECK_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/run"
chmod 700 "$scratch/run"
cat >"$scratch/bin/dbus-launch" <<EOF
#!/bin/sh
echo "\$*" >>"$scratch/launched"
exit 1
EOF
chmod +x "$scratch/bin/dbus-launch"

status=0
for run in 1 2 3; do
  # A session of its own: whatever the program leaves running keeps its
  # session id. Only an empty runtime folder, so no bus is found there.
  setsid env -u DBUS_SESSION_BUS_ADDRESS PATH="$scratch/bin:$PATH" XDG_RUNTIME_DIR="$scratch/run" \
    QT_QPA_PLATFORM=xcb QUORVIN_EXIT_AT_FIRST_PAINT=1 \
    timeout 120 "$program" >"$scratch/out" 2>&1 &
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
done
if [ -e "$scratch/launched" ]; then
  echo "a session bus was launched:"
  cat "$scratch/launched"
  status=1
fi
[ "$status" -eq 0 ] && echo "started and ended without a session bus: none launched, nothing left"
exit "$status"
