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
# The resident memory of the program now, in kB by what is mapped: each file
# by its name, anonymous memory as [anon].
rss_by_file() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]"; for (i = 7; i <= NF; ++i) name = name " " $i }
       $1 == "Rss:" { kb[name] += $2 } END { for (n in kb) if (kb[n] > 0) print kb[n], n }' "/proc/$pid/smaps" | sort -k2
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
now_ns() { date +%s%N; }
tick_lines() { grep -c '^ztx-tick ' "$1/program.err" || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
clk_tck=$(getconf CLK_TCK)

# The CPU use of the running program and of the server over one span, in %.
cpu_over_span() {
  local c0 s0 t0 c1 s1 t1
  c0=$(cpu_ticks) s0=$(server_ticks) t0=$(now_ns)
  sleep "$play_seconds"
  c1=$(cpu_ticks) s1=$(server_ticks) t1=$(now_ns)
  awk -v c=$((c1 - c0)) -v s=$((s1 - s0)) -v hz="$clk_tck" -v ns=$((t1 - t0)) \
    'BEGIN { printf "%.2f %.2f\n", 100 * c / hz / (ns / 1e9), 100 * s / hz / (ns / 1e9) }'
}

# One span of play: presses "&Play Game", lets the ball settle, then measures.
# Prints the CPU use, the peak RSS and the server's CPU use; adds the span's
# tick periods to a file, and keeps the program's mappings of the last span.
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
  local n0 n1 cpu rss
  n0=$(tick_lines "$home")
  cpu=$(cpu_over_span)
  n1=$(tick_lines "$home")
  rss=$(peak_rss_kb)
  rss_by_file >"$work/$front-game-mappings"
  stop
  # Tick periods within the span, in milliseconds.
  grep '^ztx-tick ' "$home/program.err" | sed -n "$((n0 + 1)),${n1}p" |
    awk 'NR > 1 { printf "%.3f\n", ($2 - prev) / 1e6 } { prev = $2 }' >>"$3"
  echo "${cpu% *} $rss ${cpu#* }"
}

# One span of the floor: the bare window moving its square at the interval,
# drawing over the socket as the game does. Prints its CPU use and the server's.
floor() {  # interval
  QT_XCB_NO_MITSHM=1 launch "$work/bare" "${bare[@]}" "$1"
  sleep 4
  cpu_over_span
  stop
}

# Several spans at one interval, each of the game followed by one of the
# floor, so that both meet the same load: CPU as the median and range of the
# spans (the machine's other load moves it from span to span) and the median
# of each pair's ratio, tick periods pooled. Files are named by the front end
# measured, $front.
play_spans() {  # interval speed_cells
  local periods=$work/$front-periods-$1 spanned=$work/$front-spans-$1 floors=$work/$front-floors-$1
  : >"$periods"
  : >"$spanned"
  : >"$floors"
  for _ in $(seq "$spans"); do
    play "$1" "$2" "$periods" >>"$spanned"
    floor "$1" >>"$floors"
  done
  sort -n -o "$periods" "$periods"
  local count
  count=$(wc -l <"$periods")
  [ "$count" -gt 0 ] || { echo "no ball ticks logged at $1" >&2; exit 1; }
  # The ratio of each pair: the program's own CPU, and its with the server's.
  local ratios
  ratios=$(paste -d' ' "$spanned" "$floors" | awk '{ printf "%.2f %.2f\n", $1 / $4, ($1 + $3) / ($4 + $5) }')
  printf '%s %s %s %s %s %s %s %s %s %s %s %s %s %s\n' "$1" "$(cut -d' ' -f1 "$spanned" | median)" \
    "$(cut -d' ' -f1 "$spanned" | sort -n | head -1)" "$(cut -d' ' -f1 "$spanned" | sort -n | tail -1)" \
    "$(median <"$periods")" "$(sed -n "$(( (count * 99 + 99) / 100 ))p" "$periods")" "$count" \
    "$(cut -d' ' -f3 "$spanned" | median)" \
    "$(cut -d' ' -f1 "$floors" | median)" "$(cut -d' ' -f1 "$floors" | sort -n | head -1)" \
    "$(cut -d' ' -f1 "$floors" | sort -n | tail -1)" "$(cut -d' ' -f2 "$floors" | median)" \
    "$(cut -d' ' -f1 <<<"$ratios" | median)" "$(cut -d' ' -f2 <<<"$ratios" | median)"
}

