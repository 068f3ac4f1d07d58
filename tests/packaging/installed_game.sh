#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed game the way the
# launcher entry says, in a private X server: the title picture is revealed,
# and "&Play Game" shows the installed screen A on the board with no error box.
# Usage: installed_game.sh <cmake> <build folder> <title picture> <folder for screenshots>
set -euo pipefail
cmake=$1
build=$2
title_picture=$3
shots=$4

source "$(dirname "$0")/../../scripts/xsession.sh"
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
home=$(field Path)
case "$program" in "$prefix"/*) ;; *) fail "Exec=$program lies outside the prefix" ;; esac
[ -d "$home/Levels" ] || fail "no Levels folder under Path=$home"

start_xvfb -wr

(cd "$home" && exec env -u QT_QPA_PLATFORM "$program" >"$work/program.log" 2>&1) &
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

# Pixels that differ between a part of the screen and a picture.
differing() {  # screenshot x y width height picture
  convert "$1" -crop "$4x$5+$2+$3" +repage "$work/part.png"
  convert "$6" -crop "$4x$5+0+0" +repage "$work/want.png"
  compare -metric AE "$work/part.png" "$work/want.png" null: 2>&1 || true
}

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

# "&Play Game": the board at (56, 138) shows screen A as ztx draws it; the
# ball runs along the top row, so that row is left out.
"$prefix/bin/ztx" render "$home/Levels/A.ztx" -o "$work/A.png" || fail "ztx render"
convert "$work/A.png" -crop 480x272+0+16 +repage "$work/A-below-top.png"
xdotool mousemove $((X + 56)) $((Y + 506)) click 1
board_diff=""
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$work/play.png"
  board_diff=$(differing "$work/play.png" $((X + 56)) $((Y + 154)) 480 272 "$work/A-below-top.png")
  [ "$board_diff" = 0 ] && break
done
cp "$work/play.png" "$shots/installed_play.png"
[ "$board_diff" = 0 ] || fail "board: $board_diff pixels differ from screen A"
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
[ "$windows" = 1 ] || fail "$windows windows shown: an error box is open"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
echo "installed game checked; screenshots in $shots"
