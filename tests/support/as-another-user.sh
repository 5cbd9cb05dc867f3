#!/usr/bin/env bash
# Runs the suites whose refusals only a user other than root meets (a file
# they may not write, a folder made read-only while a file is saved, a
# user.bay they may not open) as such a user, when the tests run as root:
# root may write any file, so there those tests skip or narrow themselves,
# and a fault that let a user write over a file they may not write would go
# unseen. Run by another user, they ran already, and this run is skipped.
#
# The clone may lie where that user cannot enter (under root's home, say),
# so the test programs run from copies in a folder of their own, with their
# fixtures, the leak suppressions and a home, runtime and temporary folder
# the user may use. Any test that still skips there fails the run, and so
# does failing to switch user.
# Usage: as-another-user.sh <lsan suppressions> (<program> <gtest filter> <fixture folder or ->)...
set -euo pipefail
skip=77
[ "$(id -u)" -eq 0 ] || { echo "not root: these suites ran as this user already"; exit $skip; }
suppressions=$1
shift
user=$(id -u nobody) && group=$(id -g nobody) || { echo "no user nobody to run as"; exit 1; }
scratch=$(mktemp -d /tmp/quorvin-as-user.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# Readable by that user whatever root's umask (077 makes a copy root's
# alone, and a sanitized program that cannot read its suppressions stops).
install -m 0644 "$suppressions" "$scratch/lsan.supp"
mkdir -m 700 "$scratch/home" "$scratch/run" "$scratch/tmp"
chown "$user:$group" "$scratch/home" "$scratch/run" "$scratch/tmp"
setpriv --reuid="$user" --regid="$group" --clear-groups true ||
  { echo "setpriv could not switch to user $user"; exit 1; }
# The programs run from the scratch folder: a /tmp mounted noexec allows no
# program to run from it.
install -m 0755 "$(type -P true)" "$scratch/runs"
setpriv --reuid="$user" --regid="$group" --clear-groups "$scratch/runs" || {
  echo "user $user cannot run programs from $(dirname "$scratch") (is it mounted noexec?):"
  echo "these suites need a /tmp that programs may be run from"
  exit 1
}

# LeakSanitizer reads its suppressions only once it finds a leak: a copy the
# user may not read would pass unseen until then, so it is read now.
setpriv --reuid="$user" --regid="$group" --clear-groups cat "$scratch/lsan.supp" >/dev/null || {
  echo "user $user cannot read the leak suppressions copied to $scratch/lsan.supp"
  exit 1
}

status=0
n=0
while [ $# -ge 3 ]; do
  program=$1 filter=$2 fixtures=$3
  shift 3
  n=$((n + 1))
  here=$scratch/program-$n
  mkdir "$here"
  cp "$program" "$here/"
  # The program's folder holds the starter user.bay, as beside the build's.
  [ ! -e "$(dirname "$program")/user.bay" ] || cp "$(dirname "$program")/user.bay" "$here/"
  fixture_dir=""
  if [ "$fixtures" != - ]; then
    cp -r "$fixtures" "$here/fixtures"
    fixture_dir=$here/fixtures
  fi
  chmod -R a+rX "$here"
  out=$scratch/out-$n
  if ! (cd "$here" && setpriv --reuid="$user" --regid="$group" --clear-groups \
        env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/tmp" \
        QUORVIN_TEST_DIR="$fixture_dir" \
        LSAN_OPTIONS="suppressions=$scratch/lsan.supp:print_suppressions=0" \
        "./$(basename "$program")" --gtest_filter="$filter") >"$out" 2>&1; then
    echo "$(basename "$program") --gtest_filter=$filter failed as user $user:"
    cat "$out"
    status=1
    continue
  fi
  if grep -q '^\[  SKIPPED \]' "$out"; then
    echo "$(basename "$program") --gtest_filter=$filter skipped tests as user $user:"
    grep '^\[  SKIPPED \]' "$out"
    status=1
  fi
  ran=$(grep -c '^\[       OK \]' "$out" || true)
  if [ "$ran" -eq 0 ]; then
    echo "$(basename "$program") --gtest_filter=$filter ran no test as user $user"
    status=1
  fi
  echo "as user $user: $(basename "$program") $filter: $ran tests passed"
done
exit "$status"
