#!/usr/bin/env bash
# Checks that each program given is hardened as the distribution's packages are: position-
# independent (its code's address randomised), full RELRO (relocations resolved at start, then
# read-only), stack protector and fortified libc calls linked in.
# Usage: check_hardening.sh <program>... Exits 1 naming each program and what it lacks.
set -euo pipefail

if [ "$#" -eq 0 ]; then
  echo "usage: check_hardening.sh <program>..." >&2
  exit 2
fi
failures=0
for program in "$@"; do
  if [ ! -f "$program" ]; then
    echo "check_hardening: $program: no such program" >&2
    failures=$((failures + 1))
    continue
  fi
  missing=()
  header="$(readelf -h "$program")"
  dynamic="$(readelf -d "$program")"
  segments="$(readelf -l -W "$program")"
  symbols="$(readelf --dyn-syms -W "$program")"
  grep -q 'Type:[[:space:]]*DYN' <<<"$header" || missing+=("PIE (not a position-independent program)")
  grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || missing+=("PIE flag")
  grep -q 'GNU_RELRO' <<<"$segments" || missing+=("RELRO")
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || missing+=("full RELRO (BIND_NOW)")
  grep -q '__stack_chk_fail' <<<"$symbols" || missing+=("stack protector")
  grep -Eq '__[a-z]+_chk' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" ||
    missing+=("fortified libc calls")
  if [ "${#missing[@]}" -gt 0 ]; then
    for what in "${missing[@]}"; do echo "check_hardening: $program: no $what" >&2; done
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
