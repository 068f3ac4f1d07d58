#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's zips and Debian package, made twice from a small folder laid
# out at two paths, in two orders, at two times, under two umasks and time
# zones, are the same bytes; the zip's entries are in name order and carry
# the commit's time, and the package's members too.
# Usage: stable_archives.sh <repository root>
set -euo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SOURCE_DATE_EPOCH=1765843200  # 2025-12-16 00:00:00 UTC

# The fixture: a program, a text, a folder of screens; made in the given order.
lay_out() {  # folder order...
  local folder=$1
  shift
  mkdir -p "$folder/Levels" "$folder/DEBIAN"
  for name in "$@"; do
    case $name in
      program) printf '#!/bin/sh\n' >"$folder/program" && chmod +x "$folder/program" ;;
      *) echo "$name" >"$folder/$name" ;;
    esac
  done
  printf 'Package: fixture\nVersion: 1\nArchitecture: all\nMaintainer: A <a@example.org>\nDescription: d\n' \
    >"$folder/DEBIAN/control"
}
(umask 022 && TZ=UTC && lay_out "$work/one/stage" program README.txt Levels/A.ztx Levels/B.ztx)
(umask 077 && lay_out "$work/second place/stage" Levels/B.ztx Levels/A.ztx README.txt program)
touch -d '2001-02-03 04:05:06' "$work/second place/stage/README.txt"

for side in one "second place"; do
  dir=$work/$side
  (cd "$dir" && TZ=Pacific/Kiritimati "$repo/scripts/stable-zip.py" stage fixture.zip) || fail "zip in $side"
  (cd "$dir" && TZ=America/Adak "$repo/scripts/stable-deb.sh" stage fixture.deb) || fail "package in $side"
done
for file in fixture.zip fixture.deb; do
  cmp "$work/one/$file" "$work/second place/$file" || fail "$file differs between the two builds"
done

python3 - "$work/one/fixture.zip" "$SOURCE_DATE_EPOCH" <<'PY' || fail "zip entries"
import sys, time, zipfile
entries = zipfile.ZipFile(sys.argv[1]).infolist()
names = [e.filename for e in entries]
want = ["DEBIAN/", "DEBIAN/control", "Levels/", "Levels/A.ztx", "Levels/B.ztx", "README.txt", "program"]
assert names == want, names
stamp = time.gmtime(int(sys.argv[2]))[:6]
for e in entries:
    assert e.date_time == stamp, (e.filename, e.date_time)
modes = {e.filename: oct(e.external_attr >> 16) for e in entries}
assert modes["program"] == "0o100755" and modes["README.txt"] == "0o100644" and modes["Levels/"] == "0o40755", modes
PY

listing=$(dpkg-deb --fsys-tarfile "$work/one/fixture.deb" | TZ=UTC tar -tv --full-time)
want="drwxr-xr-x root/root 0 2025-12-16 00:00:00 ./
drwxr-xr-x root/root 0 2025-12-16 00:00:00 ./Levels/
-rw-r--r-- root/root 13 2025-12-16 00:00:00 ./Levels/A.ztx
-rw-r--r-- root/root 13 2025-12-16 00:00:00 ./Levels/B.ztx
-rw-r--r-- root/root 11 2025-12-16 00:00:00 ./README.txt
-rwxr-xr-x root/root 10 2025-12-16 00:00:00 ./program"
[ "$(echo "$listing" | awk '{ print $1, $2, $3, $4, $5, $6 }')" = "$want" ] ||
  fail "package members: $listing"
echo "the zip and the package are the same from both builds"
