#!/usr/bin/env bash
# Runs check_layers.sh on small trees: an include from a lower window folder to a higher one
# fails unless its edge is listed, a downward one passes, and a listed edge that went fails.
# Usage: check_layers_trees_test.sh. Exits 1 when the check answers a tree wrongly.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check_layers.sh"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0
read -ra folders <<<"$(sed -n 's/^folders=(\(.*\))$/\1/p' "$check")"  # the folders it reads

# A tree with one file per window folder, and the architecture's table of listed edges.
make_tree() {
  rm -rf "$tree"/*
  mkdir -p "$tree/docs"
  cp "$root/CMakeLists.txt" "$tree"  # the libraries and what each links
  for folder in "${folders[@]}"; do mkdir -p "$tree/$folder"; done
  for folder in shell pages dialogs setup; do echo "#pragma once" >"$tree/$folder/$folder.h"; done
  printf '### Allowed upward includes\n\n| file | header | why |\n|---|---|---|\n%s\n\n### Next\n' \
    "${1:-}" >"$tree/docs/ARCHITECTURE.md"
}

# expect <0 pass | 1 fail> <case>: the check's answer on the tree as it stands.
expect() {
  local result=0
  bash "$check" "$tree" >/dev/null 2>&1 || result=1
  if [ "$result" != "$1" ]; then
    echo "check_layers_test: $2: the check answered $result, not $1" >&2
    failures=$((failures + 1))
  fi
}

for pair in "shell pages" "shell setup" "pages dialogs" "dialogs setup"; do
  read -r low high <<<"$pair"
  make_tree
  echo "#include \"$high/$high.h\"" >"$tree/$low/$low.cpp"
  expect 1 "$low including $high"
  make_tree
  echo "#include \"$low/$low.h\"" >"$tree/$high/$high.cpp"
  expect 0 "$high including $low"
done

make_tree '| `pages/pages.cpp` | `setup/setup.h` | on its way out |'
echo '#include "setup/setup.h"' >"$tree/pages/pages.cpp"
expect 0 "a listed edge"
rm "$tree/pages/pages.cpp"
expect 1 "a listed edge that went"

[ "$failures" -eq 0 ] || exit 1
echo "check_layers_test: every tree answered as expected"
