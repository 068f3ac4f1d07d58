#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a given purpose needs, only those missing.
# Usage: scripts/deps.sh play|test|fuzz|bench|release|web|engines
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libopenal-dev libasound2-dev libgtest-dev libgmock-dev libcli11-dev
            libstb-dev fonts-urw-base35 fonts-dejavu-core)
# Cross-building for Windows: the -posix compilers, googletest's sources
# (from libgtest-dev above) and header-only stb.
windows_pkgs=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest libstb-dev)
# The page: Emscripten builds it and Python serves it; Chromium, driven from
# Node by puppeteer-core (tests/web/package-lock.json), tests and measures it.
web_pkgs=(cmake make libstb-dev emscripten python3)
browser_pkgs=(chromium nodejs)
# The page's tests and soak in the other engines (BROWSER=firefox|webkit):
# Firefox ESR through puppeteer, WebKitGTK's MiniBrowser through its
# WebDriver on a private Xvfb.
engine_pkgs=(firefox-esr webkit2gtk-driver xvfb)
# The release's packages: the Windows setup program, the Debian package with
# its manual page and checks, the zips, and a Debian tree to install it in.
release_pkgs=(nsis dpkg-dev lintian help2man python3 unzip debootstrap)
case "${1:-play}" in
  play)  pkgs=("${build_pkgs[@]}") ;;
  test)  pkgs=("${build_pkgs[@]}" xvfb xauth xdotool x11-utils openbox imagemagick pulseaudio libbenchmark-dev weston qt6-wayland
                desktop-file-utils appstream clang-format "${windows_pkgs[@]}" wine wine64 "${web_pkgs[@]}" "${browser_pkgs[@]}"
                "${release_pkgs[@]}") ;;
  release) pkgs=("${build_pkgs[@]}" "${windows_pkgs[@]}" "${web_pkgs[@]}" "${release_pkgs[@]}") ;;
  bench) pkgs=("${build_pkgs[@]}" libbenchmark-dev xvfb xauth xdotool x11-utils libxcb-damage0-dev
                "${windows_pkgs[@]}" wine wine64 "${web_pkgs[@]}" "${browser_pkgs[@]}" "${engine_pkgs[@]}") ;;
  web)   pkgs=("${web_pkgs[@]}") ;;
  engines) pkgs=("${browser_pkgs[@]}" "${engine_pkgs[@]}") ;;
  fuzz)  pkgs=("${build_pkgs[@]}" clang libclang-rt-14-dev) ;;
  *) echo "usage: $0 play|test|bench|fuzz|release|web|engines" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm comes with some builds of Node and is a package of its own in Debian's.
if [[ " ${pkgs[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

# The browser tests' one dependency, as pinned, once per change of the lock.
install_npm_packages() {
  [[ " ${pkgs[*]} " == *" nodejs "* ]] || return 0
  local dir=tests/web
  cmp -s "$dir/package-lock.json" "$dir/node_modules/.ztx-installed-lock" && return 0
  echo "Installing the browser tests' npm packages"
  (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null && cp package-lock.json node_modules/.ztx-installed-lock)
}
cd "$(dirname "$0")/.."
if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages
  exit 0
fi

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
install_npm_packages
