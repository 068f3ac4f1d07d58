#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Holds each scenario's record from every front end against the Windows
# window's, the reference, and shows the first line where one differs.
# Usage: compare.sh <records> <reference front end> <other front end>... -- <scenario>...
set -euo pipefail
records=$1 reference=$2
shift 2
others=()
while [ "$1" != -- ]; do others+=("$1"); shift; done
shift
failures=0
for path in "$@"; do
  scenario=$(basename "$path" .scn)
  want=$records/$reference/$scenario.record
  [ -s "$want" ] || { echo "FAIL: $scenario: no record from $reference"; failures=$((failures + 1)); continue; }
  for other in "${others[@]}"; do
    got=$records/$other/$scenario.record
    if [ ! -s "$got" ]; then
      echo "FAIL: $scenario: no record from $other"
      failures=$((failures + 1))
    elif ! cmp -s "$want" "$got"; then
      echo "FAIL: $scenario: $other differs from $reference:"
      diff "$want" "$got" | head -5
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "the records of $reference and ${others[*]} are equal in $# scenarios"
