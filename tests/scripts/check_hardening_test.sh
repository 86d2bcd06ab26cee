#!/usr/bin/env bash
# Runs check_hardening.sh on two small programs built here: one with the game's hardening passes,
# one fixed-address with partial RELRO and no stack protector fails, naming what it lacks.
# Usage: check_hardening_test.sh. Exits 1 when the check answers a program wrongly.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check_hardening.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat >"$dir/probe.c" <<'PROBE'
#include <stdio.h>
int main(int argc, char** argv) {
  char line[16];
  snprintf(line, (size_t)argc * 8, "%s%d", argv[0], argc);
  return line[0] == 'x';
}
PROBE
cc -O2 -fPIE -pie -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,relro,-z,now \
  "$dir/probe.c" -o "$dir/hardened"
cc -O2 -fno-pie -no-pie -fno-stack-protector -U_FORTIFY_SOURCE -Wl,-z,relro,-z,lazy \
  "$dir/probe.c" -o "$dir/fixed"

failures=0
if ! bash "$check" "$dir/hardened"; then
  echo "check_hardening_test: a hardened program was refused" >&2
  failures=$((failures + 1))
fi
if report="$(bash "$check" "$dir/fixed" 2>&1)"; then
  echo "check_hardening_test: a fixed-address program passed" >&2
  failures=$((failures + 1))
fi
for lack in "no PIE" "no full RELRO" "no stack protector" "no fortified"; do
  if ! grep -q "$lack" <<<"$report"; then
    echo "check_hardening_test: the fixed-address program's report does not say '$lack'" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
