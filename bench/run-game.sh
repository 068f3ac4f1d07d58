#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real game under Xvfb: CPU use and ball tick periods over spans
# of play at Interval 40 and at Interval 10, peak memory, and the time from
# process start to the first frame, beside a bare Qt window as the floor.
# Usage: bench/run-game.sh [seconds of play per span (default 15)] [start-up rounds (default 5)]
#                          [spans of play per interval (default 3)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
play_seconds=${1:-15}
rounds=${2:-5}
spans=${3:-3}
build=$root/build/bench-release  # not build/bench: that is the bench folder of a build in build/

"$root/scripts/deps.sh" bench
echo "Building Release with the tick log into $build ..." >&2
mkdir -p "$build"
{ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZTX_TICK_LOG=ON -DZTX_BUILD_TESTS=OFF &&
  cmake --build "$build" --target Zentrix first_frame bare_window --parallel "$(nproc)"; } >"$build/bench-build.log" 2>&1 ||
  { cat "$build/bench-build.log" >&2; exit 1; }
game=$build/src/ui/Zentrix
launcher=$build/bench/first_frame
bare=$build/bench/bare_window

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
launch() {  # folder program
  (cd "$1" && exec "$launcher" "$2" >"$1/launch.out" 2>"$1/program.err") &
  pids+=($!)
  pid="" first_frame_ms=""
  for _ in $(seq 300); do
    first_frame_ms=$(awk '$1 == "first_frame_ms" { print $2 }' "$1/launch.out")
    [ -n "$first_frame_ms" ] && break
    sleep 0.1
  done
  pid=$(awk '$1 == "pid" { print $2 }' "$1/launch.out")
  [ -n "$first_frame_ms" ] || { echo "no first frame from $2" >&2; cat "$1/program.err" >&2; exit 1; }
}

stop() { kill "$pid"; while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done; }
peak_rss_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
now_ns() { date +%s%N; }
tick_lines() { grep -c '^ztx-tick ' "$1/program.err" || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
clk_tck=$(getconf CLK_TCK)

# One span of play: presses "&Play Game", lets the ball settle, then measures.
# Prints the CPU use and the peak RSS; adds the span's tick periods to a file.
play() {  # label speed_cells periods_file
  local home=$work/play-$1
  make_home "$home" "$2"
  launch "$home" "$game"
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"  # sets X, Y
  sleep 1
  xdotool mousemove $((X + 56)) $((Y + 506)) click 1
  sleep 3
  local n0 c0 t0 n1 c1 t1
  n0=$(tick_lines "$home") c0=$(cpu_ticks) t0=$(now_ns)
  sleep "$play_seconds"
  n1=$(tick_lines "$home") c1=$(cpu_ticks) t1=$(now_ns)
  local rss
  rss=$(peak_rss_kb)
  stop
  # Tick periods within the span, in milliseconds.
  grep '^ztx-tick ' "$home/program.err" | sed -n "$((n0 + 1)),${n1}p" |
    awk 'NR > 1 { printf "%.3f\n", ($2 - prev) / 1e6 } { prev = $2 }' >>"$3"
  awk -v c=$((c1 - c0)) -v hz="$clk_tck" -v ns=$((t1 - t0)) -v rss="$rss" \
    'BEGIN { printf "%.2f %s\n", 100 * c / hz / (ns / 1e9), rss }'
}

# Several spans at one interval: CPU as the median and range of the spans
# (the machine's other load moves it from span to span), tick periods pooled.
play_spans() {  # interval speed_cells
  local periods=$work/periods-$1
  : >"$periods"
  for _ in $(seq "$spans"); do play "$1" "$2" "$periods"; done >"$work/spans-$1"
  sort -n -o "$periods" "$periods"
  local count
  count=$(wc -l <"$periods")
  [ "$count" -gt 0 ] || { echo "no ball ticks logged at $1" >&2; exit 1; }
  printf '%s %s %s %s %s %s %s\n' "$1" "$(cut -d' ' -f1 "$work/spans-$1" | median)" \
    "$(cut -d' ' -f1 "$work/spans-$1" | sort -n | head -1)" "$(cut -d' ' -f1 "$work/spans-$1" | sort -n | tail -1)" \
    "$(median <"$periods")" "$(sed -n "$(( (count * 99 + 99) / 100 ))p" "$periods")" "$count"
}

# Start-up: the game and the bare window in turn, each from its own folder.
startup() {  # label program folder
  launch "$3" "$2"
  sleep 1
  printf '%s %s %s\n' "$1" "$first_frame_ms" "$(peak_rss_kb)"
  stop
}

make_home "$work/title" 0
mkdir -p "$work/bare"
# The game sends its frames over the socket instead of through shared memory
# (see bench/README.md); the bare window started that way shows what that
# costs any window of this size, beside the floor proper.
for _ in $(seq "$rounds"); do
  startup bare "$bare" "$work/bare"
  QT_XCB_NO_MITSHM=1 startup bare-socket "$bare" "$work/bare"
  startup game "$game" "$work/title"
done >"$work/startup"
play_spans 40 0 >"$work/play"
play_spans 10 3 >>"$work/play"

bare_ms=$(awk '$1 == "bare" { print $2 }' "$work/startup" | median)
socket_ms=$(awk '$1 == "bare-socket" { print $2 }' "$work/startup" | median)
game_ms=$(awk '$1 == "game" { print $2 }' "$work/startup" | median)
bare_rss=$(awk '$1 == "bare" { print $3 }' "$work/startup" | sort -n | tail -1)
game_rss=$(cat "$work"/spans-* | cut -d' ' -f2 | sort -n | tail -1)
cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $cpu_model, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Measure | Figure | Target |"
echo "|---|---|---|"
while read -r interval cpu low high med p99 count; do
  echo "| CPU at Interval $interval, median of $spans spans of $play_seconds s (range) | $cpu % ($low–$high) | ≤ $([ "$interval" = 40 ] && echo 1 || echo 3) % |"
  echo "| Tick period at Interval $interval, median / p99 ($count periods) | $med / $p99 ms | ≤ $((interval + 1)) / ≤ $((interval + 5)) ms |"
done <"$work/play"
awk -v g="$game_ms" -v b="$bare_ms" -v s="$socket_ms" -v n="$rounds" 'BEGIN {
  printf "| First frame, median of %d: game / bare window | %.0f / %.0f ms (× %.2f) | ≤ × 1.2 |\n", n, g, b, g / b
  printf "| First frame: bare window without shared memory, as the game draws | %.0f ms (game × %.2f of it) | (for comparison) |\n", s, g / s }'
awk -v g="$game_rss" -v b="$bare_rss" 'BEGIN {
  printf "| Peak RSS: game / bare window | %.1f / %.1f MB (+ %.1f MB) | ≤ + 10 MB |\n", g / 1024, b / 1024, (g - b) / 1024 }'
