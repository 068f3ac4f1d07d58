#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Debian package from a root folder holding DEBIAN/control, so that
# the same files always give the same bytes: modes 0644, or 0755 for
# programs and folders, whatever the umask; every time SOURCE_DATE_EPOCH;
# md5sums and the members in name order; owned by root.
# Usage: stable-deb.sh <root> <package.deb>
set -euo pipefail
root=$1
deb=$2
: "${SOURCE_DATE_EPOCH:?set SOURCE_DATE_EPOCH}"
export LC_ALL=C.UTF-8 TZ=UTC

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -perm /111 -exec chmod 0755 {} +
find "$root" -type f ! -perm /111 -exec chmod 0644 {} +
(cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z | xargs -0 -r md5sum) \
  >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/md5sums"
find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
# dpkg-deb sorts the members by name and clamps their times to SOURCE_DATE_EPOCH.
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
