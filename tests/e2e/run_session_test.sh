#!/bin/bash
# Runs session_test.py in an X server and a D-Bus session of its own (the accessibility bus needs
# one), as CTest and the README run it. Exits 77, which CTest counts as skipped, when a tool that
# the session needs is missing.
#   tests/e2e/run_session_test.sh BUILD_DIR [SCREENSHOT_DIR]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
shots=${2:-$build/e2e-screenshots}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "e2e_session: skipped: $*" >&2
  exit 77
}
for tool in Xvfb xdotool dbus-run-session import timeout; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
xvfb=
cleanup() {
  # The game is ended by the session itself; this catches one left behind by a killed session.
  if [ -s "$work/game.pid" ]; then
    kill -KILL "$(cat "$work/game.pid")" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own, high and random, so that no other X server probing for a free number
# meets it; with -noreset the server keeps accepting clients when its last client leaves (the
# accessibility bus's clients come and go just as the game starts). The server names the display
# on fd 3 once it accepts clients; a number that turns out to be taken is given up for another.
start_x_server() {
  local attempt display
  for attempt in $(seq 20); do
    display=$((RANDOM % 5000 + 1000))
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -noreset -nolisten tcp -screen 0 800x600x24 -displayfd 3 \
      3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 200); do
      [ -s "$work/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.05
    done
    if [ -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; then
      export DISPLAY=:$display
      return 0
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
    : >"$work/display"
  done
  echo "e2e_session: no X server could be started" >&2
  cat "$work/xvfb.log" >&2
  return 1
}
start_x_server

# The session bounds each of its own waits; this bounds the whole, whatever hangs.
timeout -k 5 240 dbus-run-session -- /usr/bin/python3 "$here/session_test.py" \
  --rekiplus "$build/app/rekiplus" --rekicalc "$build/cli/rekicalc" --out "$shots" \
  --pid-file "$work/game.pid" || {
  status=$?
  [ $status -eq 124 ] && echo "e2e_session: the session did not end within 240 s" >&2
  exit $status
}
