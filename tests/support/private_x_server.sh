# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own (the end-to-end session, the package
# check). start_private_x_server WORK_DIR starts Xvfb and sets DISPLAY and X_SERVER_PID;
# stop_private_x_server ends it.
#
# The display number is high and random, so that no other X server probing for a free number
# meets it (such probing can delete a running server's socket); with -noreset the server keeps
# accepting clients when its last client leaves (a client that connects during a reset is
# refused). The server names the display on fd 3 once it accepts clients; a number that turns
# out to be taken is given up for another.

X_SERVER_PID=

start_private_x_server() {
  local work=$1 attempt display
  for attempt in $(seq 20); do
    display=$((RANDOM % 5000 + 1000))
    if [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; then
      continue
    fi
    : >"$work/display"
    Xvfb ":$display" -noreset -nolisten tcp -screen 0 1024x768x24 -displayfd 3 \
      3>"$work/display" 2>"$work/xvfb.log" &
    X_SERVER_PID=$!
    for _ in $(seq 200); do
      [ -s "$work/display" ] && break
      kill -0 "$X_SERVER_PID" 2>/dev/null || break
      sleep 0.05
    done
    if [ -s "$work/display" ] && kill -0 "$X_SERVER_PID" 2>/dev/null; then
      export DISPLAY=:$display
      return 0
    fi
    stop_private_x_server
  done
  echo "no X server could be started:" >&2
  cat "$work/xvfb.log" >&2
  return 1
}

stop_private_x_server() {
  if [ -n "$X_SERVER_PID" ]; then
    kill "$X_SERVER_PID" 2>/dev/null || true
    wait "$X_SERVER_PID" 2>/dev/null || true
    X_SERVER_PID=
  fi
}
