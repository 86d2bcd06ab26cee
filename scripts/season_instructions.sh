#!/usr/bin/env bash
# The instructions of one year of the default universe (bench_season 1: the season, the playoffs,
# the off-season and the draft, every report written), counted by valgrind's callgrind inside
# Simulate_Seasons alone, so the universe's load is left out. The machine's load does not move an
# instruction count, which is why it is read beside the CPU figures of `make bench`.
#   scripts/season_instructions.sh [build folder]
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
command -v valgrind >/dev/null || { echo "season_instructions: valgrind is not installed" >&2; exit 1; }
[ -x "$build/bench_season" ] || { echo "season_instructions: $build/bench_season is not built" >&2; exit 1; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='Simulate_Seasons*' \
  "$build/bench_season" 1 >/dev/null 2>"$log"
count="$(sed -n 's/^==[0-9]*== Collected : *\([0-9]*\).*/\1/p' "$log")"
[ -n "$count" ] || { echo "season_instructions: callgrind gave no count" >&2; cat "$log" >&2; exit 1; }
# None counted: the program has no Simulate_Seasons of its own to enter (inlined into its caller).
[ "$count" -gt 0 ] || { echo "season_instructions: no instructions inside Simulate_Seasons in $build/bench_season" >&2; exit 1; }
awk -v n="$count" 'BEGIN { printf "year 1 of the default universe: %.3f G instructions\n", n / 1e9 }'
