# SPDX-License-Identifier: GPL-3.0-or-later
# Screen files the shell tests write for themselves; sourced, not run.

# A screen file with a single pill in the middle of an empty board.
write_one_pill_screen() {  # file
  local row col line
  for row in $(seq 0 19); do
    line=""
    for col in $(seq 0 31); do
      if [ "$row" = 9 ] && [ "$col" = 15 ]; then line+="21"; else line+="00"; fi
    done
    printf '%s\r\n' "$line"
  done >"$1"
}
