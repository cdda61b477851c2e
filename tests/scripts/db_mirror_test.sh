#!/usr/bin/env bash
# The Debian mirror scripts/db reads from apt's sources, over sample folders.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/db
. "$ROOT/scripts/db"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# case <name> <os-release ID> <codename> <expected mirror, empty for none>; the
# files come as "path<TAB>content" on stdin, content with \n for new lines.
case_of() {
  local name=$1 id=$2 codename=$3 expected=$4 dir=$work/$1 path content got
  mkdir -p "$dir/apt/sources.list.d"
  printf 'ID=%s\nVERSION_CODENAME=%s\n' "$id" "$codename" >"$dir/os-release"
  while IFS=$'\t' read -r path content; do printf '%b' "$content" >"$dir/apt/$path"; done
  got=$(debian_mirror "$dir/apt" "$dir/os-release")
  if [ "$got" = "$expected" ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: expected '$expected', got '$got'"
    failed=1
  fi
}

case_of deb822-after-other-sources debian bookworm http://mirror.example/debian <<'FILES'
sources.list.d/a-node.sources	Types: deb\nURIs: https://node.example/node_20.x\nSuites: nodistro\nComponents: main\n
sources.list.d/debian.sources	Types: deb\n# http://old.example/debian\nURIs: http://mirror.example/debian\nSuites: bookworm bookworm-updates\nComponents: main\n\nTypes: deb\nURIs: http://mirror.example/debian-security\nSuites: bookworm-security\nComponents: main\n
FILES
case_of deb822-security-stanza-first debian bookworm http://mirror.example/debian <<'FILES'
sources.list.d/debian.sources	Types: deb\nURIs: http://mirror.example/debian-security\nSuites: bookworm-security\n\nTypes: deb deb-src\nURIs: http://mirror.example/debian\nSuites: bookworm\n
FILES
case_of deb822-disabled-and-source-only debian trixie http://second.example/debian <<'FILES'
sources.list.d/debian.sources	Enabled: no\nTypes: deb\nURIs: http://first.example/debian\nSuites: trixie\n\nTypes: deb-src\nURIs: http://src.example/debian\nSuites: trixie\n\nTypes: deb\nURIs: http://second.example/debian http://third.example/debian\nSuites: sid\n
FILES
case_of deb822-folded-suites debian bookworm http://mirror.example/debian <<'FILES'
sources.list.d/debian.sources	Types: deb\nURIs:\n http://mirror.example/debian\nSuites: bookworm-updates\n bookworm\n
FILES
case_of one-line-with-options debian bookworm http://mirror.example/debian <<'FILES'
sources.list	# deb http://commented.example/debian bookworm main\ndeb-src http://src.example/debian bookworm main\ndeb http://mirror.example/debian-security bookworm-security main\n  deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://mirror.example/debian bookworm main # the main one\n
FILES
case_of one-line-in-list-file debian bookworm http://mirror.example/debian <<'FILES'
sources.list.d/other.list	deb https://cloud.example/apt cloud-sdk-bookworm main\n
sources.list.d/zz.list	deb http://mirror.example/debian bookworm main contrib\n
FILES
case_of other-extensions-ignored debian bookworm "" <<'FILES'
sources.list.d/debian.sources.disabled	Types: deb\nURIs: http://off.example/debian\nSuites: bookworm\n
sources.list.d/debian.list.save	deb http://off.example/debian bookworm main\n
FILES
case_of other-distribution-suites ubuntu noble "" <<'FILES'
sources.list.d/ubuntu.sources	Types: deb\nURIs: http://archive.example/ubuntu\nSuites: noble noble-updates\n
FILES
case_of other-distribution-with-sid ubuntu noble http://mirror.example/debian <<'FILES'
sources.list.d/ubuntu.sources	Types: deb\nURIs: http://archive.example/ubuntu\nSuites: noble\n
sources.list.d/zz-debian.list	deb http://mirror.example/debian unstable main\n
FILES
mkdir -p "$work/none"
got=$(debian_mirror "$work/none/apt" "$work/none/os-release")
if [ -z "$got" ]; then echo "ok: no-sources"; else echo "FAILED: no-sources: got '$got'"; failed=1; fi
exit $failed
