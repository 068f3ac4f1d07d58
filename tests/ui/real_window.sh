#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server: the window's shape lets the screen
# behind show outside the rounded rectangle, "&Play Game" starts a ball that
# moves, a drag on the wood moves the window, and the shipped screen A plays.
# Usage: real_window.sh <Zentrix binary> <ztx> <folder for screenshots> <shipped Levels folder>
set -euo pipefail
program=$1
ztx=$2
shots=$3
shipped=$4
eval "$("$ztx" layout)"

source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/../support/test_screens.sh"
source "$(dirname "$0")/../support/screenshots.sh"

# A white screen behind the window, so that any pixel not the window's shows.
start_xvfb -wr


# Starts the program in folder $1; sets app (its pid), window, X and Y.
start_game() {
  (cd "$1" && QT_QPA_PLATFORM=xcb exec "$program" >"$1/program.log" 2>&1) &
  app=$!
  pids+=("$app")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$app" --name '^Zentrix$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window"; cat "$1/program.log"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X, Y, WIDTH, HEIGHT
}

# Presses "&Play Game" and takes two looks at the board half a second apart;
# sets changed (pixels that differ) and white (white pixels in the second).
play_and_look() {  # folder screenshot
  xdotool mousemove $((X + PLAY_GAME_CX)) $((Y + PLAY_GAME_CY)) click 1
  sleep 1
  import -window root "$1/first.png"
  sleep 0.5
  import -window root "$2"
  local board="${BOARD_W}x$BOARD_H+$((X + BOARD_X))+$((Y + BOARD_Y))"
  convert "$1/first.png" -crop "$board" +repage "$1/board1.png"
  convert "$2" -crop "$board" +repage "$1/board2.png"
  white=$(convert "$1/board2.png" -fill black +opaque white -format '%[fx:int(mean*w*h+.5)]' info:)
  changed=$(differing_pixels "$1/board1.png" "$1/board2.png")
}

# First a screen of our own: the ball runs along the top row, one pill far off.
small=$work/small
mkdir -p "$small/Levels"
write_one_pill_screen "$small/Levels/A.ztx"
start_game "$small"

title="$shots/real_window_title.png"
import -window root "$title"
expect "top-left corner outside the shape" "$(pixel "$title" "$X" "$Y")" 255,255,255
expect "top-right corner outside the shape" "$(pixel "$title" $((X + WINDOW_W - 1)) "$Y")" 255,255,255
expect "bottom rows outside the shape" "$(pixel "$title" $((X + WINDOW_CX)) $((Y + SHAPE_H + 3)))" 255,255,255
expect "bottom-left corner outside the shape" \
  "$(pixel "$title" $((X + SHAPE_CORNER_INDENT - 1)) $((Y + SHAPE_H - 1)))" 255,255,255
expect "left edge inside the shape" "$(pixel "$title" "$X" $((Y + SHAPE_CY)))" '!255,255,255'
expect "top edge inside the shape" "$(pixel "$title" $((X + WINDOW_CX)) "$Y")" '!255,255,255'
expect "last row inside the shape" "$(pixel "$title" $((X + WINDOW_CX)) $((Y + SHAPE_H - 1)))" '!255,255,255'

play_and_look "$small" "$work/small.png"
expect "the ball is on the board (white pixels)" "$white" 21
expect "the ball moved (changed pixels)" "$changed" '!0'

# A drag on the wood moves the window with the pressed point under the cursor.
xdotool mousemove $((X + LEFT_WOOD_X)) $((Y + LEFT_WOOD_Y)) mousedown 1 \
  mousemove $((X + LEFT_WOOD_X + 20)) $((Y + LEFT_WOOD_Y + 10)) sleep 0.2 \
  mousemove $((X + LEFT_WOOD_X + 40)) $((Y + LEFT_WOOD_Y + 20)) sleep 0.2 mouseup 1
sleep 0.5
startX=$X startY=$Y
eval "$(xdotool getwindowgeometry --shell "$window")"
expect "the window follows the drag" "$((X - startX)),$((Y - startY))" 40,20
kill "$app"

# Then the screens the game ships with.
real=$work/real
mkdir -p "$real"
cp -r "$shipped" "$real/Levels"
start_game "$real"
play_and_look "$real" "$shots/real_window_play.png"
expect "the shipped screen A plays (changed pixels)" "$changed" '!0'

[ "$failures" -eq 0 ] || { cat "$small/program.log" "$real/program.log"; exit 1; }
echo "shape, play and dragging checked; screenshots in $shots"
