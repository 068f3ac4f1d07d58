#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private Wine session for tests: its own Xvfb and a fresh Wine prefix,
# both kept in one folder, and stopped by their own ids only.
#
#   wine-session.sh start DIR       makes DIR, starts Xvfb and a prefix there
#   wine-session.sh run DIR CMD...  runs CMD (e.g. `wine x.exe`) in the session
#   wine-session.sh stop DIR        stops the session's Wine and Xvfb, removes DIR
#   wine-session.sh with CMD...     start, run CMD, stop; exits with CMD's status
#
# `source DIR/env` gives a shell the session's DISPLAY, WINEPREFIX, the
# quiet Wine settings and a UTF-8 locale (in which Wine reads command
# lines), for xdotool, import and the like. Sessions started
# from several shells at once each get their own display.
set -euo pipefail

usage() {
  sed -n '6,9p' "$0" >&2
  exit 2
}

start() {
  local dir=$1
  stop "$dir"  # what an interrupted run left there
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  # Xvfb picks a free display itself and says which on the given descriptor.
  # What runs on after this script keeps none of its output open, or a
  # caller waiting for that output to end (ctest) would wait for the session.
  # The screen is tall enough for the game's window at 200 %, and white, so
  # that any pixel not a window's shows in a screenshot.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1200x24 -wr 3>"$dir/display" </dev/null >/dev/null 2>"$dir/xvfb.log" &
  echo $! >"$dir/xvfb.pid"
  local waited=0
  until [ -s "$dir/display" ]; do
    if ! kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null || [ $waited -ge 100 ]; then
      echo "wine-session: Xvfb did not start (see $dir/xvfb.log)" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  cat >"$dir/env" <<ENV
export DISPLAY=:$(head -n1 "$dir/display")
export WINEPREFIX='$dir/prefix'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export LC_ALL=C.UTF-8
ENV
  # shellcheck source=/dev/null
  source "$dir/env"
  # A server that stays up between the session's programs starts them
  # faster. It needs the prefix's folder, which wineboot then fills.
  mkdir "$WINEPREFIX"
  WINEPREFIX="$dir/prefix" wineserver -p </dev/null >"$dir/wine.log" 2>&1
  # The overrides skip the Mono and Gecko installers, which would download.
  wineboot -i </dev/null >>"$dir/wine.log" 2>&1
}

stop() {
  local dir=$1
  [ -f "$dir/env" ] || return 0
  # Only the server of the prefix this session made, with that prefix named
  # on each command's own line, so no other Wine on the machine is touched.
  local prefix
  prefix="$(cd "$dir" && pwd)/prefix"
  if [ -d "$prefix" ]; then
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
  fi
  rm -rf "$dir"
}

run() {
  local dir=$1
  shift
  # shellcheck source=/dev/null
  source "$dir/env"
  exec "$@"
}

with() {
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/wine-session.XXXXXX")
  trap 'stop "$dir"' EXIT
  start "$dir"
  local status=0
  (run "$dir" "$@") || status=$?
  exit $status
}

[ $# -ge 1 ] || usage
command=$1
shift
case "$command" in
  start | stop) [ $# -eq 1 ] || usage; "$command" "$1" ;;
  run) [ $# -ge 2 ] || usage; run "$@" ;;
  with) [ $# -ge 1 ] || usage; with "$@" ;;
  *) usage ;;
esac
