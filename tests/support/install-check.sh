#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program:
# the program, its icon, its menu entry and the starter user.bay land where
# they belong; the first run gives the program's folder the starter
# user.bay, and where that folder may not be written, the user's data folder
# ($XDG_DATA_HOME/Quorvin) gets it instead, unless that cannot be made
# either: then the program reads the user.bay beside it.
# Usage: install-check.sh <build folder> <starter user.bay>
set -euo pipefail
build=$1
starter=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

# Installed as a package installs it, folders open to every user whatever
# the umask this runs under (077 would leave them root's alone, and the run
# as another user below could reach neither the program nor its starter).
(umask 022 && cmake --install "$build" --prefix "$prefix" >/dev/null)
status=0
for f in bin/quorvin share/quorvin/user.bay share/applications/quorvin.desktop \
         share/icons/hicolor/scalable/apps/quorvin.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; status=1; }
done
cmp "$starter" "$prefix/share/quorvin/user.bay" || status=1
grep -qx 'Exec=quorvin' "$prefix/share/applications/quorvin.desktop" || { echo "no Exec line"; status=1; }
grep -qx 'Icon=quorvin' "$prefix/share/applications/quorvin.desktop" || { echo "no Icon line"; status=1; }
# The entry passes the desktop's own check, hints included, where it is at hand.
if command -v desktop-file-validate >/dev/null; then
  problems=$(desktop-file-validate "$prefix/share/applications/quorvin.desktop" 2>&1) || true
  [ -z "$problems" ] || { echo "$problems"; status=1; }
fi
[ "$status" -eq 0 ] || exit 1

# Nothing beside the installed program yet; its folder is writable here, so
# the first run copies the starter there.
[ ! -e "$prefix/bin/user.bay" ] || { echo "user.bay installed beside the program"; exit 1; }
# Starts the installed program once, as user $1 ("" for this one), with
# home $2; it ends by itself at its first paint.
start() {
  local as=() home=$2
  [ -z "$1" ] || as=(setpriv --reuid="$1" --regid="$1" --clear-groups)
  HOME=$home XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen QUORVIN_EXIT_AT_FIRST_PAINT=1 \
    timeout 120 "${as[@]}" "$prefix/bin/quorvin" >"$scratch/out" 2>&1 || {
    echo "the installed program did not start and end by itself:"; cat "$scratch/out"; exit 1; }
  grep -q '^first-paint ' "$scratch/out" || { echo "no first paint:"; cat "$scratch/out"; exit 1; }
}
start "" "$scratch/home"
cmp "$starter" "$prefix/bin/user.bay" || { echo "the first run did not copy the starter"; exit 1; }
[ ! -e "$scratch/home/data/Quorvin" ] || { echo "the data folder was made beside a writable program folder"; exit 1; }

# The program's folder read-only: the data folder takes the starter, from
# the install's share/quorvin, and nothing is written beside the program.
# The starter is read-only, as some packages keep their files: the copy is
# the user's own to save into all the same. Root writes anywhere, so there
# the program runs as nobody.
rm "$prefix/bin/user.bay"
chmod a-w "$prefix/bin" "$prefix/share/quorvin/user.bay"
user=""
if [ "$(id -u)" -eq 0 ]; then
  user=$(id -u nobody)
  chmod 755 "$scratch"
fi
mkdir -p "$scratch/home2"
[ -z "$user" ] || chown "$user" "$scratch/home2"
start "$user" "$scratch/home2"
chmod u+w "$prefix/bin"
[ ! -e "$prefix/bin/user.bay" ] || { echo "user.bay written beside a read-only program"; exit 1; }
cmp "$starter" "$scratch/home2/data/Quorvin/user.bay" || {
  echo "the fallback run did not copy the starter into the data folder"; ls -R "$scratch/home2"; exit 1; }
mode=$(stat -c %a "$scratch/home2/data/Quorvin/user.bay")
[ "$mode" = 644 ] || { echo "the copy of a read-only starter has mode $mode, not 644"; exit 1; }

# The program's folder read-only with a user.bay beside the program, and no
# data folder to be had (a read-only home): the program keeps its own
# folder and reads that file. Were the file not found, start-up would wait
# at its message and never paint.
install -m 0644 "$starter" "$prefix/bin/user.bay"
chmod a-w "$prefix/bin"
mkdir -p "$scratch/home3"
chmod a-w "$scratch/home3"
start "$user" "$scratch/home3"
chmod u+w "$prefix/bin" "$scratch/home3"
[ ! -e "$scratch/home3/data" ] || { echo "a data folder was made in a read-only home"; exit 1; }
echo "installed and started, in the program's folder, in the data folder and read-only"
