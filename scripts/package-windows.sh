#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages from a Windows build folder: the portable zip (the
# programs, statically linked so that no DLL of the compiler's goes beside
# them, the shipped screens, the licence as the build names it and a readme
# with Windows line ends) and the per-user setup program made from the same
# folder.
# Usage: package-windows.sh <build folder> <version> <output folder>
# Writes zentrix-<version>-windows-x86_64.zip and ...-setup.exe there; the
# caller sets SOURCE_DATE_EPOCH (scripts/release.sh takes it from the commit).
set -euo pipefail
build=$(realpath "$1")
version=$2
out=$(realpath "$3")
cd "$(dirname "$0")/.."

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The build lists the programs it made for the package.
while read -r program; do
  if x86_64-w64-mingw32-objdump -p "$program" | grep -i 'DLL Name: lib'; then
    echo "$program needs a DLL that Windows does not have" >&2
    exit 1
  fi
  x86_64-w64-mingw32-strip -o "$stage/$(basename "$program")" "$program"
done <"$build/shipped-programs.txt"
mkdir "$stage/Levels"
cp Levels/*.ztx "$stage/Levels/"
while read -r file; do cp "$file" "$stage/"; done <"$build/shipped-beside.txt"
sed 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"

name=zentrix-$version-windows-x86_64
scripts/stable-zip.py "$stage" "$out/$name.zip"

# One File and one Delete line a file, in a stable order.
files=$(mktemp --suffix=.nsh)
trap 'rm -rf "$stage" "$files"' EXIT
size_kb=0
{
  echo '!macro FILE_LIST'
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    file=${file#./}
    [ "$(dirname "$file")" = . ] && echo '  SetOutPath "$INSTDIR"' || echo "  SetOutPath \"\$INSTDIR\\$(dirname "$file")\""
    echo "  File \"$stage/$file\""
  done
  echo '!macroend'
  echo '!macro UNFILE_LIST'
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\${file#./}\"" | tr / '\\'
  done
  echo '!macroend'
} >"$files"
size_kb=$(find "$stage" -type f -printf '%s\n' | awk '{ kb += int(($1 + 1023) / 1024) } END { print kb }')
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DSIZE_KB="$size_kb" \
  -DICON="$PWD/assets/icon.ico" -DOUTFILE="$out/$name-setup.exe" packaging/windows/installer.nsi
