#!/bin/sh
# Every shipped screen finished by `ztx solve` with a few seeds, no ball lost.
set -eu
ztx=$1
src=$2
exec "$ztx" solve "$src"/Levels/[A-Z].ztx --seeds 3
