#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds dist/zentrix-windows-x86_64.zip: the Windows programs, statically
# linked so that no DLL of the compiler's goes beside them, the shipped
# screens, the licence as the build names it and a readme with Windows line
# ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows

build=build/windows-release
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
      -DZTX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The build lists the programs it made for the package (Zentrix.exe once the
# Windows window is built, and ztx.exe).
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

mkdir -p dist
zip="$PWD/dist/zentrix-windows-x86_64.zip"
rm -f "$zip"
(cd "$stage" && zip -q -X -r -9 "$zip" .)
echo "$zip:"
unzip -l "$zip" | sed -n '4,$p'