# Start-up: the game and the bare window in turn, each from its own folder.
startup() {  # label folder command...
  local label=$1 folder=$2
  shift 2
  launch "$folder" "$@"
  sleep 1
  printf '%s %s %s\n' "$label" "$first_frame_ms" "$(peak_rss_kb)"
  [ "$label" = bare ] && rss_by_file >"$work/$front-bare-mappings"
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
cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)

# The rows of one front end's table. Its CPU goal is against the floor in the
# same spans; with a server, against the floor's CPU and the server's together.
report() {  # front with-server
  local front=$1 with_server=$2
  echo "| Measure | Figure | Goal |"
  echo "|---|---|---|"
  while read -r interval cpu low high med p99 count server fcpu flow fhigh fserver ratio total_ratio; do
    echo "| CPU at Interval $interval, median of $spans spans of $play_seconds s (range): game / floor | $cpu % ($low–$high) / $fcpu % ($flow–$fhigh) | |"
    if [ "$with_server" = yes ]; then
      echo "| wineserver's CPU beside them: game / floor | $server % / $fserver % | |"
      echo "| Game / floor, median of the $spans pairs: own CPU; with wineserver's | × $ratio; × $total_ratio | ≤ × 1.15 |"
    else
      echo "| Game / floor, median of the $spans pairs | × $ratio | ≤ × 1.15 |"
    fi
    echo "| Tick period at Interval $interval, median / p99 ($count periods) | $med / $p99 ms | ≤ $((interval + 1)) / ≤ $((interval + 5)) ms |"
  done <"$work/$front-play"
  awk -v g="$(startup_median "$front" game)" -v b="$(startup_median "$front" bare)" -v n="$rounds" 'BEGIN {
    printf "| First frame, median of %d: game / bare window | %.0f / %.0f ms (× %.2f) | ≤ × 1.2 |\n", n, g, b, g / b }'
  if [ "$front" = qt ]; then
    awk -v g="$(startup_median qt game)" -v s="$(startup_median qt bare-socket)" 'BEGIN {
      printf "| First frame: bare window without shared memory, as the game draws | %.0f ms (game × %.2f of it) | (for comparison) |\n", s, g / s }'
  fi
  awk -v g="$(game_rss_of "$front")" -v b="$(bare_rss_of "$front")" 'BEGIN {
    printf "| Peak RSS: game / bare window | %.1f / %.1f MB (+ %.1f MB) | ≤ + 8 MB |\n", g / 1024, b / 1024, (g - b) / 1024 }'
  echo
  echo "Resident memory by mapping, game in play over the bare window, the largest differences (kB):"
  echo
  echo '```'
  awk 'FNR == NR { bare[substr($0, index($0, " ") + 1)] = $1; next }
       { name = substr($0, index($0, " ") + 1); seen[name] = 1; printf "%8d %8d %8d  %s\n", $1 - bare[name], $1, bare[name], name }
       END { for (n in bare) if (!(n in seen)) printf "%8d %8d %8d  %s\n", -bare[n], 0, bare[n], n }' \
    "$work/$front-bare-mappings" "$work/$front-game-mappings" | sort -rn | head -15 |
    sed '1i\    more     game     bare  mapping'
  echo '```'
}

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $cpu_model, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "The Qt window, Qt $(qmake6 -query QT_VERSION 2>/dev/null || echo 6), on Xvfb:"
echo
report qt no
echo
echo "The Windows window under Wine (Wine $(wine --version | sed 's/^wine-//'), its own Xvfb):"
echo
report windows yes
