#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release of a commit twice, in two fresh clones at different
# paths, one after the other, under a different umask, time zone and locale,
# and compares the two dist/ folders byte for byte. On a difference it names
# the first file that differs, the first differing byte, and, inside a zip or
# a Debian package, the first member that differs. Heavy: three release
# builds each time, so it is not part of ./test.
# Usage: scripts/check-reproducible.sh [commit]   (HEAD by default)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
base=$(mktemp -d "${TMPDIR:-/tmp}/ztx-reproducible.XXXXXX")
# Kept when the check fails, for a closer look.
trap 'status=$?; [ $status = 0 ] && rm -rf "$base" || echo "the two clones are kept in $base"' EXIT

build() {  # clone folder, umask, TZ, LANG
  local clone=$1
  git clone --quiet --no-hardlinks "$repo" "$clone"
  git -C "$clone" checkout --quiet "$commit"
  echo "== release in $clone (umask $2, TZ=$3, LANG=$4)"
  (cd "$clone" && umask "$2" && env -u LC_ALL TZ="$3" LANG="$4" scripts/release.sh) >"$clone.log" 2>&1 ||
    { tail -30 "$clone.log"; echo "release.sh failed in $clone"; exit 1; }
}
first=$base/one/zentrix
second=$base/two/a/longer/path/zentrix-copy
build "$first" 022 UTC C.UTF-8
build "$second" 002 Pacific/Chatham POSIX

# The first member that differs between two zips or two packages' trees.
differing_member() {  # file one, file two
  local a=$base/unpacked-one b=$base/unpacked-two
  rm -rf "$a" "$b"
  mkdir -p "$a" "$b"
  case $1 in
    *.zip) unzip -q "$1" -d "$a" && unzip -q "$2" -d "$b" ;;
    *.deb) dpkg-deb -R "$1" "$a" && dpkg-deb -R "$2" "$b" ;;
    *) return 0 ;;
  esac
  diff -rq "$a" "$b" | head -1 | sed "s|$a/||; s|$b/||" || true
}

differ=0
files=$( (ls "$first/dist"; ls "$second/dist") | sort -u)
for file in $files; do
  one=$first/dist/$file two=$second/dist/$file
  if [ ! -f "$one" ] || [ ! -f "$two" ]; then
    echo "DIFFERS: $file is made by only one of the builds"
    differ=1
  elif ! cmp -s "$one" "$two"; then
    echo "DIFFERS: $file: $(cmp "$one" "$two" 2>&1 | sed 's/^.*differ: //')"
    at=$(cmp "$one" "$two" 2>&1 | sed -n 's/.*byte \([0-9]*\).*/\1/p')
    for side in "$one" "$two"; do
      echo "  $(od -A d -t x1 -j $((at - 1)) -N 16 "$side" | head -1)"
    done
    member=$(differing_member "$one" "$two")
    [ -n "$member" ] && echo "  first member that differs: $member"
    differ=1
    break
  else
    echo "same: $file $(sha256sum "$one" | cut -c1-16)"
  fi
done
[ $differ = 0 ] && echo "reproducible: all $(echo "$files" | wc -w) files of $(git -C "$repo" rev-parse --short "$commit") are identical"
exit $differ
