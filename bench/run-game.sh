#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real game under Xvfb: CPU use and ball tick periods over spans
# of play at Interval 40 and at Interval 10, peak memory, and the time from
# process start to the first frame, beside a bare Qt window as the floor; then
# the same for the Windows window under Wine, beside a bare Win32 window.
# Usage: bench/run-game.sh [seconds of play per span (default 15)] [start-up rounds (default 5)]
#                          [spans of play per interval (default 3)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
play_seconds=${1:-15}
rounds=${2:-5}
spans=${3:-3}
build=$root/build/bench-release  # not build/bench: that is the bench folder of a build in build/
windows_build=$root/build/bench-windows

"$root/scripts/deps.sh" bench
echo "Building Release with the tick log into $build ..." >&2
mkdir -p "$build"
{ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZTX_TICK_LOG=ON -DZTX_BUILD_TESTS=OFF &&
  cmake --build "$build" --target Zentrix first_frame bare_window --parallel "$(nproc)"; } >"$build/bench-build.log" 2>&1 ||
  { cat "$build/bench-build.log" >&2; exit 1; }
launcher=$build/bench/first_frame
# What is measured: the game and the bare window as commands, and how the
# game's window is found once started.
game=("$build/src/ui/Zentrix")
bare=("$build/bench/bare_window")
game_window() { xdotool search --sync --onlyvisible --pid "$pid" | head -1; }
# The CPU time of a server the game's work also runs in; none for Qt.
server_ticks() { echo 0; }

source "$root/scripts/xsession.sh"
start_xvfb

# A home folder whose screen A keeps the ball on the top row, bouncing between
# the edges; with speed cells at its start the ball soon runs at Interval 10.
# A few pills elsewhere keep the screen from being empty.
make_home() {  # folder speed_cells
  mkdir -p "$1/Levels"
  local row col line
  for row in $(seq 0 19); do
    line=""
    for col in $(seq 0 31); do
      if [ "$row" = 0 ] && [ "$col" -ge 1 ] && [ "$col" -le "$2" ]; then line+="32"
      elif [ "$row" = 9 ] && [ $((col % 6)) = 3 ] && [ "$col" -lt 30 ]; then line+="21"
      else line+="00"; fi
    done
    printf '%s\r\n' "$line"
  done >"$1/Levels/A.ztx"
}

# Starts a program in a folder through the launcher; sets pid and first_frame_ms.
launch() {  # folder command...
  local folder=$1
  shift
  (cd "$folder" && exec "$launcher" "$@" >"$folder/launch.out" 2>"$folder/program.err") &
  pids+=($!)
  pid="" first_frame_ms=""
  for _ in $(seq 300); do
    first_frame_ms=$(awk '$1 == "first_frame_ms" { print $2 }' "$folder/launch.out")
    [ -n "$first_frame_ms" ] && break
    sleep 0.1
  done
  pid=$(awk '$1 == "pid" { print $2 }' "$folder/launch.out")
  [ -n "$first_frame_ms" ] || { echo "no first frame from $*" >&2; cat "$folder/program.err" >&2; exit 1; }
}

