# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need a private X server. Makes the scratch folder
# $work, ends every process listed in $pids and removes $work on exit, and
# start_xvfb [OPTIONS...] starts Xvfb on a display it picks itself and exports
# DISPLAY.
work=$(mktemp -d)
pids=()
xsession_cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap xsession_cleanup EXIT

# -noreset: when its last client leaves, Xvfb resets itself, and a client that
# connects during the reset is refused; the tests start one program after another.
start_xvfb() {
  local display_fd
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset "$@" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec {display_fd}>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}
