#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped screen finished by `ztx solve` with a few seeds, no ball lost;
# further arguments (a pace, a difficulty) go to `ztx solve`.
set -eu
ztx=$1
src=$2
shift 2
cd "$src/Levels"
exec "$ztx" solve A.ztx B.ztx C.ztx D.ztx E.ztx F.ztx G.ztx H.ztx I.ztx J.ztx K.ztx L.ztx M.ztx \
    N.ztx O.ztx P.ztx Q.ztx R.ztx S.ztx T.ztx U.ztx V.ztx W.ztx X.ztx Y.ztx Z.ztx --seeds 3 "$@"
