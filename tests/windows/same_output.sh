#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux and the Windows ztx make the same files and say the same: every
# shipped screen from its map and the picture of a screen, byte for byte, and
# the check of a screen whose folders are named in Cyrillic and Chinese.
# Usage: same_output.sh SOURCE-DIR LINUX-ZTX WINDOWS-COMMAND...
set -eu
src=$1
linux=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir "$out/linux" "$out/windows"
status=0

"$@" map "$src"/tools/levels/*.txt -o "$out/windows"
for screen in "$src"/Levels/*.ztx; do
    cmp "$out/windows/$(basename "$screen")" "$screen" || status=1
done

for side in linux windows; do
    if [ $side = linux ]; then set -- "$linux"; fi
    "$@" render "$src/Levels/S.ztx" -o "$out/$side/S.png" --scale 2
done
cmp "$out/linux/S.png" "$out/windows/S.png" || status=1

# A screen under folders named in other scripts, named on the command line.
mkdir -p "$out/Дарья/玩家"
cp "$src/Levels/S.ztx" "$out/Дарья/玩家/S.ztx"
"$@" check "$out/Дарья/玩家/S.ztx" >"$out/windows/check.txt"
"$linux" check "$out/Дарья/玩家/S.ztx" >"$out/linux/check.txt"
cmp "$out/linux/check.txt" "$out/windows/check.txt" || status=1
exit $status
