#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence file the window's About box names is one the package puts
# beside the programs, and holds the licence.
# Usage: shipped_licence.sh WINDOW-PROGRAM SHIPPED-BESIDE-LIST
set -eu
named=$(x86_64-w64-mingw32-strings -a "$1" | sed -n 's/^Free software, GNU GPL 3 or later: see \(.*\)\.$/\1/p')
[ -n "$named" ] || { echo "the About box names no licence file"; exit 1; }
while read -r file; do
    if [ "$(basename "$file")" = "$named" ] && grep -q "GNU GENERAL PUBLIC LICENSE" "$file"; then exit 0; fi
done <"$2"
echo "the About box names $named, which the package does not put beside the programs"
exit 1
