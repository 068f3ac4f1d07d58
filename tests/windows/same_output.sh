#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux and the Windows ztx make the same files and say the same, byte
# for byte: every shipped screen from its map, and each command on a screen
# whose folders are named in Cyrillic and Chinese.
# Usage: same_output.sh SOURCE-DIR LINUX-ZTX WINDOWS-COMMAND...
set -euo pipefail
src=$1
linux=$2
shift 2
windows=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

# Both sides start from the same folders, each its own copy.
mkdir -p "$out/start/Игры/关卡" "$out/start/Игры/Levels"
cp "$src/tools/levels/S.txt" "$out/start/Игры/关卡/Экран.txt"
cp "$src/Levels/S.ztx" "$out/start/Игры/Levels/A.ztx"
printf 'play\nball 20\nstate\ndesigner\nsave Сохранён.ztx\n' >"$out/sim-script"
for side in linux windows; do cp -r "$out/start" "$out/$side"; done

# Runs one command on both sides, each in its own copy, from FOLDER there:
# what it printed, its exit status and the folders after it must be the
# same.
same() {  # what folder ztx-arguments...
  local what=$1 folder=$2 side
  shift 2
  for side in linux windows; do
    local ztx=("$linux")
    [ $side = windows ] && ztx=("${windows[@]}")
    local code=0
    (cd "$out/$side/$folder" && "${ztx[@]}" "$@" <"$out/sim-script" >"$out/$side.out" 2>&1) || code=$?
    echo "exit $code" >>"$out/$side.out"
  done
  if ! diff "$out/linux.out" "$out/windows.out" || ! diff -r "$out/linux" "$out/windows"; then
    echo "FAIL: $what: the Windows ztx differs (< Linux, > Windows)"
    status=1
  fi
}

same "map: the shipped screens from their maps" . map "$src"/tools/levels/*.txt -o .
for screen in "$src"/Levels/*.ztx; do
  cmp "$out/windows/$(basename "$screen")" "$screen" || status=1
done
same "map" . map Игры/关卡/Экран.txt -o Игры/关卡
same "check" . check Игры/关卡/Экран.ztx
same "render" . render Игры/关卡/Экран.ztx -o Игры/关卡/Экран.png --scale 2
same "solve, in a scratch folder" . solve Игры/关卡/Экран.ztx --seeds 2
same "solve, in the screen's Levels" . solve Игры/Levels/A.ztx --seed 1 --plan
same "stats of a folder" . stats Игры/关卡
same "sim, in a home named" . sim --home Игры
same "sim, in the current folder" Игры sim
exit $status
