#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every shipped screen from its map with the command given (ztx, or
# Wine and ztx.exe) and compares each with the shipped file.
# Usage: map_levels.sh SOURCE-DIR COMMAND...
set -eu
src=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$@" map "$src"/tools/levels/*.txt -o "$out"
status=0
for screen in "$src"/Levels/*.ztx; do
    cmp "$out/$(basename "$screen")" "$screen" || status=1
done
exit $status
