# SPDX-License-Identifier: GPL-3.0-or-later
# Reading screenshots and counting failed checks in the shell tests of real
# windows; sourced, not run.

pixel() {  # file x y -> "r,g,b"
  convert "$1" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# How many pixels of two pictures of one size differ.
differing_pixels() {  # a b
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Checks a value; a failed check is told and counted in $failures.
failures=0
expect() {  # description actual expected|!unexpected
  local want=$3
  if [ "${want#!}" != "$want" ]; then
    [ "$2" != "${want#!}" ] && return
  else
    [ "$2" = "$want" ] && return
  fi
  echo "FAIL: $1: got $2, wanted $want"
  failures=$((failures + 1))
}
