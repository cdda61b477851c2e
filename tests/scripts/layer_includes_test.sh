#!/usr/bin/env bash
# The application's includes run one way, screens to data (docs/layers.md).
# Every include is resolved as the compiler resolves it: a quoted one first
# beside the including file (so "../x.hpp" counts), then from src/ ("app/…")
# and from src/app ("repository/…"); an angled one from the last two only.
# The file it names has the level of the longest entry below that starts its
# path; an include of a higher level fails, as does a source file no entry
# places, so a new folder has to be drawn before it builds in. Libraries and
# system headers resolve outside src/app and are not looked at.
#
# Usage: layer_includes_test.sh [SRC]   SRC holds app/ (default: this repository's src/).
set -uo pipefail
SRC=${1:-$(dirname "$0")/../../src}
cd "$SRC" || exit 2
[ -d app ] || { echo "no app/ under $SRC"; exit 2; }

# path under app/   level   layer, highest first. A file whose job is not its
# folder's gets an entry of its own; docs/layers.md draws the same table.
LEVELS='
app_start.                                   10 wiring
main.cpp                                     10 wiring
di/                                          10 wiring
router/route_pages.cpp                       10 wiring
page/                                        9  page
di/subsystem_registration.hpp                9  page
widget/                                      8  widget
router/                                      8  widget
view_model/                                  7  view_model
form_model/                                  6  form_model
use_case/                                    5  use_case
repository/                                  4  data
database/                                    4  data
event/                                       4  data
infrastructure/errors/zelk_error_message.cpp 4  data
infrastructure/dbc/                          3  dbc
entity/                                      2  record
constant/                                    2  record
infrastructure/                              1  base
di/service_locator.hpp                       1  base
di/registration.hpp                          1  base
'

tree=$(mktemp)
trap 'rm -f "$tree"' EXIT
find . -type f | sed 's|^\./||' | sort >"$tree"
sources=$(grep -E '^app/.*\.(cpp|hpp|h|cc|hh|inc)$' "$tree")
[ -n "$sources" ] || { echo "no sources under $SRC/app"; exit 2; }

# shellcheck disable=SC2086
awk -v levels="$LEVELS" -v tree="$tree" '
function norm(path,   n, parts, out, k, i) {
  n = split(path, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
  return path
}
function dirof(path) { sub(/\/[^\/]*$/, "", path); return path }
function place(path,   rel, i, best) {
  rel = substr(path, 5); best = 0
  for (i = 1; i <= nlevels; i++)
    if (substr(rel, 1, length(prefix[i])) == prefix[i] && length(prefix[i]) > length(prefix[best])) best = i
  return best
}
function resolve(name, angled, from,   c) {
  if (!angled) { c = norm(dirof(from) "/" name); if (c in exists) return c }
  c = norm(name); if (c in exists) return c
  c = norm("app/" name); if (c in exists) return c
  return ""
}
BEGIN {
  n = split(levels, rows, "\n")
  for (i = 1; i <= n; i++) {
    if (split(rows[i], f, " ") < 3) continue
    nlevels++; prefix[nlevels] = f[1]; rank[nlevels] = f[2]; layer[nlevels] = f[3]
  }
  prefix[0] = ""
  while ((getline line < tree) > 0) exists[line] = 1
  for (i = 1; i < ARGC; i++)
    if (!place(ARGV[i])) { print ARGV[i] ": no layer drawn for this file (tests/scripts/layer_includes_test.sh, docs/layers.md)"; bad++ }
}
FNR == 1 { from = FILENAME; mine = place(from) }
/^[ \t]*#[ \t]*include[ \t]*["<]/ {
  if (!mine) next
  line = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  angled = substr(line, 1, 1) == "<"
  close_at = index(substr(line, 2), angled ? ">" : "\"")
  if (!close_at) next
  name = substr(line, 2, close_at - 1)
  target = resolve(name, angled, from)
  if (target !~ /^app\//) next
  theirs = place(target)
  if (theirs && rank[theirs] > rank[mine]) {
    printf "%s:%d: includes %s (%s), above its layer %s\n", from, FNR, target, layer[theirs], layer[mine]
    bad++
  }
}
END {
  if (bad) { print bad " file(s) or include(s) out of their layer"; exit 1 }
  print "layer includes: every include runs one way"
}' $sources </dev/null
