#!/usr/bin/env bash
# The layer check itself, over small trees: one file of each layer, then per
# case one more file with one include. An upward include is caught in every
# spelling the compiler takes; includes that run down, stay level or leave the
# application pass.
set -uo pipefail
CHECK=$(cd "$(dirname "$0")" && pwd)/layer_includes_test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

BASE='app/page/p.hpp app/widget/w.hpp app/view_model/v.hpp app/form_model/f.hpp app/use_case/u.hpp
app/repository/r.hpp app/database/d.hpp app/event/e.hpp app/entity/n.hpp app/constant/c.hpp
app/infrastructure/i.hpp app/infrastructure/dbc/x.hpp app/infrastructure/errors/zelk_error_message.cpp
app/di/di.hpp app/di/service_locator.hpp app/di/registration.hpp app/di/subsystem_registration.hpp
app/router/route.hpp app/router/route_pages.cpp app/app_start.cpp app/main.cpp quib/q.hpp'

# case <name> <pass|fail> <file> <include line>: on fail the check must name the file.
case_of() {
  local name=$1 expect=$2 file=$3 line=$4 tree=$work/$1 out rc f
  for f in $BASE; do mkdir -p "$tree/$(dirname "$f")" && : >"$tree/$f"; done
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >>"$tree/$file"
  out=$(bash "$CHECK" "$tree" 2>&1)
  rc=$?
  if [ "$expect" = pass ] && [ $rc -eq 0 ]; then
    echo "ok: $name"
  elif [ "$expect" = fail ] && [ $rc -eq 1 ] && grep -q "^$file:" <<<"$out"; then
    echo "ok: $name"
  else
    echo "FAILED: $name: expected $expect, got exit $rc:"
    echo "$out"
    failed=1
  fi
}

# Upward, each spelling once.
case_of from-app-root        fail app/infrastructure/a.cpp '#include "repository/r.hpp"'
case_of from-src             fail app/view_model/a.cpp     '#include "app/widget/w.hpp"'
case_of relative-up          fail app/infrastructure/dbc/a.cpp '#include "../../repository/r.hpp"'
case_of relative-through-app fail app/entity/a.hpp         '#include "../../app/use_case/u.hpp"'
case_of beside-the-file      fail app/di/service_locator.hpp '#include "di.hpp"'
case_of angled               fail app/constant/a.cpp       '#include <event/e.hpp>'
case_of spaced               fail app/form_model/a.cpp     '  #  include   "widget/w.hpp"'
case_of di-is-wiring         fail app/repository/a.cpp     '#include "di/di.hpp"'
case_of router-above-models  fail app/view_model/a.cpp     '#include "router/route.hpp"'
case_of registration-is-page fail app/widget/a.cpp         '#include "di/subsystem_registration.hpp"'
case_of base-below-records   fail app/infrastructure/a.cpp '#include "entity/n.hpp"'
case_of dbc-below-data       fail app/infrastructure/dbc/a.cpp '#include "database/d.hpp"'
case_of error-texts-not-base fail app/infrastructure/a.cpp '#include "errors/zelk_error_message.cpp"'
case_of folder-not-drawn     fail app/gadget/a.cpp         '#include "entity/n.hpp"'

# Down, level or out of the application.
case_of page-takes-all       pass app/page/a.cpp '#include "../widget/w.hpp"'
case_of page-takes-router    pass app/page/a.cpp '#include "router/route.hpp"'
case_of models-take-locator  pass app/view_model/a.cpp '#include "app/di/service_locator.hpp"'
case_of widget-takes-router  pass app/widget/a.cpp '#include "router/route.hpp"'
case_of data-takes-dbc       pass app/repository/a.cpp '#include "../infrastructure/dbc/x.hpp"'
case_of data-level           pass app/event/a.cpp '#include "repository/r.hpp"'
case_of texts-take-data      pass app/infrastructure/errors/zelk_error_message.cpp '#include "../../repository/r.hpp"'
case_of library              pass app/infrastructure/a.cpp '#include "quib/q.hpp"'
case_of system-header        pass app/entity/a.hpp '#include <vector>'
case_of commented-out        pass app/entity/a.hpp '// #include "page/p.hpp"'
case_of wiring-takes-pages   pass app/router/route_pages.cpp '#include "page/p.hpp"'

[ $failed -eq 0 ] && echo "layer check: every case as expected"
exit $failed
