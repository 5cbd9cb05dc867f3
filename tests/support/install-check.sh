#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# once: the program, its icon, its menu entry and the starter user.bay land
# where they belong, and the first run gives the program's folder the
# starter user.bay.
# Usage: install-check.sh <build folder> <starter user.bay>
set -euo pipefail
build=$1
starter=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for f in bin/quorvin share/quorvin/user.bay share/applications/quorvin.desktop \
         share/icons/hicolor/scalable/apps/quorvin.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; status=1; }
done
cmp "$starter" "$prefix/share/quorvin/user.bay" || status=1
grep -qx 'Exec=quorvin' "$prefix/share/applications/quorvin.desktop" || { echo "no Exec line"; status=1; }
grep -qx 'Icon=quorvin' "$prefix/share/applications/quorvin.desktop" || { echo "no Icon line"; status=1; }
[ "$status" -eq 0 ] || exit 1

# Nothing beside the installed program yet; its folder is writable here, so
# the first run copies the starter there.
[ ! -e "$prefix/bin/user.bay" ] || { echo "user.bay installed beside the program"; exit 1; }
HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data QT_QPA_PLATFORM=offscreen \
  QUORVIN_EXIT_AT_FIRST_PAINT=1 timeout 120 "$prefix/bin/quorvin" >"$scratch/out" 2>&1 || {
  echo "the installed program did not start and end by itself:"; cat "$scratch/out"; exit 1; }
grep -q '^first-paint ' "$scratch/out" || { echo "no first paint:"; cat "$scratch/out"; exit 1; }
cmp "$starter" "$prefix/bin/user.bay" || { echo "the first run did not copy the starter"; exit 1; }
echo "installed and started"
