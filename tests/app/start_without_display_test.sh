#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started where no display can be reached: one Dutch line that names the display it
# tried, status 1 (not Qt's abort), nothing else.
#   tests/app/start_without_display_test.sh REKIPLUS
set -uo pipefail
rekiplus=${1:?usage: start_without_display_test.sh REKIPLUS}
# shellcheck source=../support/script_test.sh
. "$(dirname "$0")/../support/script_test.sh"

# A display number with no server: no socket of that number exists.
dead=4999
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

# Each case: the environment (env's arguments, beside a private XDG_RUNTIME_DIR), then what the
# line must name.
cases=(
  "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|DISPLAY is niet ingesteld"
  "-u QT_QPA_PLATFORM DISPLAY=:$dead|X-display ':$dead' is niet bereikbaar"
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=rekiplus-geen|Wayland-display 'rekiplus-geen'"
  "-u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$dead|X-display ':$dead'"
)
for case in "${cases[@]}"; do
  settings=${case%|*}
  named=${case#*|}
  # shellcheck disable=SC2086 # one word per setting
  timeout 20 env $settings XDG_RUNTIME_DIR="$work" "$rekiplus" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "$settings: status $status"
  [ ! -s "$work/out" ] || fail "$settings: printed $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$settings: not one line: $(cat "$work/err")"
  grep -q "^rekiplus: kan geen venster openen: .*$named" "$work/err" ||
    fail "$settings: does not name $named: $(cat "$work/err")"
done

finish start_without_display
