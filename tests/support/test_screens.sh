# SPDX-License-Identifier: GPL-3.0-or-later
# Screen files the shell tests write for themselves; sourced, not run.

# A screen file that is empty but for the cells given as "row,column,code".
write_screen() {  # file cell...
  local file=$1 row col line code cell
  shift
  for row in $(seq 0 19); do
    line=""
    for col in $(seq 0 31); do
      code=00
      for cell in "$@"; do
        [ "${cell%,*}" = "$row,$col" ] && code=${cell##*,}
      done
      line+=$code
    done
    printf '%s\r\n' "$line"
  done >"$file"
}

# A screen file with a single pill in the middle of an empty board.
write_one_pill_screen() {  # file
  write_screen "$1" 9,15,21
}
