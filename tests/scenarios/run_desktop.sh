#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scenarios on a desktop window in a private X server, driven with
# xdotool as a player drives it, and writes each one's record (what the game
# did, from ZTX_RECORD, with the runner's snapshots and the window's end)
# into the records folder as NAME.record.
# The game starts in a folder of its own with the shipped screens, as the
# page has them, and the scenario's own screens written over them.
# Usage: run_desktop.sh qt <Zentrix> <scenario_tool> <shipped Levels> <records> <scenario>...
#        run_desktop.sh windows <Zentrix.exe> <scenario_tool> <shipped Levels> <records> <scenario>...
# The Windows window runs in the Wine session this is started in
# (wine-session.sh with ...), whose display it has to itself.
set -euo pipefail
kind=$1 program=$(realpath "$2") tool=$(realpath "$3") shipped=$(realpath "$4") records=$5
shift 5
here=$(dirname "$0")
mkdir -p "$records"

if [ "$kind" = windows ]; then
  work=$(mktemp -d)
  pids=()
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
  launch() { exec wine "$program"; }
else
  source "$here/../../scripts/xsession.sh"
  start_xvfb -wr
  launch() { QT_QPA_PLATFORM=xcb exec "$program"; }
fi

# Places from the game's own layout: place NAME gives "x y width height".
"$tool" places >"$work/places"
place() { awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' "$work/places"; }
cell=$(awk '$1 == "cell" { print $2 }' "$work/places")

fail() {
  echo "FAIL: $scenario, line $number: $*"
  import -window root "$records/$scenario.failed.png" 2>/dev/null || true
  exit 1
}

# Waits up to about 30 s for a command to succeed.
await() {  # description command...
  local description=$1
  shift
  for _ in $(seq 150); do
    "$@" && return
    sleep 0.2
  done
  fail "$description"
}

# The game's window: the largest visible window of the game's name (Wine
# adds a 1 x 1 taskbar owner of the same name).
find_main() {
  main=""
  local id
  for id in $(xdotool search --onlyvisible --name '^(A )?Zentrix$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -gt 100 ] && { main=$id; return 0; }
  done
  return 1
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# An open box or dialog: a visible, named window other than the main one,
# of that name if given.
find_box() {  # [name]
  box=""
  local id pattern=${1:+^$1\$}
  for id in $(xdotool search --onlyvisible --name "${pattern:-.}" 2>/dev/null); do
    [ "$id" = "$main" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/B_/')"
    [ "$B_WIDTH" -gt 1 ] && { box=$id; return 0; }
  done
  return 1
}

# The window point of a place: a control's middle, or a board cell's.
point() {  # place [col row]
  local x y w h
  read -r x y w h <<<"$(place "$1")"
  [ -n "$x" ] || fail "no place $1"
  if [ $# -eq 3 ]; then
    echo $((X + x + $2 * cell + cell / 2)) $((Y + y + $3 * cell + cell / 2))
  else
    echo $((X + x + w / 2)) $((Y + y + h / 2))
  fi
}
# The window's pixels in a snapshot's area, into a file.
crop() {  # area file
  local x y w h
  read -r x y w h <<<"$(place "snap:$1")"
  [ -n "$x" ] || fail "no area $1"
  import -window root "$work/shot.ppm"
  convert "$work/shot.ppm" -crop "${w}x$h+$((X + x))+$((Y + y))" +repage -depth 8 "$2"
}
# A hash of a picture's pixels, after the changes the options ask for.
pixels_hash() {  # file [convert option...]
  convert "$1" "${@:2}" rgb:- | md5sum | cut -d' ' -f1
}
# A hash of what the window shows in a snapshot's area.
looks() {  # area
  crop "$1" "$work/look.ppm"
  pixels_hash "$work/look.ppm"
}
# The glints from the title's reveal on: the area watched until a look comes
# again, the upright word (the first to stay, since the reveal's looks pass
# once); each look after it named by how it shows that word, and the names
# held against those given. Each look lasts a second, many watches long.
record_glints() {  # name...
  local looks=() hash last="" upright="" names="" look
  for _ in $(seq 300); do
    crop glint "$work/look.ppm"
    hash=$(pixels_hash "$work/look.ppm")
    if [ "$hash" != "$last" ]; then
      last=$hash
      for look in "${looks[@]}"; do [ "$look" = "$hash" ] && upright=$hash; done
      [ -n "$upright" ] && break
      looks+=("$hash")
      cp "$work/look.ppm" "$work/look-$hash.ppm"
    fi
    sleep 0.1
  done
  [ -n "$upright" ] || fail "no glint comes again"
  declare -A name_of=([$upright]=upright)
  for look in mirrored:-flop upside-down:-flip turned:"-rotate 180"; do
    name_of[$(pixels_hash "$work/look-$upright.ppm" ${look#*:})]=${look%%:*}
  done
  local after=""
  for look in "${looks[@]}" "$upright"; do
    [ -n "$after" ] && names+=" ${name_of[$look]:-other}"
    [ "$look" = "$upright" ] && after=yes
  done
  echo "glints$names" >>"$record"
  [ "$names" = " $*" ] || fail "the glints show$names"
}
record_count() {  # kind
  if [ -f "$record" ]; then grep -c "^$1" "$record" || true; else echo 0; fi
}

run_step() {  # verb args...
  local verb=$1
  shift
  case "$verb" in click | press | move) [ -n "$(place "$1")" ] || fail "no place $1" ;; esac
  case "$verb" in
    screen)
      local letter=$1
      shift
      "$tool" screen "$home/Levels/$letter.ztx" "$@" || fail "cannot write screen $letter" ;;
    start)
      (cd "$home" && ZTX_RECORD=$record ZTX_CLOCK_MS=$clock_ms launch >"$home/program.log" 2>&1) &
      app=$!
      pids+=("$app")
      await "the window opens" find_main
      eval "$(xdotool getwindowgeometry --shell "$main")"
      sleep 0.5 ;;
    clock)
      clock_ms=$1 ;;
    # Minimizing asks the window manager, and there is none on this
    # display but for the scenario that starts one.
    manager)
      openbox --sm-disable >"$work/openbox.log" 2>&1 &
      manager=$!
      pids+=("$manager")
      managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
      await "no window manager" managing ;;
    click)
      xdotool mousemove $(point "$@") sleep 0.1 click 1 ;;
    press)
      xdotool mousemove $(point "$@") sleep 0.1 mousedown 1 ;;
    move)
      xdotool mousemove $(point "$@") ;;
    release)
      xdotool mouseup 1 ;;
    await)
      local want=$(($(eval "echo \${seen_$1:-0}") + 1))
      eval "seen_$1=$want"
      have() { [ "$(record_count "$1")" -ge "$2" ]; }
      await "no $1 in the record" have "$1" "$want" ;;
    answer)  # [the box's name]
      await "no box opens" find_box "$@"
      local the_box=$box
      eval "$(xdotool getwindowgeometry --shell "$the_box" | sed 's/^/B_/')"
      xdotool mousemove $((B_X + B_WIDTH / 2)) $((B_Y + B_HEIGHT / 2)) sleep 0.2 key Return
      gone() { ! viewable "$the_box"; }
      await "the box stays open" gone ;;
    # Keys go to the window under the pointer: there is no window manager
    # to give the focus. An open popup menu has the keyboard itself.
    key | type)
      if find_box; then
        eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/B_/')"
        xdotool mousemove $((B_X + B_WIDTH / 2)) $((B_Y + B_HEIGHT / 2)) sleep 0.2
      fi
      xdotool "$verb" --delay 50 "$1" ;;
    choose)  # button item: the item of the button's menu, from the keyboard
      local downs
      downs=$(awk -v name="item:$1:$2" '$1 == name { print $2 }' "$work/places")
      [ -n "$downs" ] || fail "no item $2 in $1"
      xdotool mousemove $(point "button:$1") sleep 0.1 click 1 sleep 0.8
      for _ in $(seq "$downs"); do xdotool key Down sleep 0.1; done
      xdotool key Return ;;
    dialog)
      await "no dialog opens" find_box ;;
    wait)
      sleep "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000)))" ;;
    snap)  # once no box or dialog covers the window
      no_box() { ! find_box; }
      await "a box or dialog stays open" no_box
      sleep 0.5
      echo "snap $1 $(looks "$1")" >>"$record" ;;
    watch)
      local first
      first=$(looks "$1")
      sleep 1
      [ "$(looks "$1")" = "$first" ] && echo "$1 still" >>"$record" || echo "$1 changes" >>"$record" ;;
    minimized)
      gone() { ! viewable "$main"; }
      await "the window stays" gone
      echo minimized >>"$record" ;;
    # What the window manager holds iconified comes back: the window, or
    # under Wine the taskbar entry that owns it and shows it again.
    restore)
      local id
      for id in $(xdotool search --name '^(A )?Zentrix$' 2>/dev/null); do
        if xprop -id "$id" WM_STATE 2>/dev/null | grep -q Iconic; then xdotool windowactivate "$id"; fi
      done
      await "the window stays away" viewable "$main"
      eval "$(xdotool getwindowgeometry --shell "$main")"
      sleep 0.5 ;;
    glints)
      record_glints "$@" ;;
    closed)
      ended() { ! kill -0 "$app" 2>/dev/null; }
      await "the program goes on" ended
      echo closed >>"$record" ;;
    *) fail "no step $verb" ;;
  esac
}

for path in "$@"; do
  scenario=$(basename "$path" .scn)
  record=$records/$scenario.record
  home=$work/$scenario
  rm -f "$record"
  mkdir -p "$home"
  cp -r "$shipped" "$home/Levels"
  unset "${!seen_@}"
  clock_ms=""
  number=0
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    case "$line" in '' | '#'*) continue ;; esac
    eval "run_step $line"
  done <"$path"
  # Ended, and its window gone, before the next scenario looks for one.
  if [ -n "${app:-}" ] && kill -0 "$app" 2>/dev/null; then kill "$app"; wait "$app" 2>/dev/null || true; fi
  window_gone() { ! viewable "$main"; }
  await "the window stays after its program ended" window_gone
  app=""
  if [ -n "${manager:-}" ]; then kill "$manager"; wait "$manager" 2>/dev/null || true; manager=""; fi
  echo "$scenario: $(wc -l <"$record") lines recorded"
done
