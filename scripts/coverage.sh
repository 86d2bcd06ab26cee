#!/usr/bin/env bash
# What each folder's own test program runs of that folder: an instrumented Debug build without unity
# batching, each folder's suites run alone (the universe's left out), and an HTML report of its line
# and branch coverage per folder, <build>/coverage/<folder>/index.html, with one summary line each
# in <build>/coverage/summary.txt. game/ has no program of its own: its report is what all the
# programs run of it. A place to look for untested behaviour, never a figure to reach: a line a test
# runs without asserting on what it does is still untested.
#
#     scripts/coverage.sh <build folder> <installation folder to copy the universe from> [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: coverage.sh <build folder> <installation folder> [jobs]}
universe=${2:?usage: coverage.sh <build folder> <installation folder> [jobs]}
jobs=${3:-$(nproc)}
command -v gcovr >/dev/null || { echo "coverage.sh: gcovr is missing (Debian package gcovr)" >&2; exit 1; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=OFF \
  -DVANTO_LTO=OFF -DCMAKE_C_FLAGS=--coverage -DCMAKE_CXX_FLAGS=--coverage \
  -DCMAKE_EXE_LINKER_FLAGS=--coverage -DVANTO_UNIVERSE_FROM="$universe" > /dev/null
cmake --build "$build" -j "$jobs" --target quick_tests
build=$(cd "$build" && pwd)
out=$build/coverage
rm -rf "$out"
mkdir -p "$out"

for folder in core database engine season personnel reports tools game pages dialogs setup shell platform; do
  mkdir -p "$out/$folder"
  find "$build" -name '*.gcda' -delete
  suites="^$folder\\."
  [ "$folder" = game ] && suites="."
  if ! (cd "$build" && ctest -j "$jobs" -LE universe -R "$suites" > "$out/$folder/ctest.log" 2>&1); then
    echo "coverage.sh: a $folder suite failed; its figures cover what ran (see $out/$folder/ctest.log)" >&2
  fi
  summary=$(cd "$root" && gcovr -j "$jobs" --root "$root" --object-directory "$build" \
    --filter "$folder/" --exclude-unreachable-branches --html-details "$out/$folder/index.html" \
    --print-summary | grep -E '^(lines|branches):' | tr '\n' ' ')
  echo "$folder: $summary" | tee -a "$out/summary.txt"
done
echo "coverage.sh: the reports are in $out/<folder>/index.html"
