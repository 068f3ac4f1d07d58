#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and starts the installed game the way the
# launcher entry does, from a folder holding no screens, with a fresh HOME, in
# a private X server. The title picture is revealed; "&Play Game" shows the
# shipped screen A; the designer's "&Save Level" saves into the player's
# folder, made for it, and the program writes nothing else; the player's own
# screen A, in any case of its name, is then the one played.
# Usage: installed_game.sh <cmake> <build folder> <title picture> <folder for screenshots>
set -euo pipefail
cmake=$1
build=$2
title_picture=$3
shots=$4

source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/../support/test_screens.sh"
fail() { echo "FAIL: $*"; [ -f "$work/program.log" ] && cat "$work/program.log"; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
entry=$prefix/share/applications/org.azentrix.Zentrix.desktop
[ -f "$entry" ] || fail "no launcher entry at $entry"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/org.azentrix.Zentrix.png" ] || fail "no $size px icon"
done
[ -f "$prefix/share/metainfo/org.azentrix.Zentrix.metainfo.xml" ] || fail "no metainfo"
field() { awk -F= -v key="$1" '$1 == key { sub(/^[^=]*=/, ""); print; exit }' "$entry"; }
program=$(field Exec)
case "$program" in "$prefix"/*) ;; *) fail "Exec=$program lies outside the prefix" ;; esac
# The About box's licence line names a file installed in the prefix.
licence=$(grep -ao 'GNU GPL 3 or later: see [^ ]*\.' "$program" | sed 's/^.* see //; s/\.$//' || true)
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/$licence" || fail "no licence at $prefix/$licence, which About names"
shipped=$prefix/share/zentrix/Levels
[ -f "$shipped/A.ztx" ] || fail "no shipped screen A in $shipped"
cp -r "$shipped" "$work/shipped-before"

export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config XDG_CACHE_HOME=$work/home/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/elsewhere"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
own=$XDG_DATA_HOME/zentrix/Levels

start_xvfb -wr

# Starts the installed game; sets pid, window, X and Y.
start_game() {
  (cd "$work/elsewhere" && exec env -u QT_QPA_PLATFORM "$program" >"$work/program.log" 2>&1) &
  pid=$!
  pids+=("$pid")
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X, Y
}
stop_game() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
windows_shown() { xdotool search --onlyvisible --pid "$pid" | wc -l; }

# Pixels that differ between a part of the screen and a picture.
differing() {  # screenshot x y width height picture
  convert "$1" -crop "$4x$5+$2+$3" +repage "$work/part.png"
  convert "$6" -crop "$4x$5+0+0" +repage "$work/want.png"
  compare -metric AE "$work/part.png" "$work/want.png" null: 2>&1 || true
}

# "&Play Game": the board at (56, 138) shows the screen as ztx draws it; the
# ball runs along the top row, so that row is left out.
play_shows() {  # screen file, screenshot name
  "$prefix/bin/ztx" render "$1" -o "$work/screen.png" || fail "ztx render $1"
  convert "$work/screen.png" -crop 480x272+0+16 +repage "$work/screen-below-top.png"
  xdotool mousemove $((X + 56)) $((Y + 506)) click 1
  local board_diff=""
  for _ in $(seq 20); do
    sleep 0.5
    import -window root "$work/play.png"
    board_diff=$(differing "$work/play.png" $((X + 56)) $((Y + 154)) 480 272 "$work/screen-below-top.png")
    [ "$board_diff" = 0 ] && break
  done
  cp "$work/play.png" "$shots/$2"
  [ "$board_diff" = 0 ] || fail "board: $board_diff pixels differ from $1"
  [ "$(windows_shown)" = 1 ] || fail "an error box is open"
  kill -0 "$pid" 2>/dev/null || fail "the game ended"
}

start_game

# The title picture, revealed row by row, stands at (40, 40); its bottom rows
# are left out, where the glints come and go.
title_diff=""
for _ in $(seq 30); do
  import -window root "$work/title.png"
  title_diff=$(differing "$work/title.png" $((X + 40)) $((Y + 40)) 510 359 "$title_picture")
  [ "$title_diff" = 0 ] && break
  sleep 0.5
done
cp "$work/title.png" "$shots/installed_title.png"
[ "$title_diff" = 0 ] || fail "title picture: $title_diff pixels differ"

play_shows "$shipped/A.ztx" installed_play.png

# "&Save Level" from the designer's menu, the name B typed: the dialog opens
# in the player's folder, made for it, and the extension is added.
xdotool mousemove $((X + 322)) $((Y + 506)) click 1 sleep 0.5 key Down Down Down Return
for _ in $(seq 50); do [ "$(windows_shown)" = 2 ] && break; sleep 0.1; done
[ "$(windows_shown)" = 2 ] || fail "no save dialog"
[ -d "$own" ] || fail "the dialog's folder $own was not made"
sleep 0.5
xdotool type B
xdotool key Return
for _ in $(seq 50); do [ -f "$own/B.ZTX" ] && break; sleep 0.1; done
[ "$(stat -c %s "$own/B.ZTX" 2>/dev/null)" = 1320 ] || fail "the screen was not saved as $own/B.ZTX"
stop_game
written=$(cd "$HOME" && find . -type f | sort | tr '\n' ' ')
[ "$written" = "./data/zentrix/Levels/B.ZTX " ] || fail "files written under HOME: $written"
diff -r "$work/shipped-before" "$shipped" >/dev/null || fail "the shipped screens changed"

# The player's own screen A, named in lower case, is played in place of the
# shipped one: a pill on an empty board.
write_one_pill_screen "$own/a.ztx"
start_game
play_shows "$own/a.ztx" installed_own_screen.png
echo "installed game checked; screenshots in $shots"
