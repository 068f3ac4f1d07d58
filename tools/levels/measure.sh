#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen table of the README, measured by the automatic player: per
# screen the clean-finish rate (finished, no ball lost) at both paces and all
# three difficulties, the median clock used and the mean placements (Easy,
# pace 1200,800), how far chance stretches the clock (the most used over the
# median, 100 seeds, Easy, pace 1200,800), and the number of families of the
# set.
#
# usage: tools/levels/measure.sh [ZTX [LEVELS [SEEDS]]]
#   ZTX defaults to build/release/tools/ztx/ztx, LEVELS to Levels, SEEDS to 20.
set -eu
ztx=${1:-build/release/tools/ztx/ztx}
levels=${2:-Levels}
seeds=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of every screen: "NAME CLEAN% CLOCK% PLACEMENTS SPREAD" a line,
# SPREAD being the most clock used over the median.
run() {
    "$ztx" solve "$levels"/*.ztx --seeds "${3:-$seeds}" --pace "$1" --difficulty "$2" | awk '
        /^[^ ]/ { n = split($0, p, "/"); name = p[n]; sub(/\.ztx$/, "", name) }
        /^  finished [0-9]/ {
            match($0, /clean [0-9]+\/[0-9]+ \([0-9]+%\)/); c = substr($0, RSTART, RLENGTH)
            sub(/.*\(/, "", c); sub(/%\)/, "", c)
            match($0, /ticks \([0-9]+%/); k = substr($0, RSTART + 7, RLENGTH - 8)
            match($0, /placements mean [0-9.]+/); m = substr($0, RSTART + 16, RLENGTH - 16)
            match($0, /median [0-9]+ max [0-9]+/); split(substr($0, RSTART, RLENGTH), t, " ")
            printf "%s %s %s %s %.1f\n", name, c, k, m, t[4] / t[2]
        }' > "$work/$1-$2${3:+-$3}"
}

# The six runs at once: each is one process, and most of the time goes to
# the screens whose chance makes every seed a new game.
for pace in 800,500 1200,800; do
    for level in easy moderate hard; do
        run "$pace" "$level" &
    done
done
run 1200,800 easy 100 &
wait

echo "| Screen | 800,500 Easy | Moderate | Hard | 1200,800 Easy | Moderate | Hard | Clock used | Placements | Clock spread |"
echo "|---|---|---|---|---|---|---|---|---|---|"
paste -d' ' "$work/800,500-easy" "$work/800,500-moderate" "$work/800,500-hard" \
    "$work/1200,800-easy" "$work/1200,800-moderate" "$work/1200,800-hard" "$work/1200,800-easy-100" |
    awk '{ printf "| %s | %s %% | %s %% | %s %% | %s %% | %s %% | %s %% | %s %% | %s | %s |\n",
           $1, $2, $7, $12, $17, $22, $27, $18, $19, $35 }'
echo
"$ztx" stats "$levels" | grep '^families:'
echo "(clean-finish rates over $seeds seeds; clock used: median share of the clock, and placements: mean, both Easy at pace 1200,800; clock spread: the most clock used over the median, 100 seeds, Easy at pace 1200,800)"
