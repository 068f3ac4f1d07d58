#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made from this build, looked at without installing it:
# the files it holds, its control fields, and lintian, which reports no
# error and no warning.
# Usage: debian_package.sh <repository root> <build folder> <version>
set -euo pipefail
repo=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

SOURCE_DATE_EPOCH=$(git -C "$repo" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
"$repo/scripts/package-debian.sh" "$build" "$version" "$work" || fail "package-debian.sh"
deb=$work/zentrix_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb"

# The files: the programs, the shipped screens, the desktop's entries and
# icons, the documents Debian asks for, the manual pages.
{
  printf '%s\n' usr/games/Zentrix usr/games/ztx \
    usr/share/applications/org.azentrix.Zentrix.desktop usr/share/metainfo/org.azentrix.Zentrix.metainfo.xml \
    usr/share/doc/zentrix/LICENSE usr/share/doc/zentrix/copyright usr/share/doc/zentrix/changelog.Debian.gz \
    usr/share/lintian/overrides/zentrix usr/share/man/man6/Zentrix.6.gz usr/share/man/man6/ztx.6.gz
  for size in 16 22 24 32 48 64 128 256; do
    echo "usr/share/icons/hicolor/${size}x$size/apps/org.azentrix.Zentrix.png"
  done
  (cd "$repo/Levels" && ls ./*.ztx | sed 's|^\./|usr/share/zentrix/Levels/|')
} | LC_ALL=C sort >"$work/want"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/got"
diff -u "$work/want" "$work/got" || fail "the package's files"

# The launcher starts a program the package holds.
exec_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.azentrix.Zentrix.desktop |
  sed -n 's/^Exec=//p')
grep -qx "${exec_line#/}" "$work/got" || fail "the launcher starts $exec_line, which the package lacks"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zentrix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# The libraries the programs were linked with, as dpkg-shlibdeps reads them.
for library in libc6 libstdc++6 libqt6widgets6 libopenal1; do
  field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Installed-Size)" -gt 0 ] || fail "Installed-Size: $(field Installed-Size)"
# The manual page is ztx's own help.
zcat <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/ztx.6.gz) | grep -q '^\.SH' ||
  fail "ztx.6 is no manual page"

lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"
  fail "lintian"
}
cat "$work/lintian.log"
echo "the package holds what it should, and lintian passes it"
