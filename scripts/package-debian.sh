#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from a Linux build folder's CMake install: dependencies
# read from the programs, a machine-readable copyright, the Debian changelog
# from the AppStream release notes, and ztx's manual page from its --help.
# Usage: package-debian.sh <build folder> <version> <output folder>
# Writes zentrix_<version>_amd64.deb there; the caller sets SOURCE_DATE_EPOCH
# (scripts/release.sh takes it from the commit).
set -euo pipefail
build=$(realpath "$1")
version=$2
out=$(realpath "$3")
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8 TZ=UTC

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
# Debian keeps games' programs in /usr/games; the game still finds its
# screens from its own folder, one level below the prefix like bin/.
mv "$root/usr/bin" "$root/usr/games"
sed -i 's|=/usr/bin/|=/usr/games/|' "$root/usr/share/applications/org.azentrix.Zentrix.desktop"
doc=$root/usr/share/doc/zentrix
install -m 0644 packaging/debian/copyright "$doc/copyright"
scripts/debian-changelog.py "$version" packaging/org.azentrix.Zentrix.metainfo.xml.in |
  gzip -9 -n >"$doc/changelog.Debian.gz"
install -D -m 0644 packaging/debian/lintian-overrides "$root/usr/share/lintian/overrides/zentrix"

man=$root/usr/share/man/man6
mkdir -p "$man"
help2man --no-info --section=6 --name="check, draw, solve and simulate A Zentrix screens" \
  --version-string="$version" "$root/usr/games/ztx" | gzip -9 -n >"$man/ztx.6.gz"
sed "s/@VERSION@/$version/" packaging/debian/Zentrix.6 | gzip -9 -n >"$man/Zentrix.6.gz"

# dpkg-shlibdeps reads the package's name from a source tree's control file.
mkdir -p "$work/src/debian"
printf 'Source: zentrix\n\nPackage: zentrix\nArchitecture: amd64\n' >"$work/src/debian/control"
depends=$(cd "$work/src" && dpkg-shlibdeps -O "$root/usr/games/Zentrix" "$root/usr/games/ztx" |
  sed -n 's/^shlibs:Depends=//p')

# The size counted from the files, not the file system's blocks.
installed_size=$(find "$root" -type f -printf '%s\n' | awk '{ kb += int(($1 + 1023) / 1024) } END { print kb }')
mkdir "$root/DEBIAN"
sed -e "s/@VERSION@/$version/" -e "s/@INSTALLED_SIZE@/$installed_size/" -e "s/@DEPENDS@/$depends/" \
  packaging/debian/control.in >"$root/DEBIAN/control"
scripts/stable-deb.sh "$root" "$out/zentrix_${version}_amd64.deb"
