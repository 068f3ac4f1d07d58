#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game's web page in headless Chromium: transfer size, first
# frame beside a bare page, ball tick periods and CPU at Interval 40.
# Usage: bench/run-web.sh [first-frame rounds (9)] [seconds per span (15)] [CPU spans (3)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

"$root/scripts/deps.sh" bench
# The page as shipped, and one with the tick log (each ball tick writes a
# console line) for the tick periods only.
for build in web bench-web; do
  log=0; [ "$build" = bench-web ] && log=1
  echo "Building the page into build/$build ..." >&2
  { cmake -S "$root" -B "$root/build/$build" -DCMAKE_TOOLCHAIN_FILE=$toolchain -DCMAKE_BUILD_TYPE=Release \
          -DZTX_TICK_LOG=$log &&
    cmake --build "$root/build/$build" --parallel "$(nproc)"; } >"$root/build/$build.log" 2>&1 ||
    { cat "$root/build/$build.log" >&2; exit 1; }
done

# The bare page draws the cabinet's picture.
bare=$(mktemp -d)
trap 'rm -rf "$bare"' EXIT
cp "$root/bench/web/bare.html" "$root/assets/background.png" "$bare/"
node "$root/bench/web/measure.mjs" --page "$root/build/web/page" --ticked-page "$root/build/bench-web/page" \
     --bare "$bare" --rounds "${1:-9}" --seconds "${2:-15}" --spans "${3:-3}"
