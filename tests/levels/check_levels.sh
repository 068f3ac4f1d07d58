#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped screens: each made from its map by `ztx map`, and clean under
# `ztx check` (no error, no warning).
set -eu
ztx=$1
src=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for map in "$src"/tools/levels/*.txt; do
    letter=$(basename "$map" .txt)
    screen="$src/Levels/$letter.ztx"
    [ -f "$screen" ] || { echo "missing Levels/$letter.ztx"; status=1; continue; }
    "$ztx" map "$map" -o "$out"
    cmp "$out/$letter.ztx" "$screen" || { echo "Levels/$letter.ztx differs from its map"; status=1; }
    report=$("$ztx" check "$screen") || status=1
    case $report in *": ok") ;; *) echo "$report"; status=1 ;; esac
done
for screen in "$src"/Levels/*.ztx; do
    [ -f "$src/tools/levels/$(basename "$screen" .ztx).txt" ] || { echo "no map for $screen"; status=1; }
done
exit $status
