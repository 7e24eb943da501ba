#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The session's own files (the game's configuration folder, its runtime folder) go with it, also
# when it is killed.
export XDG_RUNTIME_DIR=$work TMPDIR=$work
cleanup() {
  # The game is ended by the session itself; this catches one left behind by a killed session.
  if [ -s "$work/game.pid" ]; then
    kill -KILL "$(cat "$work/game.pid")" 2>/dev/null || true
  fi
  stop_private_x_server
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/private_x_server.sh
. "$here/../support/private_x_server.sh"
start_private_x_server "$work"

# The session bounds each of its own waits; this bounds the whole, whatever hangs.
timeout -k 5 240 dbus-run-session -- /usr/bin/python3 "$here/session_test.py" \
  --rekiplus "$build/app/rekiplus" --rekicalc "$build/cli/rekicalc" --out "$shots" \
  --pid-file "$work/game.pid" || {
  status=$?
  [ $status -eq 124 ] && echo "e2e_session: the session did not end within 240 s" >&2
  exit $status
}
