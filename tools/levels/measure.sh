#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screen table, measured by the automatic player, and the goals
# the set is held to.
#
# Per screen: the pace it asks for on Easy, Moderate and Hard (the slowest
# rung of the ladder at which 80 % of 20 seeds finish with no ball lost); the
# clock used (median share), the placements (mean) and the clock spread (the
# most clock used over the median), over 100 seeds on Easy at pace 1200,800.
# Then each goal with the figures it stands on: the ramp of paces asked,
# the order of the difficulties, the clock, the luck, the placements, the
# kinds each game meets and the variety of the set.
#
# It takes about 5 minutes of CPU in a Release build (4 min 48 s measured;
# two screens at once), most of it in the paces asked on Hard.
#
# usage: tools/levels/measure.sh [ZTX [LEVELS [JOBS]]]
#   ZTX defaults to build/release/tools/ztx/ztx, LEVELS to Levels, JOBS (runs
#   at once) to 2.
set -eu
ztx=${1:-build/release/tools/ztx/ztx}
levels=${2:-Levels}
jobs=${3:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two runs a screen, the longest first: stats (paces asked; kinds met and the
# ball's speed over 20 seeds, Easy at 1200,800) and solve (100 seeds there).
for file in "$levels"/*.ztx; do echo "stats $file"; done >"$work/jobs"
for file in "$levels"/*.ztx; do echo "solve $file"; done >>"$work/jobs"
xargs -P "$jobs" -L 1 sh -c '
    name=$(basename "$3" .ztx)
    if [ "$2" = stats ]; then
        "$0" stats "$3" --solve --pace 1200,800 >"$1/$name.stats"
    else
        "$0" solve "$3" --seeds 100 --pace 1200,800 >"$1/$name.solve" || true
    fi' "$ztx" "$work" <"$work/jobs"

# One line a screen, fields parted by tabs: name; rungs asked on Easy,
# Moderate, Hard; the same in words; clock used %, placements, spread;
# fewest placements in a clean finish, pills a placement, fastest step ms,
# longest share run slow %; the kinds met.
for file in "$levels"/*.ztx; do
    name=$(basename "$file" .ztx)
    cat "$work/$name.stats" "$work/$name.solve" | awk -v name="$name" '
        # "easy 3 1300,900 (a steady player)" -> 3, "a steady player (1300,900)"
        function asked(s, i,    pace, who) {
            sub(/^ *[a-z]+ /, "", s)
            rung[i] = s; sub(/ .*/, "", rung[i])
            who = s; sub(/^[^(]*\(/, "", who); sub(/\).*/, "", who)
            pace = s; sub(/^[0-9]+ ?/, "", pace); sub(/ ?\(.*/, "", pace)
            words[i] = pace == "" ? who : who " (" pace ")"
        }
        /: pace asked:/ {
            s = $0; sub(/^[^:]*: pace asked:/, "", s); split(s, part, ";")
            for (i = 1; i <= 3; i++) asked(part[i], i)
        }
        /: play: clean/ {
            match($0, /fewest in a clean finish [0-9]+/); fewest = substr($0, RSTART + 25, RLENGTH - 25)
            match($0, /[0-9.]+ pills per placement/); per = substr($0, RSTART, RLENGTH); sub(/ .*/, "", per)
        }
        /^  ball: fastest step/ {
            match($0, /step [0-9]+/); fastest = substr($0, RSTART + 5, RLENGTH - 5)
            match($0, /at most [0-9]+%/); slow = substr($0, RSTART + 8, RLENGTH - 9)
        }
        /^  meetings per game/ { meetings = $0; sub(/^[^)]*\): /, "", meetings) }
        /^  finished [0-9]/ {
            match($0, /ticks \([0-9]+%/); clock = substr($0, RSTART + 7, RLENGTH - 8)
            match($0, /placements mean [0-9.]+/); placements = substr($0, RSTART + 16, RLENGTH - 16)
            match($0, /median [0-9]+ max [0-9]+/); split(substr($0, RSTART, RLENGTH), t, " ")
            spread = sprintf("%.1f", t[4] / t[2])
        }
        END {
            OFS = "\t"
            print name, rung[1], rung[2], rung[3], words[1], words[2], words[3], clock, placements, spread,
                  fewest, per, fastest, slow, meetings
        }' >>"$work/screens"
done

echo "| Screen | Easy asks for | Moderate | Hard | Clock used | Placements | Clock spread |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '{ printf "| %s | %s | %s | %s | %s %% | %s | %s |\n", $1, $5, $6, $7, $8, $9, $10 }' "$work/screens"
echo
echo "(paces asked: the slowest rung of the ladder at which 80 % of 20 seeds are finished with no ball lost;"
echo "clock used, placements and clock spread: 100 seeds, Easy at pace 1200,800)"
echo

# The goals, each with the figures it stands on.
awk -F'\t' '
    function tau(col,    i, j, c, d, ty, n, a, b) {
        n = count; c = 0; d = 0; ty = 0
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
            a = rung[col, i]; b = rung[col, j]
            if (a == b) ty++; else if (b > a) c++; else d++
        }
        pairs = n * (n - 1) / 2
        return pairs > ty ? (c - d) / sqrt(pairs * (pairs - ty)) : 0
    }
    function steps(col,    i, out, drop, limit) {
        out = ""
        for (i = 2; i <= count; i++) {
            drop = rung[col, i - 1] - rung[col, i]
            limit = name[i] ~ /^[FKPU]$/ ? 2 : 1
            if (drop > limit) out = out " " name[i] "(" drop ")"
        }
        return out == "" ? "none" : out
    }
    {
        count++; name[count] = $1; rung[1, count] = $2; rung[2, count] = $3; rung[3, count] = $4
        clock[count] = $8; spread[count] = $10; fewest[count] = $11; per[count] = $12
        fastest[count] = $13; slow[count] = $14; meet[count] = $15
    }
    END {
        line = ""; for (i = 1; i <= count; i++) line = line " " name[i] rung[1, i]
        print "Easy rungs:" line
        line = ""; for (i = 1; i <= count; i++) line = line " " name[i] rung[2, i]
        print "Moderate rungs:" line
        line = ""; for (i = 1; i <= count; i++) line = line " " name[i] rung[3, i]
        print "Hard rungs:" line
        bad = ""
        for (i = 1; i <= count; i++) {
            if (name[i] ~ /^[A-E]$/ && rung[1, i] != 1) bad = bad " " name[i]
            if (rung[1, i] > 5) bad = bad " " name[i]
        }
        print "Easy: A-E at rung 1, all by rung 5; falling short:" (bad == "" ? " none" : bad)
        bad = ""
        for (i = 1; i <= count; i++) {
            if (rung[3, i] == 9) bad = bad " " name[i]
            if (name[i] ~ /^[U-Z]$/ && rung[3, i] < 5) bad = bad " " name[i]
        }
        print "Hard: none beyond, U-Z at rung 5 or quicker; falling short:" (bad == "" ? " none" : bad)
        printf "Kendall tau-b, screen order and rung (at least 0.7): Easy %.2f, Hard %.2f\n", tau(1), tau(3)
        print "More than a step slower than the screen before (two at F, K, P, U): Easy " steps(1) "; Hard " steps(3)
        bad = ""
        for (i = 1; i <= count; i++)
            if (rung[1, i] > rung[2, i] || rung[2, i] > rung[3, i]) bad = bad " " name[i]
        print "An easier difficulty asking for a quicker pace:" (bad == "" ? " none" : bad)
        line = ""; for (i = 1; i <= count; i++) if (name[i] ~ /^[U-Z]$/) line = line " " name[i] " " clock[i] "%"
        print "Clock used, U-Z (40-70 %):" line
        line = ""; for (i = 1; i <= count; i++) if (spread[i] > 1.5) line = line " " name[i] " " spread[i]
        print "Clock spread over 1.5 (at most 2 with chance):" (line == "" ? " none" : line)
        line = ""
        for (i = 1; i <= count; i++)
            if ((name[i] != "A" && fewest[i] < 8) || per[i] > 2) line = line " " name[i] " " fewest[i] "/" per[i]
        print "Fewest placements in a clean finish under 8 after A, or over 2 pills a placement:" (line == "" ? " none" : line)
        line = ""
        for (i = 1; i <= count; i++)
            if ((name[i] < "U" && fastest[i] < 20) || slow[i] > 50) line = line " " name[i] " " fastest[i] "ms/" slow[i] "%"
        print "Ball under 20 ms before U, or slower than the start for over half a game:" (line == "" ? " none" : line)
        print "Kinds met (mean a game; seeds meeting it at least once, at least 3 times; Easy at 1200,800, 20 seeds):"
        for (i = 1; i <= count; i++) print "  " name[i] ": " meet[i]
    }' "$work/screens"
"$ztx" stats "$levels" | grep -E '^(set|pill counts|families):'
