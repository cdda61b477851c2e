#!/usr/bin/env bash
# Background work is started through runInBackground alone. Qt 6.4 can run a
# continuation twice when it is attached while a worker finishes the future, so
# work started from the UI thread must finish there (runInBackground sees to
# it); a QtConcurrent::run elsewhere brings the race back.
#
# Usage: background_starts_test.sh [SRC]   SRC holds app/ (default: this repository's src/).
set -uo pipefail
SRC=${1:-$(dirname "$0")/../../src}
cd "$SRC" || exit 2
[ -d app ] || { echo "no app/ under $SRC"; exit 2; }
found=$(grep -rn --include='*.cpp' --include='*.hpp' 'QtConcurrent::run\b' app |
  grep -v '^app/infrastructure/async/background_task\.hpp:')
if [ -n "$found" ]; then
  echo "start background work with runInBackground (infrastructure/async/background_task.hpp), not QtConcurrent::run:"
  echo "$found"
  exit 1
fi
echo "every background start goes through runInBackground"