stop() { kill "$pid"; while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done; }
peak_rss_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
now_ns() { date +%s%N; }
tick_lines() { grep -c '^ztx-tick ' "$1/program.err" || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
clk_tck=$(getconf CLK_TCK)

# One span of play: presses "&Play Game", lets the ball settle, then measures.
# Prints the CPU use, the peak RSS and the server's CPU use; adds the span's
# tick periods to a file.
play() {  # label speed_cells periods_file
  local home=$work/play-$1
  make_home "$home" "$2"
  launch "$home" "${game[@]}"
  local window
  window=$(game_window)
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X, Y
  sleep 1
  xdotool mousemove $((X + 56)) $((Y + 506)) click 1
  sleep 3
  local n0 c0 s0 t0 n1 c1 s1 t1
  n0=$(tick_lines "$home") c0=$(cpu_ticks) s0=$(server_ticks) t0=$(now_ns)
  sleep "$play_seconds"
  n1=$(tick_lines "$home") c1=$(cpu_ticks) s1=$(server_ticks) t1=$(now_ns)
  local rss
  rss=$(peak_rss_kb)
  stop
  # Tick periods within the span, in milliseconds.
  grep '^ztx-tick ' "$home/program.err" | sed -n "$((n0 + 1)),${n1}p" |
    awk 'NR > 1 { printf "%.3f\n", ($2 - prev) / 1e6 } { prev = $2 }' >>"$3"
  awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v hz="$clk_tck" -v ns=$((t1 - t0)) -v rss="$rss" \
    'BEGIN { printf "%.2f %s %.2f\n", 100 * c / hz / (ns / 1e9), rss, 100 * s / hz / (ns / 1e9) }'
}

# Several spans at one interval: CPU as the median and range of the spans
# (the machine's other load moves it from span to span), tick periods pooled.
# Files are named by the front end measured, $front.
play_spans() {  # interval speed_cells
  local periods=$work/$front-periods-$1 spanned=$work/$front-spans-$1
  : >"$periods"
  for _ in $(seq "$spans"); do play "$1" "$2" "$periods"; done >"$spanned"
  sort -n -o "$periods" "$periods"
  local count
  count=$(wc -l <"$periods")
  [ "$count" -gt 0 ] || { echo "no ball ticks logged at $1" >&2; exit 1; }
  printf '%s %s %s %s %s %s %s %s\n' "$1" "$(cut -d' ' -f1 "$spanned" | median)" \
    "$(cut -d' ' -f1 "$spanned" | sort -n | head -1)" "$(cut -d' ' -f1 "$spanned" | sort -n | tail -1)" \
    "$(median <"$periods")" "$(sed -n "$(( (count * 99 + 99) / 100 ))p" "$periods")" "$count" \
    "$(cut -d' ' -f3 "$spanned" | median)"
}

# Start-up: the game and the bare window in turn, each from its own folder.
startup() {  # label folder command...
  local label=$1 folder=$2
  shift 2
  launch "$folder" "$@"
  sleep 1
  printf '%s %s %s\n' "$label" "$first_frame_ms" "$(peak_rss_kb)"
  stop
}

make_home "$work/title" 0
mkdir -p "$work/bare"
# The game sends its frames over the socket instead of through shared memory
# (see bench/README.md); the bare window started that way shows what that
# costs any window of this size, beside the floor proper.
front=qt
for _ in $(seq "$rounds"); do
  startup bare "$work/bare" "${bare[@]}"
  QT_XCB_NO_MITSHM=1 startup bare-socket "$work/bare" "${bare[@]}"
  startup game "$work/title" "${game[@]}"
done >"$work/qt-startup"
play_spans 40 0 >"$work/qt-play"
play_spans 10 3 >>"$work/qt-play"

# The Windows window under Wine, the same way in a Wine session of its own
# (its own Xvfb and a fresh prefix): the program is Wine's process, found by
# its window's name, and wineserver's CPU is told beside it, since every
# window call goes through it.
echo "Cross-building the Windows programs into $windows_build ..." >&2
{ cmake -S "$root" -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZTX_TICK_LOG=ON -DZTX_BUILD_TESTS=OFF -DZTX_BUILD_BENCH=ON &&
  cmake --build "$windows_build" --target Zentrix bare_window --parallel "$(nproc)"; } \
  >"$windows_build.log" 2>&1 || { cat "$windows_build.log" >&2; exit 1; }
wine_session=$work/wine
"$root/tests/windows/wine-session.sh" start "$wine_session" >&2
wine_session_stop() { "$root/tests/windows/wine-session.sh" stop "$wine_session"; xsession_cleanup; }
trap wine_session_stop EXIT
source "$wine_session/env"
game=("$(command -v wine)" "$windows_build/src/win32/Zentrix.exe")
bare=("$(command -v wine)" "$windows_build/bench/bare_window.exe")
game_window() {
  local window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^A Zentrix$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}
for server in $(pgrep -x wineserver64; pgrep -x wineserver); do
  grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$server/environ" 2>/dev/null && wineserver_pid=$server
done
server_ticks() { awk '{ print $14 + $15 }' "/proc/$wineserver_pid/stat"; }
front=windows
for _ in $(seq "$rounds"); do
  startup bare "$work/bare" "${bare[@]}"
  startup game "$work/title" "${game[@]}"
done >"$work/windows-startup"
play_spans 40 0 >"$work/windows-play"
play_spans 10 3 >>"$work/windows-play"

startup_median() { awk -v l="$2" '$1 == l { print $2 }' "$work/$1-startup" | median; }
bare_rss_of() { awk '$1 == "bare" { print $3 }' "$work/$1-startup" | sort -n | tail -1; }
game_rss_of() { cat "$work/$1"-spans-* | cut -d' ' -f2 | sort -n | tail -1; }
bare_ms=$(startup_median qt bare)
socket_ms=$(startup_median qt bare-socket)
game_ms=$(startup_median qt game)
bare_rss=$(bare_rss_of qt)
game_rss=$(game_rss_of qt)
cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $cpu_model, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Measure | Figure | Target |"
echo "|---|---|---|"
while read -r interval cpu low high med p99 count _; do
  echo "| CPU at Interval $interval, median of $spans spans of $play_seconds s (range) | $cpu % ($low–$high) | ≤ $([ "$interval" = 40 ] && echo 1 || echo 3) % |"
  echo "| Tick period at Interval $interval, median / p99 ($count periods) | $med / $p99 ms | ≤ $((interval + 1)) / ≤ $((interval + 5)) ms |"
done <"$work/qt-play"
awk -v g="$game_ms" -v b="$bare_ms" -v s="$socket_ms" -v n="$rounds" 'BEGIN {
  printf "| First frame, median of %d: game / bare window | %.0f / %.0f ms (× %.2f) | ≤ × 1.2 |\n", n, g, b, g / b
  printf "| First frame: bare window without shared memory, as the game draws | %.0f ms (game × %.2f of it) | (for comparison) |\n", s, g / s }'
