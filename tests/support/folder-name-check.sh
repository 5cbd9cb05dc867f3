#!/usr/bin/env bash
# Starts the program from a folder whose name is no text (an archive from
# another system unpacked as "Quorvin f\xfcr Studio", in Latin-1), from
# another folder, as the install check starts it. Qt cannot name the
# program's folder then, so the program keeps its files in the user's data
# folder ($XDG_DATA_HOME/Quorvin): that folder gets the starter user.bay from
# beside the program, and the current folder, which holds a user.bay of its
# own, is left as it was.
# Usage: folder-name-check.sh <quorvin executable> <starter user.bay>
set -euo pipefail
program=$1
starter=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder=$scratch/$'Quorvin f\xfcr Studio'
here=$scratch/elsewhere
mkdir "$folder" "$here" "$scratch/home"
cp "$program" "$folder/quorvin"
cp "$starter" "$folder/user.bay"
printf 'Mine,6,7,40,5\n' >"$here/user.bay"
before=$(ls -A "$here")

(cd "$here" && HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data QT_QPA_PLATFORM=offscreen \
  QUORVIN_EXIT_AT_FIRST_PAINT=1 timeout 120 "$folder/quorvin") >"$scratch/out" 2>&1 || {
  echo "the program did not start and end by itself:"; cat "$scratch/out"; exit 1; }
grep -q '^first-paint ' "$scratch/out" || { echo "no first paint:"; cat "$scratch/out"; exit 1; }

status=0
cmp "$starter" "$scratch/home/data/Quorvin/user.bay" || {
  echo "the data folder did not get the starter"; ls -AR "$scratch/home"; status=1; }
[ "$(ls -A "$here")" = "$before" ] || { echo "the current folder changed:"; ls -A "$here"; status=1; }
[ "$(cat "$here/user.bay")" = 'Mine,6,7,40,5' ] || { echo "the current folder's user.bay changed"; status=1; }
[ "$(ls -A "$folder")" = $'quorvin\nuser.bay' ] || { echo "files made beside the program:"; ls -A "$folder"; status=1; }
[ "$status" -eq 0 ] && echo "started from a folder whose name is no text: the data folder took its files"
exit "$status"
