#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of random player events on one front end: clicks, right clicks,
# long presses and drags on the board and the palette, the push buttons and
# their menus, the designer's commands, Escape and Return, and whatever box
# or dialog opens answered by a click, Return or Escape. Each minute it
# prints the events so far and the memory; at the end whether the program
# crashed, and every sanitizer report, Wine error or console error.
#
#   bench/soak.sh qt|windows|web MINUTES [SEED]
#
# qt: the Qt window built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build/soak-qt), on a private Xvfb, run as the user nobody, so that a file
# dialog wandered into by chance can write nowhere but the soak's own folder.
# windows: Zentrix.exe (build/bench-windows) in a Wine session of its own,
# copied onto the prefix's C: drive with Z: pointing at an empty folder, for
# the same reason. web: the page (build/web) in headless Chromium, see
# bench/web/soak.mjs. The same seed plays the same choices of events; what
# the program does between them follows the clock, so a replay meets the
# same states only roughly.
# The whole script is one block, read before it runs: a long soak goes on
# as it started while the file is edited.
{
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
front=${1:?usage: bench/soak.sh qt|windows|web MINUTES [SEED]}
minutes=${2:?usage: bench/soak.sh qt|windows|web MINUTES [SEED]}
seed=${3:-$((RANDOM))}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-/work}
echo "soak of the $front front end, $minutes min, seed $seed, from $(date -u '+%Y-%m-%d %H:%M:%S UTC')"

build() {  # folder target cmake-options...
  local folder=$1 target=$2
  shift 2
  echo "Building $target into $folder ..." >&2
  { cmake -S "$root" -B "$folder" -DZTX_BUILD_TESTS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" &&
    cmake --build "$folder" --target "$target" --parallel 2; } >"$folder.log" 2>&1 ||
    { cat "$folder.log" >&2; exit 1; }
}

"$root/scripts/deps.sh" bench >&2
if [ "$front" = web ]; then
  [ -f "$root/build/web/page/index.html" ] ||
    build "$root/build/web" all -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=
  exec node "$root/bench/web/soak.mjs" --page "$root/build/web/page" --minutes "$minutes" --seed "$seed"
fi

source "$root/scripts/xsession.sh"
trap 'exit 1' TERM INT HUP  # so that the session is stopped on exit
home=$work/home
mkdir -p "$home"
cp -r "$root/Levels" "$home/"
case "$front" in
  qt)
    program=${ZTX_SOAK_QT:-$root/build/soak-qt/src/ui/Zentrix}
    [ -n "${ZTX_SOAK_QT:-}" ] || build "$root/build/soak-qt" Zentrix -DCMAKE_BUILD_TYPE=Debug -DZTX_SANITIZE=ON
    start_xvfb
    mkdir -m 700 "$home/.run"
    chown -R nobody:nogroup "$home"
    chmod 755 "$work"
    main_name='^Zentrix$'
    # A small quarantine, so that the sanitizer's memory is full within the
    # first minutes and the figures after that show the program's own.
    export ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$root/bench/soak-leaks.supp
    start_game() {
      (cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/.run \
        exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$program" \
        >>"$work/program.out" 2>>"$work/program.err") &
      game_pid=$!
      pids+=("$game_pid")
    }
    reports() { grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/program.err" || true; }
    ;;
  windows)
    build "$root/build/bench-windows" Zentrix -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DZTX_TICK_LOG=ON -DZTX_BUILD_BENCH=ON
    export HOME=$home  # Wine links the prefix's user folders to the home's
    "$root/tests/windows/wine-session.sh" start "$work/wine" >&2
    trap '"$root/tests/windows/wine-session.sh" stop "$work/wine"; xsession_cleanup' EXIT
    source "$work/wine/env"
    export WINEDEBUG=fixme-all  # Wine's own errors are reported
    drive_c=$WINEPREFIX/drive_c
    mkdir -p "$drive_c/zentrix" "$work/empty"
    cp "$root/build/bench-windows/src/win32/Zentrix.exe" "$drive_c/zentrix/"
    cp -r "$root/Levels" "$drive_c/zentrix/"
    ln -sfn "$work/empty" "$WINEPREFIX/dosdevices/z:"
    main_name='^A Zentrix$'
    start_game() {
      (cd "$drive_c/zentrix" && exec wine 'C:\zentrix\Zentrix.exe' >>"$work/program.out" 2>>"$work/program.err") &
      game_pid=$!
      pids+=("$game_pid")
    }
    reports() { grep -v '^ztx-tick ' "$work/program.err" | grep -E '^[0-9a-f]+:err:|Unhandled|page fault' | sort | uniq -c || true; }
    ;;
  *) echo "usage: bench/soak.sh qt|windows|web MINUTES [SEED]" >&2; exit 2 ;;
