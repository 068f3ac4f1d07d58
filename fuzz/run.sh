#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a fuzzer with clang and runs it for SECONDS (default 180).
# Usage: fuzz/run.sh [SECONDS] [screen|wave]
#   screen: screen file loading (seeded with the shipped screens)
#   wave:   the sound layer's WAVE reader (seeded with the shipped sounds)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
which="${2:-screen}"
case "$which" in
  screen) target=screen_load_fuzzer seeds=(Levels) ;;
  wave)   target=wave_read_fuzzer seeds=(assets) ;;
  *) echo "usage: $0 [SECONDS] [screen|wave]" >&2; exit 2 ;;
esac
scripts/deps.sh fuzz
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZTX_FUZZ=ON -DZTX_SANITIZE=ON -DZTX_BUILD_TESTS=OFF -DZTX_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz --parallel "$(nproc)" --target "$target"
corpus=build/fuzz/corpus-$which
mkdir -p "$corpus"
# A saved empty screen as a seed beside the shipped files.
if [ "$which" = screen ] && [ ! -e "$corpus/empty.ztx" ]; then
  for _ in $(seq 20); do printf '%064d\r\n' 0; done >"$corpus/empty.ztx"
fi
exec "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=16384 \
  -print_final_stats=1 "$corpus" "${seeds[@]}"
