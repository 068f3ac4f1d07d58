#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window, Zentrix.exe, driven under Wine in the tests' session
# as a player drives it: the taskbar entry and the shape, the title and play,
# menus with check marks, the timers behind a menu and behind the About box,
# boxes and dialogs, sound, errors that lose nothing, the shipped screens
# beside the program, and 200 % display scaling.
# Wine on a busy machine answers slowly, so each check waits for what it
# expects, up to a limit, rather than for a fixed time.
# Usage: window.sh <session folder> <Zentrix.exe> <Linux ztx> <shipped Levels> <folder for screenshots>
set -euo pipefail
session=$1
program=$2
ztx=$3
shipped=$4
shots=$5
eval "$("$ztx" layout)"

here=$(dirname "$0")
source "$here/../support/test_screens.sh"
source "$here/../support/screenshots.sh"
source "$session/env"
work=$(mktemp -d)
apps=()
cleanup() {
  for app in "${apps[@]}"; do kill "$app" 2>/dev/null || true; done
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  import -window root "$shots/windows_failed.png" 2>/dev/null || true
  exit 1
}

# Runs a check until it prints the wanted value, for up to about 20 s, and
# counts it failed if it never does.
await() {  # description wanted command...
  local description=$1 want=$2 got=""
  shift 2
  for _ in $(seq 100); do
    got=$("$@" 2>/dev/null || true)
    [ "$got" = "$want" ] && return
    sleep 0.2
  done
  expect "$description" "$got" "$want"
}

# The viewable window of that exact name, larger than the taskbar entry's
# window of one pixel; empty if there is none.
window_named() {  # name
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/W_/')"
    [ "$W_WIDTH" -gt 1 ] && { echo "$id"; return; }
  done
}
await_window() {  # name
  local id=""
  for _ in $(seq 150); do
    id=$(window_named "$1")
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  fail "no window \"$1\""
}
viewable() {  # window (xwininfo with no id would wait for a click)
  [ -n "$1" ] || { echo 0; return; }
  xwininfo -id "$1" 2>/dev/null | grep -c IsViewable || true
}
# Keys go to the window under the pointer: no window manager gives focus.
key_in() {  # window key...
  local id=$1
  shift
  eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/K_/')"
  xdotool mousemove $((K_X + K_WIDTH / 2)) $((K_Y + K_HEIGHT / 2)) sleep 0.2 key "$@"
}
# Answers a box with Enter and waits until it has gone.
answer_box() {  # name
  local box
  box=$(await_window "$1")
  key_in "$box" Return
  await "the box \"$1\" closes on Enter" 0 viewable "$box"
}

