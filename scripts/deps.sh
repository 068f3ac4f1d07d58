#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a given purpose needs, only those missing.
# Usage: scripts/deps.sh play|test|fuzz|bench|windows
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libopenal-dev libasound2-dev libgtest-dev libgmock-dev libcli11-dev
            fonts-urw-base35 fonts-dejavu-core)
# Cross-building for Windows: the -posix compilers, googletest's sources
# (from libgtest-dev above) and header-only stb.
windows_pkgs=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest libstb-dev)
case "${1:-play}" in
  play)  pkgs=("${build_pkgs[@]}") ;;
  test)  pkgs=("${build_pkgs[@]}" xvfb xauth xdotool x11-utils imagemagick pulseaudio libbenchmark-dev weston qt6-wayland
                desktop-file-utils appstream "${windows_pkgs[@]}" wine wine64) ;;
  windows) pkgs=("${build_pkgs[@]}" "${windows_pkgs[@]}" zip) ;;
  bench) pkgs=("${build_pkgs[@]}" libbenchmark-dev xvfb xauth xdotool x11-utils libxcb-damage0-dev) ;;
  fuzz)  pkgs=("${build_pkgs[@]}" clang libclang-rt-14-dev) ;;
  *) echo "usage: $0 play|test|bench|fuzz|windows" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages. Please run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