esac

# The game's main window and every other window shown (menus, boxes,
# dialogs): the top-level windows of the private X server, but for its root.
root_window=$(printf '%d' "$(xwininfo -root | awk '/Window id:/ { print $4 }')")
main_window() { xdotool search --maxdepth 1 --onlyvisible --name "$main_name" 2>/dev/null | head -1 || true; }
shown_windows() { xdotool search --maxdepth 1 --onlyvisible --name '' 2>/dev/null | grep -vxF "$fixed_windows" || true; }
is_crash_box() { xdotool getwindowname "$1" 2>/dev/null | grep -qE 'Program Error|Wine Debugger'; }
rss_mb() { awk '$1 == "VmRSS:" { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status" 2>/dev/null || echo -; }

start_game
for _ in $(seq 600); do
  main=$(main_window)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "no window"; cat "$work/program.err"; exit 1; }
sleep 1
# What is shown with the window from the start and stays (the root, and
# under Wine its 1 × 1 taskbar entry window) is no box to answer.
fixed_windows=$root_window
fixed_windows+=$'\n'$(shown_windows | grep -vx "$main" || true)

# Every choice comes from this shell's own RANDOM, seeded: a command
# substitution would draw from a subshell's, which bash seeds anew.
RANDOM=$seed
roll() { r=$((RANDOM % $1)); }
# A point in a rectangle of window pixels, on the screen: px py.
at() {  # x y width height
  px=$((X + $1 + RANDOM % $3)) py=$((Y + $2 + RANDOM % $4))
}
# Board, palette and button places on the main window (src/frontend/Layout.h).
board_at() { at 56 138 480 288; }
palette_at() { at 40 84 317 37; }
buttons=("20 496" "96 496" "180 496" "272 496" "376 496")
keys=(Escape Return Escape Return Tab space Up Down Left Right)

# One event on the main window at its place now, X and Y.
main_event() {
  local p
  roll 20
  kind=$r
  case $r in
    0 | 1 | 2 | 3 | 4) board_at && xdotool mousemove $px $py click 1 ;;
    5) board_at && xdotool mousemove $px $py click 3 ;;
    6) board_at && roll 4 && xdotool mousemove $px $py mousedown 1 sleep 0.$((6 + r)) mouseup 1 ;;
    7)
      board_at && p="$px $py" && board_at
      xdotool mousemove $p mousedown 1 sleep 0.1 mousemove $px ${p#* } sleep 0.1 mousemove $px $py sleep 0.1 mouseup 1
      ;;
    8 | 9) palette_at && xdotool mousemove $px $py click 1 ;;
    10)
      palette_at && p="$px $py" && board_at
      xdotool mousemove $p mousedown 1 sleep 0.1 mousemove $px $py sleep 0.1 mouseup 1
      ;;
    11 | 12 | 13 | 14)
      roll ${#buttons[@]} && p=${buttons[$r]} && at $((${p% *} + 10)) $((${p#* } + 3)) 50 15
      xdotool mousemove $px $py click 1
      ;;
    15 | 16) at 0 0 584 545 && roll ${#keys[@]} && xdotool mousemove $px $py key "${keys[$r]}" ;;
    17) at 0 0 584 545 && roll 2 && xdotool mousemove $px $py click $((1 + 2 * r)) ;;
    18)  # a drag on the wood moves the window
      at 4 200 12 200 && roll 41 && p=$((r - 20)) && roll 41
      xdotool mousemove $px $py mousedown 1 sleep 0.1 mousemove_relative -- $p $((r - 20)) sleep 0.1 mouseup 1
      ;;
    19)  # now and then the minimize button, where the window can come back
      roll 4
      if [ $r = 0 ] && [ "$front" = qt ]; then xdotool mousemove $((X + 514)) $((Y + 6)) click 1; fi
      ;;
  esac
}

# One event on another window shown: a menu, a box or a dialog.
other_event() {  # window
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed 's/^/O_/')"
  [ -n "${O_WIDTH:-}" ] || return 0
  roll 4
  case $r in
    0 | 1) px=$((O_X + RANDOM % O_WIDTH)) py=$((O_Y + RANDOM % O_HEIGHT)) && xdotool mousemove $px $py click 1 ;;
    2) xdotool mousemove $((O_X + O_WIDTH / 2)) $((O_Y + O_HEIGHT / 2)) key Return ;;
    3) xdotool mousemove $((O_X + O_WIDTH / 2)) $((O_Y + O_HEIGHT / 2)) key Escape ;;
  esac
}

