#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor: outside the cabinet's rounded
# shape and the About box's ellipse the desktop shows through, the wood drags
# the window with the left and with the right button, and the close and
# minimize buttons work. Weston runs inside a private X server, whose input
# xdotool sends on to the game as Wayland input; screenshots come from the
# compositor itself.
# Usage: wayland_window.sh <Zentrix binary> <ztx> <folder for screenshots> <background picture>
set -euo pipefail
program=$1
ztx=$2
shots=$3
background=$4
eval "$("$ztx" layout)"

source "$(dirname "$0")/../../scripts/xsession.sh"
source "$(dirname "$0")/../support/screenshots.sh"
start_xvfb

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=ztx-test
# A white desktop with no panel, so that any pixel not the game's shows.
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xffffffff
panel-position=none
locking=false
animation=none
close-animation=none
focus-animation=none
startup-animation=none
EOF
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
  --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "Weston did not start"; cat "$work/weston.log"; exit 1; }

fail() { echo "FAIL: $*"; tail -n 5 "$work"/*.log; exit 1; }

# The compositor draws the pointer into its screenshots: it is parked in the
# bottom-right corner, where no window lies, for every one of them.
shoot() {  # file
  xdotool mousemove 1023 767
  sleep 0.3
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter)
  mv "$work"/wayland-screenshot-*.png "$1"
}
# The smallest rectangle holding every pixel that differs: "WxH+X+Y".
differing_box() {  # before after
  convert "$1" "$2" -compose difference -composite -threshold 0 -format '%@' info: 2>/dev/null
}
# Waits until the screen differs from `before` in a box of the given size,
# other than one at the given place if any; sets X and Y to its top-left corner.
await_box() {  # before after size [not-at: +X+Y]
  local box=""
  for _ in $(seq 40); do
    shoot "$2"
    box=$(differing_box "$1" "$2")
    [ "${box%%+*}" = "$3" ] && [ "${box#*+}" != "${4:-}" ] && break
    sleep 0.25
  done
  [ "${box%%+*}" = "$3" ] || { cp "$2" "$shots/wayland_failed.png"; fail "wanted a $3 box of changed pixels, got $box"; }
  X=$(echo "$box" | cut -d+ -f2)
  Y=$(echo "$box" | cut -d+ -f3)
}
start_game() {  # log
  (cd "$work" && QT_QPA_PLATFORM=wayland exec "$program" >"$1" 2>&1) &
  app=$!
  pids+=("$app")
}

desktop=$shots/wayland_desktop.png
for _ in $(seq 40); do  # the shell draws the desktop a little after the compositor starts
  shoot "$desktop"
  [ "$(pixel "$desktop" 512 384)" = 255,255,255 ] && break
  sleep 0.25
done
start_game "$work/game.log"

# Only the rounded shape's pixels differ from the desktop: the corners and
# the rows below it show it unchanged.
shape=${SHAPE_W}x$SHAPE_H
title=$shots/wayland_title.png
await_box "$desktop" "$title" "$shape"
same_as_desktop() {  # file x y
  expect "$(printf '(%d, %d) shows the desktop' $(($2 - X)) $(($3 - Y)))" "$(pixel "$1" "$2" "$3")" \
    "$(pixel "$desktop" "$2" "$3")"
}
right=$((SHAPE_W - 1)) last=$((SHAPE_H - 1)) indent=$((SHAPE_CORNER_INDENT - 1))
for corner in "0 0" "$indent 0" "$right 0" "$((right - indent)) 0" "0 $last" "$right $last" "$SHAPE_CX $SHAPE_H" \
  "$SHAPE_CX $((WINDOW_H - 1))"; do
  set -- $corner
  same_as_desktop "$title" $((X + $1)) $((Y + $2))
done
# The wood of the cabinet is the background picture, drawn where the layout puts it.
convert "$title" -crop "16x400+$X+$((Y + 72))" +repage "$work/wood.png"
convert "$background" -crop "16x400+$((-CABINET_PICTURE_X))+$((72 - CABINET_PICTURE_Y))" +repage \
  "$work/wood-picture.png"
expect "the cabinet's left wood (differing pixels)" \
  "$(compare -metric AE "$work/wood.png" "$work/wood-picture.png" null: 2>&1 || true)" 0

# The About box changes only the pixels of its ellipse:
# the corners of that box show what lies behind too. The designer's empty
# board keeps the window still behind it ("&Screen Designer >", then its
# first item). The About button's focus ring goes while the box is open, so
# the button is left out of the comparison; the compositor places the box
# anew each time it opens, and a box whose edge meets the button is opened again.
# The menu opens at the button's top-right corner.
xdotool mousemove $((X + DESIGNER_CX)) $((Y + DESIGNER_CY)) click 1 sleep 0.7 \
  mousemove $((X + DESIGNER_X + DESIGNER_W + 30)) $((Y + DESIGNER_CY)) click 1
for _ in $(seq 20); do
  shoot "$work/designer.png"
  # The board's green frame, 8 pixels left of the board.
  [ "$(pixel "$work/designer.png" $((X + BOARD_X - 8)) $((Y + BOARD_CY)))" = 0,235,0 ] && break
  sleep 0.25
done
xdotool key Tab  # from "&Screen Designer >" to "&About"
sleep 0.5
designer=$work/designer.png
shoot "$designer"
about=$shots/wayland_about.png
without_button() {  # file -> file with the About button blacked out
  convert "$1" -fill black -draw \
    "rectangle $((X + ABOUT_X)),$((Y + ABOUT_Y)) $((X + ABOUT_X + ABOUT_W - 1)),$((Y + ABOUT_Y + ABOUT_H - 1))" \
    "$1.masked.png"
}
without_button "$designer"
box=""
for _ in $(seq 5); do
  xdotool key Return
  for _ in $(seq 20); do
    sleep 0.25
    shoot "$about"
    without_button "$about"
    box=$(differing_box "$designer.masked.png" "$about.masked.png")
    [ "${box%%x*}" -ge $((ABOUT_ELLIPSE_W - 8)) ] 2>/dev/null && break
  done
  [ "${box%%+*}" = "${ABOUT_ELLIPSE_W}x$ABOUT_ELLIPSE_H" ] && break
  xdotool key Return
done
expect "the About box's changed pixels" "${box%%+*}" "${ABOUT_ELLIPSE_W}x$ABOUT_ELLIPSE_H"
aboutX=$(echo "$box" | cut -d+ -f2)
aboutY=$(echo "$box" | cut -d+ -f3)
for corner in "0 0" "$((ABOUT_ELLIPSE_W - 1)) 0" "0 $((ABOUT_ELLIPSE_H - 1))" \
  "$((ABOUT_ELLIPSE_W - 1)) $((ABOUT_ELLIPSE_H - 1))"; do
  set -- $corner
  x=$((aboutX + $1)) y=$((aboutY + $2))
  expect "About box corner ($1, $2) shows what lies behind" "$(pixel "$about" $x $y)" "$(pixel "$designer" $x $y)"
done
xdotool key Return

# Dragging the wood with either button moves the window by as much.
for button in 1 3; do
  xdotool mousemove $((X + LEFT_WOOD_X)) $((Y + LEFT_WOOD_Y)) mousedown "$button" sleep 0.2 \
    mousemove $((X + LEFT_WOOD_X + 20)) $((Y + LEFT_WOOD_Y + 10)) sleep 0.2 \
    mousemove $((X + LEFT_WOOD_X + 40)) $((Y + LEFT_WOOD_Y + 20)) sleep 0.2 mouseup "$button"
  startX=$X startY=$Y
  await_box "$desktop" "$work/dragged.png" "$shape" "$X+$Y"
  expect "button $button drags the window" "$((X - startX)),$((Y - startY))" 40,20
done

# The close button ends the program.
xdotool mousemove $((X + CLOSE_CX)) $((Y + CLOSE_CY)) click 1
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the close button left the program running"
wait "$app" || fail "the program ended with status $?"

# The minimize button takes the window off the desktop; the program runs on.
start_game "$work/second.log"
await_box "$desktop" "$work/second.png" "$shape"
xdotool mousemove $((X + MINIMIZE_CX)) $((Y + MINIMIZE_CY)) click 1
for _ in $(seq 20); do
  sleep 0.25
  shoot "$shots/wayland_minimized.png"
  left=$(compare -metric AE "$desktop" "$shots/wayland_minimized.png" null: 2>&1 || true)
  [ "$left" = 0 ] && break
done
expect "the minimized window is off the desktop (differing pixels)" "$left" 0
kill -0 "$app" 2>/dev/null || fail "the program ended on minimizing"

[ "$failures" -eq 0 ] || { tail -n 5 "$work"/*.log; exit 1; }
echo "shape, About box, dragging, close and minimize checked on Wayland; screenshots in $shots"
