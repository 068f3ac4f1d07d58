#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The setup program made from this Windows build, under Wine in a session
# of its own, since it changes the prefix the other tests share: a silent install puts the programs in the user's
# %LOCALAPPDATA%\Programs\Zentrix, the Start-menu entry and the entry under
# installed apps; the game started from that entry keeps a screen saved from
# the designer in %APPDATA%\zentrix\Levels; a second install over the first
# keeps that screen, and so does the silent uninstall, which removes the rest.
# Usage: wine-session.sh with installer.sh <Windows build folder> <version> <Linux ztx> <folder for screenshots>
set -euo pipefail
build=$1
version=$2
ztx=$3
shots=$4
eval "$("$ztx" layout)"

here=$(dirname "$0")
source "$here/../support/screenshots.sh"
work=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  import -window root "$shots/installer_failed.png" 2>/dev/null || true
  exit 1
}

SOURCE_DATE_EPOCH=$(date +%s) "$here/../../scripts/package-windows.sh" "$build" "$version" "$work" >/dev/null ||
  fail "package-windows.sh"
setup=$work/zentrix-$version-windows-x86_64-setup.exe

# A Windows folder of the session's user, as a Linux path.
folder_of() {  # variable
  winepath -u "$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
installed=$(folder_of LOCALAPPDATA)/Programs/Zentrix
shortcut=$(folder_of APPDATA)/Microsoft/Windows/Start\ Menu/Programs/A\ Zentrix.lnk
own=$(folder_of APPDATA)/zentrix/Levels
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrix'
entry() {  # value name
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'
}
installed_files() { (cd "$installed" 2>/dev/null && find . -type f | LC_ALL=C sort | tr '\n' ' '); }
want_files=$(cd "$here/../../Levels" && ls ./*.ztx | sed 's|^\./|./Levels/|' |
  cat - <(printf '%s\n' ./LICENSE.txt ./README.txt ./Zentrix.exe ./uninstall.exe ./ztx.exe) | LC_ALL=C sort | tr '\n' ' ')

check_installed() {  # when
  expect "$1: the installed files" "$(installed_files)" "$want_files"
  expect "$1: the Start-menu entry" "$([ -f "$shortcut" ] && echo there)" there
  expect "$1: the uninstall entry's name" "$(entry DisplayName)" "A Zentrix"
  expect "$1: the uninstall entry's version" "$(entry DisplayVersion)" "$version"
  expect "$1: the uninstall entry's publisher" "$(entry Publisher)" "A Zentrix developers"
  expect "$1: the uninstall entry's command" "$(entry QuietUninstallString)" \
    "\"$(winepath -w "$installed")\\uninstall.exe\" /S"
  expect "$1: the uninstall entry's icon" "$(entry DisplayIcon)" "$(winepath -w "$installed")\\Zentrix.exe,0"
  expect "$1: the uninstall entry's size" "$(entry EstimatedSize | grep -c '^0x[1-9a-f]')" 1
}

wine "$setup" /S >/dev/null 2>&1 || fail "the silent install failed"
check_installed "first install"
[ "$failures" = 0 ] || exit 1

# The id of the window of that name, once shown, within about 30 s.
await_window() {  # name
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  return 1
}

# The game, started from the Start-menu entry as a player would, saves a
# screen from the designer.
wine start "$(winepath -w "$shortcut")" >/dev/null 2>&1
main=$(await_window "A Zentrix") || fail "the Start-menu entry started no game window"
game=$(xdotool getwindowpid "$main")
eval "$(xdotool getwindowgeometry --shell "$main")"
sleep 1
designer() {  # keys that choose the item in the designer's menu
  xdotool mousemove $((X + DESIGNER_CX)) $((Y + DESIGNER_CY)) sleep 0.1 click 1 sleep 1 key "$@"
}
designer Down Return  # Start Designer
sleep 1
designer Down Down Down Return  # Save Level
await_window "Save As" >/dev/null || fail "no save dialog"
sleep 1
xdotool type --delay 50 Mine
xdotool key Return
saved=""
for _ in $(seq 100); do
  saved=$(find "$own" -maxdepth 1 -iname mine.ztx 2>/dev/null | head -1)
  [ -n "$saved" ] && break
  sleep 0.2
done
import -window root "$shots/installer_saved.png"
[ -n "$saved" ] || fail "the screen was not saved in %APPDATA%\\zentrix\\Levels ($own)"
expect "nothing the player saved is in the install folder" "$(installed_files)" "$want_files"
kill "$game"
while kill -0 "$game" 2>/dev/null; do sleep 0.2; done
game=""
cp "$saved" "$work/saved-before"

wine "$setup" /S >/dev/null 2>&1 || fail "the second install failed"
check_installed "second install"
expect "the second install keeps the player's screen" "$(cmp -s "$saved" "$work/saved-before" && echo kept)" kept

# The uninstaller copies itself away and returns at once: wait for it.
wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
for _ in $(seq 150); do [ -d "$installed" ] || break; sleep 0.2; done
expect "the uninstall removes the install folder" "$([ -d "$installed" ] && installed_files)" ""
expect "the uninstall removes the Start-menu entry" "$([ -f "$shortcut" ] && echo there)" ""
expect "the uninstall removes the uninstall entry" "$(entry DisplayName)" ""
expect "the uninstall keeps the player's screen" "$(cmp -s "$saved" "$work/saved-before" && echo kept)" kept
[ "$failures" = 0 ] || exit 1
echo "the setup program installs, keeps the player's screens and uninstalls"
