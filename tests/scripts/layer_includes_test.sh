#!/usr/bin/env bash
# The application's includes run one way, screens to data: a view model or the
# form model includes no widget or page, and the data layers and
# infrastructure include nothing above them. Lists every include that breaks
# that, so a move that brings one back fails here, not in review.
set -uo pipefail
APP=$(cd "$(dirname "$0")/../../src/app" && pwd)
cd "$APP"
found=0
check() {
  local pattern=$1; shift
  local hits
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($pattern)/" "$@" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "includes above their layer ($pattern from $*):"
    echo "$hits"
    found=1
  fi
}
check 'widget|page' view_model
check 'widget|page|view_model' form_model
check 'widget|page|view_model|form_model' use_case
check 'page|widget|view_model|form_model|use_case' infrastructure database repository entity event constant
[ $found -eq 0 ] && echo "layer includes: every include runs one way"
exit $found
