#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A quicker player never does worse: each game below is finished clean at
# the slower pace, and the quicker pace must finish it clean too. The screens
# are ones where chance and growth make a search's luck vary from pace to
# pace; the last pair lies off the ladder of paces.
set -eu
ztx=$1
levels=$2/Levels

clean() { # SCREEN DIFFICULTY SEED PACE
    "$ztx" solve "$levels/$1.ztx" --difficulty "$2" --seed "$3" --pace "$4" | grep -c 'clean=yes' || true
}

status=0
while read -r screen difficulty seed slower quicker; do
    if [ "$(clean "$screen" "$difficulty" "$seed" "$slower")" != 1 ]; then
        echo "$screen $difficulty seed $seed: not clean at $slower, so the pair shows nothing; choose another"
        status=1
    elif [ "$(clean "$screen" "$difficulty" "$seed" "$quicker")" != 1 ]; then
        echo "$screen $difficulty seed $seed: clean at $slower but not at $quicker"
        status=1
    fi
done <<PAIRS
H hard 0 1000,650 800,500
R hard 0 650,400 500,300
I hard 16 1200,800 700,450
PAIRS
exit $status
