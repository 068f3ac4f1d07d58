#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package into a fresh Debian 12 tree as a player would
# (apt install ./zentrix_….deb), starts the game from its menu entry under
# Xvfb as a user, saves a screen from the designer, then purges the package
# and lists what is left of it: only the player's own screens may be.
# Needs root, debootstrap and Debian's mirror; slow, so it is not part of ./test.
# Usage: scripts/check-debian-install.sh dist/zentrix_<version>_amd64.deb [folder for screenshots]
set -euo pipefail
"$(dirname "$0")/deps.sh" release
deb=$(realpath "$1")
shots=$(realpath "${2:-.}")
tree=$(mktemp -d "${TMPDIR:-/tmp}/ztx-debian.XXXXXX")
chmod 755 "$tree"  # the root of the tree, which the player must enter
cleanup() {
  umount "$tree/proc" 2>/dev/null || true
  rm -rf "$tree"
}
trap cleanup EXIT
in_tree() { chroot "$tree" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

echo "== a minimal Debian 12 in $tree"
debootstrap --variant=minbase bookworm "$tree" http://deb.debian.org/debian >"$tree.log" 2>&1 ||
  { tail "$tree.log"; exit 1; }
rm -f "$tree.log"
cp /etc/resolv.conf "$tree/etc/"
mount -t proc proc "$tree/proc"
in_tree apt-get update -q >/dev/null
# What the check itself uses, installed before the first listing.
in_tree apt-get install -y -q xvfb xauth xdotool imagemagick >/dev/null
in_tree useradd -m player
listing() { in_tree find / -xdev \( -path /proc -o -path /tmp -o -path /var \) -prune -o -print | sort; }
listing >"$tree/tmp/before"

echo "== apt install ./$(basename "$deb")"
cp "$deb" "$tree/tmp/"
in_tree apt-get install -y -q "./tmp/$(basename "$deb")" | grep -E '^(Setting up zentrix|[0-9]+ upgraded)'

echo "== the game from its menu entry, a screen saved from the designer"
cat >"$tree/tmp/play.sh" <<'EOF'
set -eu
cd
Xvfb :77 -screen 0 1024x768x24 >/dev/null 2>&1 & server=$!
sleep 1
export DISPLAY=:77
$(sed -n 's/^Exec=//p' /usr/share/applications/org.azentrix.Zentrix.desktop) >/tmp/game.log 2>&1 & game=$!
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --class Zentrix 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "no game window"; cat /tmp/game.log; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
eval "$(/usr/games/ztx layout)"
designer() {
  xdotool mousemove $((X + DESIGNER_CX)) $((Y + DESIGNER_CY)) sleep 0.2 click 1 sleep 1 key "$@"
  sleep 2
}
designer Down Return            # Start Designer
designer Down Down Down Return  # Save Level
xdotool type --delay 50 Mine
xdotool key Return
sleep 2
import -window root /tmp/played.png
kill $game $server
EOF
in_tree su player -c "bash /tmp/play.sh"
cp "$tree/tmp/played.png" "$shots/debian-installed-game.png"
in_tree find /home/player -iname '*.ztx'

echo "== apt purge zentrix"
in_tree apt-get purge -y -q zentrix >/dev/null
listing >"$tree/tmp/after"
left=$(comm -13 "$tree/tmp/before" "$tree/tmp/after" | grep -i -e zentrix -e ztx || true)
echo "left behind:"
echo "${left:-  nothing}"
[ "$(echo "$left" | grep -v '^/home/player/.local/share/zentrix')" = "" ] ||
  { echo "FAIL: the purge left more than the player's screens"; exit 1; }
echo "the package installs, plays from its menu entry and purges clean"