# Starts the game in a folder; sets app, main, X and Y (the window's corner).
start_game() {  # folder
  (cd "$1" && exec wine "$program" >"$1/program.log" 2>&1) &
  app=$!
  apps+=("$app")
  main=$(await_window "A Zentrix")
  eval "$(xdotool getwindowgeometry --shell "$main")"
}
running() { kill -0 "$app" 2>/dev/null && echo running || echo ended; }
stop_game() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}
click() {  # x y (on the window)
  xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.1 click 1
}
shoot() {  # file, best a .ppm: quick to write
  import -window root "$1"
}
crop() {  # screenshot geometry out
  convert "$1" -crop "$2" +repage "$3"
}
# The parts of a screenshot that the checks read; the board at scale 1 or 2.
board_of() {  # screenshot out [scale]
  local s=${3:-1}
  crop "$1" "$((BOARD_W * s))x$((BOARD_H * s))+$((X + BOARD_X * s))+$((Y + BOARD_Y * s))" "$2"
}
timer_label_of() {  # screenshot out
  crop "$1" "${TIMER_LABEL_W}x$TIMER_LABEL_H+$((X + TIMER_LABEL_X))+$((Y + TIMER_LABEL_Y))" "$2"
}
cell_of() {  # screenshot column row out
  crop "$1" "${CELL}x$CELL+$((X + BOARD_X + $2 * CELL))+$((Y + BOARD_Y + $3 * CELL))" "$4"
}
# "drawn" when the board shown is the picture but for the ball's square,
# which the ball moves over; else how many pixels differ.
board_drawn_as() {  # picture [scale]
  local s=${2:-1} differ
  shoot "$work/board-shot.ppm"
  board_of "$work/board-shot.ppm" "$work/board.png" "$s"
  differ=$(differing_pixels "$work/board.png" "$1")
  [ "$differ" -le $((2 * CELL * CELL * s * s)) ] && echo drawn || echo "$differ pixels off"
}
title_pixels_off() {
  shoot "$work/title-shot.ppm"
  crop "$work/title-shot.ppm" "$title_part+$((X + TITLE_PICTURE_X))+$((Y + TITLE_PICTURE_Y))" "$work/title-shown.png"
  differing_pixels "$work/title-shown.png" "$work/title.png"
}
# Sets MENU_X, MENU_Y, MENU_W and MENU_H to the open popup menu's place.
find_menu() {
  local line=""
  for _ in $(seq 50); do
    line=$(xwininfo -root -tree | grep 'has no name.*"zentrix.exe"' | grep -v ' 1x1+' | head -1 || true)
    [ -n "$line" ] && break
    sleep 0.2
  done
  [ -n "$line" ] || fail "no popup menu"
  read -r MENU_W MENU_H MENU_X MENU_Y <<<"$(echo "$line" | grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' |
    head -1 | tr 'x+' '  ')"
  sleep 0.3  # drawn once mapped
}
# The item checked in the open popup menu of n items, from 0, by where its
# check mark stands.
checked_item() {  # items
  shoot "$work/menu.ppm"
  local mark y h
  mark=$(convert "$work/menu.ppm" -crop "11x$((MENU_H - 6))+$((MENU_X + 3))+$((MENU_Y + 3))" +repage -fuzz 20% \
    -format '%@' info:)
  y=${mark##*+}
  h=${mark#*x}
  h=${h%%+*}
  echo $(((y + h / 2) * $1 / (MENU_H - 6)))
}

# Renders of the screens to hold the board against.
"$ztx" render "$shipped/A.ztx" -o "$work/A.png"
"$ztx" render "$shipped/K.ztx" -o "$work/K.png"
"$ztx" render "$shipped/A.ztx" -o "$work/A2.png" --scale 2
title_part=${TITLE_PICTURE_W}x$TITLE_ABOVE_GLINTS
convert "$here/../../assets/title.png" -crop "$title_part+0+0" +repage "$work/title.png"

# --- The shipped screens: taskbar entry, shape, title, menus, play, About.
home=$work/home
mkdir -p "$home"
cp -r "$shipped" "$home/Levels"
start_game "$home"

entry=$(xdotool search --name '^Zentrix$' | head -1)
expect "the taskbar entry's window type" "$(xprop -id "$entry" _NET_WM_WINDOW_TYPE | cut -d' ' -f3)" \
  _NET_WM_WINDOW_TYPE_NORMAL
expect "the main window has no entry of its own" "$(xprop -id "$main" _NET_WM_STATE | grep -c SKIP_TASKBAR)" 1
expect "the main window is owned by the entry's" "$(xprop -id "$main" WM_TRANSIENT_FOR | awk '{ print $NF }')" \
  "$(printf '0x%x' "$entry")"

# The title picture revealed whole, its rows above the glints as drawn; the
# desktop shows outside the rounded outline.
await "the title picture is shown (pixels off)" 0 title_pixels_off
convert "$work/title-shot.ppm" "$shots/windows_title.png"
shot=$work/title-shot.ppm
expect "top-left corner outside the shape" "$(pixel "$shot" "$X" "$Y")" 255,255,255
expect "top-right corner outside the shape" "$(pixel "$shot" $((X + WINDOW_W - 1)) "$Y")" 255,255,255
expect "bottom rows outside the shape" "$(pixel "$shot" $((X + WINDOW_CX)) $((Y + SHAPE_H + 3)))" 255,255,255
expect "left edge inside the shape" "$(pixel "$shot" "$X" $((Y + SHAPE_CY)))" '!255,255,255'
expect "last row inside the shape" "$(pixel "$shot" $((X + WINDOW_CX)) $((Y + SHAPE_H - 1)))" '!255,255,255'

# "Play Game" plays screen A as ztx draws it.
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
await "Play Game shows screen A" drawn board_drawn_as "$work/A.png"
cp "$work/board-shot.ppm" "$work/a.ppm"

# A palette press and a board press put down a deflector: the cell shows the
# palette's first item.
crop "$work/a.ppm" "${CELL}x$CELL+$((X + PALETTE_X))+$((Y + PALETTE_Y))" "$work/palette-item.png"
cell_of "$work/a.ppm" 10 3 "$work/empty-cell.png"
expect "the cell is empty before" "$(differing_pixels "$work/empty-cell.png" "$work/palette-item.png")" '!0'
click $((PALETTE_X + CELL / 2)) $((PALETTE_Y + CELL / 2))
click $((BOARD_X + 10 * CELL + CELL / 2)) $((BOARD_Y + 3 * CELL + CELL / 2))
placed_pixels_off() {
  shoot "$work/placed.ppm"
  cell_of "$work/placed.ppm" 10 3 "$work/placed-cell.png"
  differing_pixels "$work/placed-cell.png" "$work/palette-item.png"
}
await "the deflector put down is the palette's (pixels off)" 0 placed_pixels_off

# Behind the Start Screen menu the clock counts down and the ball stands still.
click "$START_SCREEN_CX" "$START_SCREEN_CY"
find_menu
expect "the menu opens at the button's top-right corner" "$MENU_X,$MENU_Y" \
  "$((X + START_SCREEN_X + START_SCREEN_W)),$((Y + START_SCREEN_Y))"
expect "the menu checks A at first" "$(checked_item 5)" 0
shoot "$work/menu1.ppm"
sleep 1.5
shoot "$work/menu2.ppm"
board_of "$work/menu1.ppm" "$work/menu1-board.png"
board_of "$work/menu2.ppm" "$work/menu2-board.png"
timer_label_of "$work/menu1.ppm" "$work/menu1-timer.png"
timer_label_of "$work/menu2.ppm" "$work/menu2-timer.png"
expect "the ball stands still behind the menu (board pixels changed)" \
  "$(differing_pixels "$work/menu1-board.png" "$work/menu2-board.png")" 0
expect "the clock counts down behind the menu (label pixels changed)" \
  "$(differing_pixels "$work/menu1-timer.png" "$work/menu2-timer.png")" '!0'

# Choosing K moves the check there, and Play Game then plays K.
xdotool mousemove $((MENU_X + MENU_W / 2)) $((MENU_Y + 3 + (MENU_H - 6) * 5 / 10)) sleep 0.1 click 1
await "the menu closes on a choice" 0 viewable "$(xwininfo -root -tree | grep 'has no name.*"zentrix.exe"' |
  grep -v ' 1x1+' | awk '{ print $1; exit }')"
click "$START_SCREEN_CX" "$START_SCREEN_CY"
find_menu
expect "the check moved to K" "$(checked_item 5)" 2
xdotool key Escape
sleep 0.5
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
await "Play Game after choosing K shows screen K" drawn board_drawn_as "$work/K.png"

# Behind the About box the ball and the clock go on. The box is dragged by
# its picture into the screen's corner first, off the main window, the
# pressed point staying under the cursor.
click "$ABOUT_CX" "$ABOUT_CY"
about=$(await_window About)
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/A_/')"
grip_x=$((ABOUT_ELLIPSE_CX + 1)) grip_y=$((ABOUT_ELLIPSE_Y + 24))  # on the ball, above its texts
xdotool mousemove $((A_X + grip_x)) $((A_Y + grip_y)) mousedown 1 \
  mousemove $((A_X + grip_x - 25)) $((A_Y + grip_y - 10)) sleep 0.2 \
  mousemove $((8 + grip_x)) $((8 + grip_y)) sleep 0.2 mouseup 1
about_place() { xdotool getwindowgeometry "$about" | awk '/Position/ { print $2 }'; }
await "the About box follows the drag" 8,8 about_place
sleep 0.5
shoot "$work/about1.ppm"
convert "$work/about1.ppm" "$shots/windows_about.png"
expect "the About box's corner outside the ellipse" \
  "$(pixel "$work/about1.ppm" $((8 + ABOUT_ELLIPSE_X / 2)) $((8 + ABOUT_ELLIPSE_Y / 2)))" 255,255,255
expect "above the ellipse's top" \
  "$(pixel "$work/about1.ppm" $((8 + ABOUT_ELLIPSE_CX)) $((8 + ABOUT_ELLIPSE_Y - 2)))" 255,255,255
expect "inside the ellipse" \
  "$(pixel "$work/about1.ppm" $((8 + ABOUT_ELLIPSE_CX)) $((8 + ABOUT_ELLIPSE_Y + 4)))" '!255,255,255'
sleep 1.5
shoot "$work/about2.ppm"
board_of "$work/about1.ppm" "$work/about1-board.png"
board_of "$work/about2.ppm" "$work/about2-board.png"
timer_label_of "$work/about1.ppm" "$work/about1-timer.png"
timer_label_of "$work/about2.ppm" "$work/about2-timer.png"
expect "the ball moves behind the About box (board pixels changed)" \
  "$(differing_pixels "$work/about1-board.png" "$work/about2-board.png")" '!0'
expect "the clock counts down behind the About box (label pixels changed)" \
  "$(differing_pixels "$work/about1-timer.png" "$work/about2-timer.png")" '!0'
key_in "$about" Escape
sleep 1
expect "Escape leaves the About box open" "$(viewable "$about")" 1
key_in "$about" Return
await "Enter closes the About box" 0 viewable "$about"

# A drag on the wood moves the window with the pressed point under the cursor.
xdotool mousemove $((X + LEFT_WOOD_X)) $((Y + LEFT_WOOD_Y)) mousedown 1 \
  mousemove $((X + LEFT_WOOD_X + 20)) $((Y + LEFT_WOOD_Y + 10)) sleep 0.2 \
  mousemove $((X + LEFT_WOOD_X + 40)) $((Y + LEFT_WOOD_Y + 20)) sleep 0.2 mouseup 1
main_place() { xdotool getwindowgeometry "$main" | awk '/Position/ { print $2 }'; }
await "the window follows the drag" "$((X + 40)),$((Y + 20))" main_place
eval "$(xdotool getwindowgeometry --shell "$main")"

# The minimize glyph hides the window, leaving its taskbar entry.
click "$MINIMIZE_CX" "$MINIMIZE_CY"
await "minimized, the window is hidden" 0 viewable "$main"
# Restored from the taskbar (a window manager sets the entry's WM_STATE), it
# takes keys with no click first: the focus is back on the button last
# pressed, so Return opens the About box again.
"$here/../support/wm_state.py" "$entry" 3
"$here/../support/wm_state.py" "$entry" 1
await "restored, the window is shown" 1 viewable "$main"
key_in "$main" Return
about=$(await_window About)
key_in "$about" Return
await "Enter closes the About box" 0 viewable "$about"
stop_game

# --- A screen finished, then a failure: the boxes and their captions. The
# ball meets a fixed deflector and takes the pill with no audio device: Wine's
# sound drivers are switched off for this run.
short=$work/short
mkdir -p "$short/Levels"
write_screen "$short/Levels/A.ztx" 0,2,35 3,2,21
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv=d" start_game "$short"
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
answer_box Marvolo
# There is no screen B: the failure to load it has the application's title.
answer_box Zentrix
expect "no box is left open" "$(window_named Zentrix)$(window_named Marvolo)" ""
key_in "$main" alt+F4
await "Alt+F4 ends the program" ended running
stop_game

# --- Sound through waveOut: two fixed deflectors in a row and a pill, played
# into a private PulseAudio server whose sink writes what it gets to a pipe.
# Both pings reach it whole, the second sounding while the first still does,
# and then the pill's tick: at least the loud samples of two pings arrive.
pulse=$work/pulse
mkdir -p "$pulse"
(export HOME=$pulse XDG_RUNTIME_DIR=$pulse PULSE_RUNTIME_PATH=$pulse PULSE_STATE_PATH=$pulse XDG_CONFIG_HOME=$pulse
 exec pulseaudio -n --daemonize=no --use-pid-file=no --system=false --exit-idle-time=-1 --disable-shm=yes \
   --realtime=no --high-priority=no --no-cpu-limit --log-target=stderr \
   "--load=module-pipe-sink file=$pulse/sink.pipe sink_name=capture format=float32le rate=22050 channels=1" \
   "--load=module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" >"$pulse/server.log" 2>&1) &
apps+=($!)
for _ in $(seq 100); do [ -S "$pulse/native" ] && break; sleep 0.1; done
[ -S "$pulse/native" ] || fail "PulseAudio did not start: $(cat "$pulse/server.log")"
cat "$pulse/sink.pipe" >"$pulse/heard.raw" &
apps+=($!)
loud_samples() {  # raw mono float32 file
  od -An -f -v "$1" | awk '{ for (i = 1; i <= NF; i++) if ($i > 0.05 || $i < -0.05) n++ } END { print n + 0 }'
}
ping_loud=$(od -An -t d2 -v -j 44 "$here/../../assets/Default.wav" |
  awk '{ for (i = 1; i <= NF; i++) if ($i > 1638 || $i < -1638) n++ } END { print n + 0 }')
sounding=$work/sounding
mkdir -p "$sounding/Levels"
write_screen "$sounding/Levels/A.ztx" 0,2,35 1,2,36 1,0,21
PULSE_SERVER=unix:$pulse/native start_game "$sounding"
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
await_window Marvolo >/dev/null
sleep 1
heard=$(loud_samples "$pulse/heard.raw")
expect "loud samples of two whole pings and a tick reach the sink ($heard, one ping has $ping_loud)" \
  "$([ "$heard" -ge $((ping_loud * 2 * 95 / 100)) ] && echo enough || echo "too few")" enough
stop_game

# The pill's cue alone, 8-bit in its file, ends without a click: it stays
# under a fifth of full scale, and nothing past half of it reaches the sink.
heard_before=$(($(stat -c %s "$pulse/heard.raw") / 4 * 4))
pill=$work/pill
mkdir -p "$pill/Levels"
write_screen "$pill/Levels/A.ztx" 0,2,21
PULSE_SERVER=unix:$pulse/native start_game "$pill"
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
await_window Marvolo >/dev/null
sleep 1
tail -c +$((heard_before + 1)) "$pulse/heard.raw" >"$pulse/pill.raw"
expect "the pill's cue reaches the sink" "$(loud_samples "$pulse/pill.raw")" '!0'
expect "samples past half scale after the pill's cue" \
  "$(od -An -f -v "$pulse/pill.raw" | awk '{ for (i = 1; i <= NF; i++) if ($i > 0.5 || $i < -0.5) n++ } END { print n + 0 }')" 0
stop_game

# --- Bad input: the error box, and nothing lost. Started from a folder
# whose path is long, the box that names it still fits the screen.
bare=$work/bare
mkdir -p "$bare"
write_screen "$bare/bad.ztx" 0,0,21
sed -i '5s/^00/0x/' "$bare/bad.ztx"
write_screen "$bare/Kept.ztx" 5,5,16
chmod a-w "$bare/Kept.ztx"
cp "$bare/Kept.ztx" "$work/kept-before.ztx"
long=$work/$(printf 'screens-of-a-player-%s/' 1 2 3 4 5 6 7 8 9)
mkdir -p "$long"
start_game "$long"
# No Levels folder: Play Game shows the error.
click "$PLAY_GAME_CX" "$PLAY_GAME_CY"
box=$(await_window Zentrix)
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/B_/')"
screen_width=$(xwininfo -root | awk '/Width:/ { print $2 }')
expect "the error box for a long path fits the screen ($B_WIDTH pixels wide)" \
  "$([ "$B_WIDTH" -le "$screen_width" ] && echo fits || echo "too wide")" fits
answer_box Zentrix
# The designer's menu, worked from the keyboard; Down first reaches its first item.
designer() {  # keys that choose the item
  click "$DESIGNER_CX" "$DESIGNER_CY"
  find_menu
  xdotool key "$@"
}
designer Down Return  # Start Designer
sleep 0.5
# A screen with a bad field, opened in the designer.
designer Down Down Return  # Open Level
dialog=$(await_window Open)
key_in "$dialog" End
xdotool type --delay 20 "Z:${bare//\//\\}\\bad.ztx"
xdotool key Return
await "the open dialog closes" 0 viewable "$dialog"
answer_box Zentrix
# A save over a read-only file fails with an error and leaves it as it was.
designer Down Down Down Return  # Save Level
dialog=$(await_window "Save As")
key_in "$dialog" End
xdotool type --delay 20 "Z:${bare//\//\\}\\Kept.ztx"
xdotool key Return
await "the save dialog closes" 0 viewable "$dialog"
answer_box Zentrix
expect "the file a save failed to replace is as it was" \
  "$(cmp -s "$bare/Kept.ztx" "$work/kept-before.ztx" && echo kept || echo changed)" kept
stop_game

# --- 200 % display scaling: the window at twice the size, pixel for pixel.
# Started from a folder with no Levels, a copy installed beside the shipped
# screens plays those.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
installed=$work/installed
mkdir -p "$installed" "$work/elsewhere"
cp "$program" "$installed/"
cp -r "$shipped" "$installed/Levels"
program=$installed/Zentrix.exe start_game "$work/elsewhere"
expect "at 200 % the window is twice the size" "${WIDTH}x$HEIGHT" "$((WINDOW_W * 2))x$((WINDOW_H * 2))"
xdotool mousemove $((X + PLAY_GAME_CX * 2)) $((Y + PLAY_GAME_CY * 2)) click 1
await "at 200 %, started elsewhere, the screen A beside the program is drawn with doubled pixels" drawn \
  board_drawn_as "$work/A2.png" 2
convert "$work/board-shot.ppm" "$shots/windows_200.png"
stop_game

[ "$failures" -eq 0 ] || exit 1
echo "the Windows window checked; screenshots in $shots"
