#!/usr/bin/env bash
# Checks the include rules of the source tree: only src/framework includes
# Qt's widget, GUI and printing headers, and every include of a program
# header points to the file's own layer or one below it. Then, since the
# framework's headers bring those Qt headers along, that no file outside
# src/framework uses a Qt widget, GUI or printing class all the same: by its
# name, or through a framework function that hands one out (Picture::Image,
# Control::Widget, ...), found in the framework's headers.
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
END { exit bad }'
status=$?

# Framework functions whose result is a Qt widget, GUI or printing object:
# declarations in the framework's headers that begin with such a type.
typeAlternatives=$(printf '%s' "$qtHeaders" | tr -s ' ' '|' | sed 's/^|//; s/|$//')
handedOut=$(grep -hoE "^[[:space:]]*((static|virtual|inline|constexpr)[[:space:]]+)*(const[[:space:]]+)?($typeAlternatives)[[:space:]]*[*&]*[[:space:]]*[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(" \
  framework/*.h | sed -E 's/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\($/\1/' | sort -u | tr '\n' ' ')

find . -path ./framework -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort |
xargs awk -v qt="$qtHeaders" -v fns="$handedOut" '
BEGIN {
  n = split(qt, names, " ")
  for (i = 1; i <= n; i++) alt = alt (i > 1 ? "|" : "") names[i]
  typeRe = "(^|[^A-Za-z0-9_])(" alt ")([^A-Za-z0-9_]|$)"
  m = split(fns, calls, " ")
  for (i = 1; i <= m; i++) calt = calt (i > 1 ? "|" : "") calls[i]
  callRe = "(\\.|->|::)(" calt ")[ \t]*\\("
  bad = 0
}
/^[ \t]*#[ \t]*include/ { next }
{
  file = substr(FILENAME, 3)
  line = $0
  sub(/\/\/.*$/, "", line)                # comments aside
  if (n > 0 && match(line, typeRe)) {
    t = substr(line, RSTART, RLENGTH); gsub(/^[^A-Za-z0-9_]|[^A-Za-z0-9_]$/, "", t)
    printf "src/%s:%d: uses Qt'"'"'s %s outside the framework\n", file, FNR, t; bad = 1
  }
  if (m > 0 && match(line, callRe)) {
    c = substr(line, RSTART, RLENGTH); sub(/^(\.|->|::)/, "", c); sub(/[ \t]*\($/, "", c)
    printf "src/%s:%d: calls %s, which hands out a Qt widget, GUI or printing object\n", file, FNR, c
    bad = 1
  }
}
END { exit bad }' || status=1

[ "$status" -eq 0 ] && echo "layer rules: clean"
exit "$status"
