#!/usr/bin/env bash
# Checks the include rules of the source tree: only src/framework includes
# Qt's widget, GUI and printing headers, and every include of a program
# header points to the file's own layer or one below it.
# Usage: layer-rules.sh <source root> [Qt header folder ...]
# The Qt header folders (QtWidgets, QtGui, QtPrintSupport) tell which class
# headers (<QPainter>, <QImage>, ...) belong to those modules.
set -u
root=${1:-.}
shift
cd "$root/src" || exit 2

qtHeaders=$(for d in "$@"; do ls "$d" 2>/dev/null; done | sort -u | tr '\n' ' ')

grep -rn -E '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' . |
awk -v qt="$qtHeaders" '
BEGIN {
  n = split(qt, names, " ")
  for (i = 1; i <= n; i++) qtGui[names[i]] = 1
  # A layer and the layers it may include.
  rules["framework"]  = "framework"
  rules["listbox"]    = "framework listbox"
  rules["mergegrid"]  = "framework listbox mergegrid"
  rules["document"]   = "framework listbox mergegrid document"
  rules["editing"]    = "framework listbox mergegrid document editing"
  rules["printing"]   = "framework listbox mergegrid document printing"
  rules["mainwindow"] = "framework listbox mergegrid document editing printing mainwindow"
  rules["app"]        = "framework listbox mergegrid document editing printing mainwindow app"
  bad = 0
}
{
  split($0, parts, ":")
  file = substr(parts[1], 3)          # without "./"
  line = parts[2]
  split(file, path, "/")
  layer = path[1]
  if (!(layer in rules)) { printf "src/%s: a folder that is no layer\n", file; bad = 1; next }
  if (!match($0, /include[[:space:]]*[<"][^>"]+[>"]/)) next
  target = substr($0, RSTART, RLENGTH)
  sub(/^include[[:space:]]*[<"]/, "", target)
  sub(/[>"]$/, "", target)
  head = target
  sub(/\/.*/, "", head)
  if (target ~ /^(QtWidgets|QtGui|QtPrintSupport)(\/|$)/ || (head == target && target in qtGui)) {
    if (layer != "framework") { printf "src/%s:%s: %s includes Qt'"'"'s %s\n", file, line, layer, target; bad = 1 }
    next
  }
  if (head == target || !(head in rules)) next
  if (index(" " rules[layer] " ", " " head " ") == 0) {
    printf "src/%s:%s: %s includes %s, from a layer above or beside it\n", file, line, layer, target
    bad = 1
  }
}
END {
  if (!bad) print "layer rules: clean"
  exit bad
}'
