#!/bin/sh
# The shipped screens that the solver has proven, finished by `ztx solve`
# with a few seeds each and no ball lost. W, Y and Z still lose balls to the
# solver and are left out until they are reworked.
set -eu
ztx=$1
src=$2
cd "$src/Levels"
exec "$ztx" solve A.ztx B.ztx C.ztx D.ztx E.ztx F.ztx G.ztx H.ztx I.ztx J.ztx K.ztx L.ztx M.ztx \
    N.ztx O.ztx P.ztx Q.ztx R.ztx S.ztx T.ztx U.ztx V.ztx X.ztx --seeds 3
