#!/usr/bin/env bash
# The layer check on a copy of the sources, clean and then with one planted fault at a time: each
# fault must fail the check with its own message, and the clean copy must pass.
#   tests/scripts/check_layers_test.sh <source root>
set -euo pipefail

root="$(cd "${1:?usage: $0 <source root>}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/tree"
(cd "$root" && find . -mindepth 1 -maxdepth 1 -type d \
   ! -name '.*' ! -name 'build*' ! -name data ! -name tests -exec cp -r {} "$work/tree" \;)
cp "$root/CMakeLists.txt" "$work/tree"

# plant <file in the tree> <text>: the file for the next case; each case starts without them.
planted=()
plant() {
  printf '%b' "$2" >"$work/tree/$1"
  planted+=("$work/tree/$1")
}
unplant() {
  rm -f "${planted[@]}"
  planted=()
}

# expect <pass|fail> <what> [text the message must hold]
expect() {
  local output status=0
  output="$(bash "$work/tree/scripts/check_layers.sh" "$work/tree" 2>&1)" || status=$?
  if [ "$1" = pass ] && [ "$status" -ne 0 ]; then
    echo "FAIL: $2: the check failed: $output"
    failures=$((failures + 1))
  elif [ "$1" = fail ] && { [ "$status" -eq 0 ] || ! grep -qF -- "$3" <<<"$output"; }; then
    echo "FAIL: $2: expected a failure naming \"$3\", got: $output"
    failures=$((failures + 1))
  fi
  unplant
}

expect pass "the sources as they are"

plant personnel/planted.cpp 'int Sort_Key(void) { return PREFERENCE_ENTRY(84); }\n'
expect fail "a database macro naming the saved state, used in the simulation" \
  "through a macro: personnel/planted.cpp:1:"

plant database/planted.h \
  '#define PLANTED_ROUND \\\n    PREFERENCE_ENTRY(38)\n#define PLANTED_PAGE_ROUND (PLANTED_ROUND + 1)\n'
plant pages/planted.cpp 'int Round(void) { return PLANTED_PAGE_ROUND; }\n'
expect fail "a macro over a continued macro that names the saved state" \
  "through a macro: pages/planted.cpp:1:"

plant database/planted.h '#define PLANTED_COUNT 7\n#define PLANTED_TWICE (2 * PLANTED_COUNT)\n'
plant pages/planted.cpp 'int Count(void) { return PLANTED_TWICE; }\n'
expect pass "a database macro that names no saved state"

plant apps/season_builder/planted.cpp 'int Week(void) { return gSavedState.nWeek; }\n'
expect fail "a program naming the saved state" "outside database/: apps/season_builder/planted.cpp"

plant tools/planted.cpp '#include "shell/shell.h"\n'
expect fail "the tools library including the interface" "tools/planted.cpp includes shell/shell.h"

# An upward include however it is written, and between libraries that do not link each other.
while IFS='|' read -r file text; do
  plant "$file" "$text"
  expect fail "$file: $text" "$file includes"
done <<'CASES'
database/planted.cpp|#include <engine/engine.h>\n
database/planted.cpp|#include "../engine/engine.h"\n
database/planted.cpp|#include "database/../engine/engine.h"\n
database/planted.cpp|#define PLANTED_HEADER "engine/engine.h"\n#include PLANTED_HEADER\n
tools/planted.cpp|#include "reports/reports.h"\n
reports/planted.cpp|#include "tools/tools.h"\n
game/planted.cpp|#include "reports/reports.h"\n
personnel/planted.cpp|#include "engine/engine.h"\n
CASES

plant game/planted.cpp '#include "tools/tools.h"\n'
expect pass "the league operations including the tools they link"

plant apps/season_builder/planted.cpp '#include "shell/shell.h"\n'
expect pass "a program including the interface"

if [ "$failures" -gt 0 ]; then
  echo "check_layers_test: $failures case(s) failed"
  exit 1
fi
echo "check_layers_test: every case as expected"
