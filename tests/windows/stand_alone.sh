#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program listed imports no DLL of the compiler's (all of theirs are
# named lib*.dll; Windows' own are not), and carries resources: an icon and
# its version.
# Usage: stand_alone.sh VERSION PROGRAM-LIST
set -eu
version=$1
status=0
while read -r program; do
    dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^.*DLL Name: //p')
    case $dlls in *KERNEL32.dll*) ;; *) echo "$program: no imports found"; status=1 ;; esac
    if echo "$dlls" | grep -i '^lib'; then echo "$program needs the DLLs above"; status=1; fi
    x86_64-w64-mingw32-objdump -h "$program" | grep -q '\.rsrc' || { echo "$program: no resources"; status=1; }
    # Version strings are UTF-16.
    texts=$(x86_64-w64-mingw32-strings -el "$program")
    for text in ProductVersion "$version"; do
        echo "$texts" | grep -qx "$text" || { echo "$program: no $text in its version"; status=1; }
    done
done <"$2"
exit $status
