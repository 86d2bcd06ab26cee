#!/usr/bin/env bash
# The layer check on a copy of the sources, clean and then with every planted case at once: each
# fault must fail the check with its own message, each allowed include pass unnamed, and the clean
# copy must pass.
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

# plant <file in the tree> <text>
plant() {
  printf '%b' "$2" >"$work/tree/$1"
}

if ! output="$(bash "$work/tree/scripts/check_layers.sh" "$work/tree" 2>&1)"; then
  echo "FAIL: the sources as they are: the check failed: $output"
  failures=$((failures + 1))
fi

# Every case planted at once, each in a file of its own: one run of the check must name each
# faulty file with its message and leave every allowed file unnamed.
faults=()   # "what|text the message must hold"
allowed=()  # "what|the file that must not be named"
fault() {
  plant "$1" "$2"
  faults+=("$3|$4")
}
allow() {
  plant "$1" "$2"
  allowed+=("$3|$1")
}

fault personnel/planted_macro.cpp 'int Sort_Key(void) { return PREFERENCE_ENTRY(84); }\n' \
  "a database macro naming the saved state, used in the simulation" \
  "through a macro: personnel/planted_macro.cpp:1:"

plant database/planted_round.h \
  '#define PLANTED_ROUND \\\n    PREFERENCE_ENTRY(38)\n#define PLANTED_PAGE_ROUND (PLANTED_ROUND + 1)\n'
fault pages/planted_round.cpp 'int Round(void) { return PLANTED_PAGE_ROUND; }\n' \
  "a macro over a continued macro that names the saved state" \
  "through a macro: pages/planted_round.cpp:1:"

plant database/planted_count.h '#define PLANTED_COUNT 7\n#define PLANTED_TWICE (2 * PLANTED_COUNT)\n'
allow pages/planted_count.cpp 'int Count(void) { return PLANTED_TWICE; }\n' \
  "a database macro that names no saved state"

fault apps/season_builder/planted.cpp 'int Week(void) { return gSavedState.nWeek; }\n' \
  "a program naming the saved state" "outside database/: apps/season_builder/planted.cpp"

fault tools/planted_shell.cpp '#include "shell/shell.h"\n' \
  "the tools library including the interface" "tools/planted_shell.cpp includes shell/shell.h"

# fault_each <message>: each "file|text" line of the input planted in a file of its own
# (file_<n>.cpp) as a fault whose failure names that file followed by the message.
n=0
fault_each() {
  local file text
  while IFS='|' read -r file text; do
    n=$((n + 1))
    file="${file%.cpp}_$n.cpp"
    fault "$file" "$text" "$file: $text" "$file$1"
  done
}

# An upward include however it is written, and between libraries that do not link each other.
fault_each " includes" <<'CASES'
database/planted.cpp|#include <engine/engine.h>\n
database/planted.cpp|#include "../engine/engine.h"\n
database/planted.cpp|#include "database/../engine/engine.h"\n
database/planted.cpp|#define PLANTED_HEADER "engine/engine.h"\n#include PLANTED_HEADER\n
tools/planted.cpp|#include "reports/reports.h"\n
reports/planted.cpp|#include "tools/tools.h"\n
game/planted.cpp|#include "reports/reports.h"\n
personnel/planted.cpp|#include "engine/engine.h"\n
CASES

allow game/planted_tools.cpp '#include "tools/tools.h"\n' \
  "the league operations including the tools they link"
allow apps/season_builder/planted_shell.cpp '#include "shell/shell.h"\n' \
  "a program including the interface"

# The interface includes no write header of the database, however the include is written; the
# league operations may.
fault_each " includes database/teams_writes.h, a write header" <<'CASES'
dialogs/planted_writes.cpp|#include "database/teams_writes.h"\n
pages/planted_writes.cpp|#include <database/teams_writes.h>\n
setup/planted_writes.cpp|#include "../database/teams_writes.h"\n
shell/planted_writes.cpp|#define PLANTED_WRITES "database/teams_writes.h"\n#include PLANTED_WRITES\n
CASES
allow game/planted_writes.cpp '#include "database/teams_writes.h"\n' \
  "the league operations including a write header"