events=0 kind="" crashed="" stuck=0 last_other="" start=$(date +%s)
end=$((start + minutes * 60)) next_minute=$((start + 60)) minute=0
# Each xdotool call costs a process on a busy machine: the main window's
# place is read again only after an event that can move it.
eval "$(xdotool getwindowgeometry --shell "$main")"  # sets X, Y
echo "minute events rss_mb other_windows"
while [ "$(date +%s)" -lt "$end" ]; do
  if ! kill -0 "$game_pid" 2>/dev/null; then crashed="the program ended by itself"; break; fi
  shown=$(shown_windows)
  # Minimized: shown again, as from a taskbar. (Wine's window, minimized
  # where no window manager runs, cannot be restored from outside: there the
  # minimize button is not pressed.)
  if ! grep -qx "$main" <<<"$shown"; then
    xdotool windowmap "$main" 2>/dev/null || true
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$main")"
    continue
  fi
  other=$(grep -vx "$main" <<<"$shown" | tail -1 || true)
  if [ -n "$other" ]; then
    if [ "$other" = "$last_other" ]; then
      stuck=$((stuck + 1))
    else
      stuck=0
      if is_crash_box "$other"; then crashed="Wine's crash box opened"; break; fi
    fi
    last_other=$other
    # Now and then an event goes past the box, as a player's would.
    if [ "$stuck" -gt 30 ]; then
      xdotool mousemove $((X + 290)) $((Y + 270)) key Escape
    else
      roll 5
      if [ $r -gt 0 ]; then other_event "$other" || true; else main_event || true; fi
    fi
  else
    main_event || true
  fi
  events=$((events + 1))
  if [ "$kind" = 18 ] || [ "$kind" = 19 ]; then
    kind=""
    eval "$(xdotool getwindowgeometry --shell "$main")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$X" -gt 300 ] || [ "$Y" -gt 150 ]; then
      xdotool windowmove "$main" 40 40
      eval "$(xdotool getwindowgeometry --shell "$main")"
    fi
  fi
  roll 5
  sleep 0.0$((2 * r))
  if [ "$(date +%s)" -ge "$next_minute" ]; then
    minute=$((minute + 1)) next_minute=$((next_minute + 60))
    echo "$minute $events $(rss_mb) $(shown_windows | grep -cvx "$main" || true)"
  fi
done

# Closed as a player would, so that the leak check runs at the exit: boxes
# answered, then the close button. A window that stays is shown in a
# screenshot, build/soak-FRONT-END.png.
if [ -z "$crashed" ]; then
  for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    other=$(shown_windows | grep -vx "$main" | tail -1 || true)
    if [ -n "$other" ]; then
      eval "$(xdotool getwindowgeometry --shell "$other" 2>/dev/null | sed 's/^/O_/')"
      xdotool mousemove $((O_X + O_WIDTH / 2)) $((O_Y + O_HEIGHT / 2)) key Escape
    else
      # Back on the screen first: a drag on the wood may have left it partly off.
      xdotool windowmap "$main" windowmove "$main" 40 40 2>/dev/null || true
      sleep 0.5
      eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null)"
      xdotool mousemove $((X + 532)) $((Y + 8)) click 1
    fi
    sleep 1.5
  done
  for _ in $(seq 60); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.5; done
  if kill -0 "$game_pid" 2>/dev/null; then
    crashed="did not close on its close button; the windows shown:"
    for window in $(shown_windows); do
      crashed+=$'\n'"  $(xdotool getwindowname "$window") $(xdotool getwindowgeometry "$window" | tr -s '\n ' ' ')"
    done
    import -window root "$root/build/soak-$front.png" 2>/dev/null || true
    kill "$game_pid"
  fi
fi
status=closed
[ -n "$crashed" ] && status="CRASH: $crashed"
wait "$game_pid" 2>/dev/null || true
echo "events $events, minutes $minute, $status"
found=$(reports)
if [ -n "$found" ]; then
  echo "REPORTS:"
  echo "$found"
  echo "--- the program's error output, last 200 lines:"
  grep -v '^ztx-tick ' "$work/program.err" | tail -200
else
  echo "no reports"
fi
[ -z "$crashed" ] && [ -z "$found" ]
exit
}