awk -v g="$game_rss" -v b="$bare_rss" 'BEGIN {
  printf "| Peak RSS: game / bare window | %.1f / %.1f MB (+ %.1f MB) | ≤ + 10 MB |\n", g / 1024, b / 1024, (g - b) / 1024 }'

echo
echo "The Windows window under Wine (Wine $(wine --version | sed 's/^wine-//'), its own Xvfb):"
echo
echo "| Measure | Figure | Target |"
echo "|---|---|---|"
while read -r interval cpu low high med p99 count server; do
  echo "| CPU at Interval $interval, median of $spans spans of $play_seconds s (range); wineserver beside it | $cpu % ($low–$high); $server % | (for comparison) |"
  echo "| Tick period at Interval $interval, median / p99 ($count periods) | $med / $p99 ms | ≤ $((interval + 1)) / ≤ $((interval + 5)) ms |"
done <"$work/windows-play"
awk -v g="$(startup_median windows game)" -v b="$(startup_median windows bare)" -v n="$rounds" 'BEGIN {
  printf "| First frame, median of %d: game / bare Win32 window | %.0f / %.0f ms (× %.2f) | (for comparison) |\n", n, g, b, g / b }'
awk -v g="$(game_rss_of windows)" -v b="$(bare_rss_of windows)" 'BEGIN {
  printf "| Peak RSS: game / bare Win32 window | %.1f / %.1f MB (+ %.1f MB) | (for comparison) |\n", g / 1024, b / 1024, (g - b) / 1024 }'
