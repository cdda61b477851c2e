#!/usr/bin/env bash
# scripts/setup with a busy package manager: a copy of the script runs over a
# fake apt-get whose locks (one for `update`'s lists, one for dpkg's, as the
# real one takes them) are files of this test, held by the test itself, so the
# machine's own apt is never touched.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
holder_pid=""
trap '[ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null; rm -rf "$work"' EXIT
failed=0

# The copy, with the icon font already in place so only the packages are set up.
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build/assets/font" "$work/bin"
cp "$ROOT/scripts/setup" "$tree/scripts/setup"
: >"$tree/build/assets/font/lucide.ttf"
sed -n 's/^LUCIDE_VERSION=//p' "$ROOT/scripts/setup" >"$tree/build/assets/font/VERSION"

# Every package missing; npm there but never to be run; no system database to stop.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "npm must not run" >&2\nexit 1\n' >"$work/bin/npm"
printf '#!/bin/sh\nexit 3\n' >"$work/bin/systemctl"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# apt-get fails at once while its lock is held, with apt's own words, else
# notes the call as done; FAKE_APT_REFUSE makes install fail for another reason.
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
lock=$FAKE_APT_DIR/dpkg-lock-frontend
[ "$1" = update ] && lock=$FAKE_APT_DIR/lists-lock
exec 9>>"$lock"
if ! flock -n 9; then
  echo "try: $*" >>"$FAKE_APT_DIR/log"
  echo "E: Could not get lock $lock. It is held by process $(cat "$lock.holder") (apt-get)" >&2
  exit 100
fi
if [ "$1" = install ] && [ -n "$FAKE_APT_REFUSE" ]; then
  echo "refused: $*" >>"$FAKE_APT_DIR/log"
  echo "E: Unable to locate package $FAKE_APT_REFUSE" >&2
  exit 100
fi
echo "done: $*" >>"$FAKE_APT_DIR/log"
FAKE
chmod +x "$work/bin/"*

# Bounds only what the test holds: the script's end or its word that it waits.
wait_until() {
  local i
  for i in $(seq 600); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# hold <lock name>: a process of the test holds the lock until release().
hold() {
  local lock=$FAKE_APT_DIR/$1
  mkfifo "$FAKE_APT_DIR/release"
  (
    exec 9>>"$lock"
    flock 9
    echo "$BASHPID" >"$lock.holder"
    read -r _ <"$FAKE_APT_DIR/release"
  ) &
  holder_pid=$!
  wait_until "[ -s '$lock.holder' ]"
}
release() {
  echo >"$FAKE_APT_DIR/release"
  wait "$holder_pid"
  holder_pid=""
}

# case <name> <lock held: lists-lock|dpkg-lock-frontend|none> <released: yes|no>
#      <ZELK_APT_WAIT> <expected exit> <expected calls of the fake, in order> [package install refuses]
case_of() {
  local name=$1 held=$2 released=$3 wait_s=$4 expect_rc=$5 expect_log=$6 out pid rc log problem=""
  export FAKE_APT_DIR=$work/$name FAKE_APT_REFUSE=${7:-}
  mkdir -p "$FAKE_APT_DIR"
  out=$FAKE_APT_DIR/out
  [ "$held" = none ] || hold "$held"
  PATH=$work/bin:$PATH ZELK_APT_WAIT=$wait_s bash "$tree/scripts/setup" >"$out" 2>&1 &
  pid=$!
  if [ "$held" != none ] && [ "$released" = yes ]; then
    # It waits, saying for what, and goes on once the lock is let go.
    wait_until "grep -q 'busy, waiting' '$out' || ! kill -0 $pid 2>/dev/null"
    if ! grep -q 'busy, waiting' "$out"; then
      problem="did not say it waits"
    elif ! grep -q "busy, waiting.* for $FAKE_APT_DIR/$held\. It is held by process $(cat "$FAKE_APT_DIR/$held.holder") (apt-get)" "$out"; then
      problem="did not name the lock and its process"
    elif ! kill -0 "$pid" 2>/dev/null; then
      problem="ended while the lock was still held"
    fi
    release
  fi
  wait "$pid"
  rc=$?
  [ "$held" = none ] || [ -z "$holder_pid" ] || release
  # Tries while held collapse to one line: how often it tried is the script's pace.
  log=$(uniq "$FAKE_APT_DIR/log" | sed 's/ --no-install-recommends.*//' | paste -sd '|')
  if [ -z "$problem" ] && [ $rc -ne "$expect_rc" ]; then problem="exit $rc, expected $expect_rc"; fi
  if [ -z "$problem" ] && [ "$log" != "$expect_log" ]; then problem="apt-get was called as '$log', expected '$expect_log'"; fi
  if [ -z "$problem" ] && [ "$released" = no ] && [ "$held" != none ] && ! grep -q "still busy after $wait_s s, giving up: $FAKE_APT_DIR/$held" "$out"; then
    problem="did not say why it gave up"
  fi
  if [ -z "$problem" ] && [ "$held" = none ] && grep -q 'busy' "$out"; then problem="said it waits for nothing"; fi
  if [ -n "$problem" ]; then
    echo "FAILED: $name: $problem; its output:"
    cat "$out"
    failed=1
  else
    echo "ok: $name"
  fi
}

case_of lists-busy-then-free lists-lock         yes 120 0   'try: update -qq|done: update -qq|done: install -y -qq'
case_of dpkg-busy-then-free  dpkg-lock-frontend yes 120 0   'done: update -qq|try: install -y -qq|done: install -y -qq'
case_of busy-past-the-limit  lists-lock         no  1   100 'try: update -qq'
case_of other-failure-at-once none              no  120 100 'done: update -qq|refused: install -y -qq' no-such-package
case_of not-busy             none               no  120 0   'done: update -qq|done: install -y -qq'

[ $failed -eq 0 ] && echo "setup lock: every case as expected"
exit $failed
