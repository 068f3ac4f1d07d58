#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the checked-out commit in dist/: the Windows setup
# program and portable zip, the Debian package, the page as a zip, the source
# and SHA256SUMS of the five. The same commit gives the same bytes wherever
# it is built from a clean clone: every time in them is the commit's, and
# neither the folder, the umask, the time zone nor the locale reaches them.
# Usage: scripts/release.sh        (scripts/check-reproducible.sh checks it)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh release

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC LC_ALL=C.UTF-8
# Qt's resource compiler stamps each file with its time, which a clone sets.
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
umask 022
version=$(sed -n 's/^project(AZentrix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# A release has notes: the AppStream metainfo's <release>, also the Debian changelog.
if ! scripts/debian-changelog.py "$version" packaging/org.azentrix.Zentrix.metainfo.xml.in >/dev/null; then
  echo "release.sh: write the notes of $version in the AppStream metainfo first" >&2
  exit 1
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: the work tree has changes that are not committed; a release is made from a commit" >&2
  exit 1
fi

# The source folder's path never reaches a program: its sources are named
# from the folder itself, and the build folder's from build/.
src=$PWD
prefix_maps="-ffile-prefix-map=$src=."
release_build() {  # build folder, "targets", extra cmake arguments...
  local build=$1 targets=$2
  shift 2
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZTX_BUILD_TESTS=OFF -DZTX_BUILD_BENCH=OFF "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$build" --parallel "$(nproc)" --target $targets
}

rm -rf dist
mkdir dist
name=zentrix-$version

# Windows: the toolchain file keeps the link time out of the programs.
release_build build/release-windows "Zentrix ztx" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_CXX_FLAGS="$prefix_maps"
scripts/package-windows.sh build/release-windows "$version" dist

# Debian: built with Debian's hardening flags, from the CMake install.
release_build build/release-linux "Zentrix ztx ztx_icons" -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $prefix_maps" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
scripts/package-debian.sh build/release-linux "$version" dist

# The page.
release_build build/release-web page -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CXX_FLAGS="$prefix_maps"
page=$(mktemp -d)
trap 'rm -rf "$page"' EXIT
cp -r build/release-web/page "$page/$name-web"
cp packaging/web/HOSTING.txt "$page/$name-web/"
scripts/stable-zip.py "$page" "dist/$name-web.zip"

# The source, as the commit holds it; gzip keeps no name or time.
git archive --format=tar --prefix="$name/" HEAD | gzip -9 -n >"dist/$name.tar.gz"

(cd dist && sha256sum -- * >SHA256SUMS)
echo "dist/ for $version ($(git rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
cat dist/SHA256SUMS
