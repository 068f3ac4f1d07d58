#!/usr/bin/env bash
# Builds the screen loading fuzzer with clang and runs it for SECONDS (default 180).
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
scripts/deps.sh fuzz
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZTX_FUZZ=ON -DZTX_SANITIZE=ON -DZTX_BUILD_TESTS=OFF -DZTX_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --parallel "$(nproc)" --target screen_load_fuzzer
corpus=build/fuzz/corpus
mkdir -p "$corpus"
# Seeds: a saved empty screen and the screens that ship with the game.
if [ ! -e "$corpus/empty.ztx" ]; then
  for _ in $(seq 20); do printf '%064d\r\n' 0; done >"$corpus/empty.ztx"
fi
seeds=()
[ -d Levels ] && seeds+=(Levels)
exec build/fuzz/fuzz/screen_load_fuzzer -max_total_time="$seconds" -max_len=4096 \
  -print_final_stats=1 "$corpus" "${seeds[@]}"