# The interface writes no reference global of the saved block but the listed view settings: each
# form of a write, also through a macro; reads and const bindings pass.
plant database/planted_alias.h \
  '#define PLANTED_USER gCommissionerMode\n#define PLANTED_SET_USER(n) (PLANTED_USER = (n))\n'
while IFS='|' read -r file global text; do
  n=$((n + 1))
  file="${file%.cpp}_$n.cpp"
  fault "$file" "$text" "$file: $text" "$file:1 writes $global of the saved block"
done <<'CASES'
pages/planted_global.cpp|gCommissionerMode|void F(void) { gCommissionerMode = 3; }\n
pages/planted_global.cpp|gCurrentWeek|void F(void) { gCurrentWeek += 1; }\n
dialogs/planted_global.cpp|gCurrentWeek|void F(void) { ++gCurrentWeek; }\n
dialogs/planted_global.cpp|gDraftPick|void F(void) { gDraftPick--; }\n
setup/planted_global.cpp|gDivisionNames|void F(void) { gDivisionNames[1][0] = 0; }\n
setup/planted_global.cpp|gRecordBook|void F(void) { Fill(&gRecordBook); }\n
shell/planted_global.cpp|gUniverseStats|void F(void) { int32_t* p = gUniverseStats; p[0] = 1; }\n
shell/planted_global.cpp|gDifficulty|void F(void) { int32_t& r = gDifficulty; r = 1; }\n
shell/planted_global.cpp|gSkinName|void F(void) { safe_strncpy(gSkinName, "x", 2); }\n
pages/planted_global.cpp|gCommissionerMode|void F(void) { PLANTED_USER = 2; }\n
dialogs/planted_global.cpp|gCommissionerMode|void F(void) { PLANTED_SET_USER(2); }\n
CASES
allow pages/planted_reads.cpp \
  'int F(void) {\n    const int32_t& r = gUserTeam;\n    const int32_t* p = gUniverseStats;\n    return r == gCurrentWeek && p[0] != 0 && PLANTED_USER >= 0;\n}\n' \
  "the interface reading the saved block's globals"
allow dialogs/planted_view.cpp 'void F(int n) { gDialogTeam = n; gScoutSlot++; }\n' \
  "the interface writing view settings"
sed -i 's/^| `gDialogTeam` |/| `gPlantedSetting` | planted |\n&/' "$work/tree/docs/ARCHITECTURE.md"
faults+=("a listed view setting that is no global|listed view setting gPlantedSetting is not")
# The tests reach the league through the doors: the saved state named in a test, the test door
# included outside tests/, and a test through the door.
mkdir -p "$work/tree/tests/planted"
fault tests/planted/teams_test.cpp 'int Id(void) { return gTeams[0].aPlayers[0].anVitalStats[0]; }\n' \
  "a test naming gTeams" "the saved state named in a test (use the database's doors or database/test_league_doors.h): tests/planted/teams_test.cpp:1:"
fault tests/planted/block_test.cpp 'const void* Block(void) { return &gSavedState; }\n' \
  "a test naming gSavedState" "named in a test (use the database's doors or database/test_league_doors.h): tests/planted/block_test.cpp:1:"
fault season/planted_door.cpp '#include "database/test_league_doors.h"\n' \
  "the test door included by the simulation" "the test door outside tests/: season/planted_door.cpp:1:"
allow tests/planted/door_test.cpp '#include "database/test_league_doors.h"\nint N(void) { return MissingTeamsFile(); }\n' \
  "a test through the test door, a name that holds gTeams inside a word"

status=0
output="$(bash "$work/tree/scripts/check_layers.sh" "$work/tree" 2>&1)" || status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL: the check passed the planted faults"
  failures=$((failures + 1))
fi
for entry in "${faults[@]}"; do
  if ! grep -qF -- "${entry#*|}" <<<"$output"; then
    echo "FAIL: ${entry%%|*}: no failure naming \"${entry#*|}\""
    failures=$((failures + 1))
  fi
done
for entry in "${allowed[@]}"; do
  if grep -qF -- "${entry#*|}" <<<"$output"; then
    echo "FAIL: ${entry%%|*}: the check named ${entry#*|}"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || echo "$output"

if [ "$failures" -gt 0 ]; then
  echo "check_layers_test: $failures case(s) failed"
  exit 1
fi
echo "check_layers_test: every case as expected"
