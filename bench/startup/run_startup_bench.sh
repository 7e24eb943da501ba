#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark: the game beside a bare Qt Widgets window (a main window with one label),
# and rekicalc's commands beside a program that links Qt Core only, in alternating runs on a
# private X server; it prints the medians and their ratios, with the machine's load.
#   bench/startup/run_startup_bench.sh BUILD_DIR
# Needs the targets of `cmake --build BUILD_DIR --target startup_bench`, Xvfb and valgrind.
# Environment: REKI_BENCH_RUNS (20) timed runs of each program, REKI_BENCH_CALLGRIND_RUNS (3)
# runs under callgrind, which counts the instructions.
#
# The game: wall time from the launch to its first mapped window (seen as the X server's
# MapNotify, by startup_probe); instructions from the first one (the dynamic loader's) to the
# mapping plus 1 s; resident memory (peak and current) at the mapping plus 1 s. rekicalc: wall
# time and instructions from the launch to the exit, for --help, solve, grade and sets --file.
# Each program runs with an empty configuration folder and no session bus, as do the references.
set -euo pipefail
build=$(cd "${1:?usage: run_startup_bench.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
runs=${REKI_BENCH_RUNS:-20}
callgrind_runs=${REKI_BENCH_CALLGRIND_RUNS:-3}

probe=$build/bench/startup/startup_probe
game=$build/app/rekiplus
bare_window=$build/bench/startup/bare_window
rekicalc=$build/cli/rekicalc
bare_core=$build/bench/startup/bare_core
for program in "$probe" "$game" "$bare_window" "$rekicalc" "$bare_core"; do
  if [ ! -x "$program" ]; then
    echo "run_startup_bench: $program is missing: cmake --build $1 --target startup_bench" >&2
    exit 1
  fi
done
for tool in Xvfb valgrind; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "run_startup_bench: $tool is not installed" >&2
    exit 1
  }
done

work=$(mktemp -d)
cleanup() {
  stop_private_x_server
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../../tests/support/private_x_server.sh
. "$here/../../tests/support/private_x_server.sh"
start_private_x_server "$work"

mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
# A bus that is not there: both sides give up on it at once, and none is started for them.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_FONT_DPI
# The stored sets that `rekicalc sets --file` lists.
cp "$here/../../tests/fuzz/corpus/set_file/two_sets.ini" "$work/sets.ini"

load() { cut -d' ' -f1-3 /proc/loadavg; }

# Each run prints its figures, or nothing when it failed (a failed command would be measuring its
# error message); expect_figures then stops the benchmark. The programs' remarks on stderr go to a
# log, so that the table stays readable.
window_run() {
  "$probe" window -- "$@" 2>>"$work/programs.log" || echo "run_startup_bench: $* failed" >&2
}
exit_run() {
  local line
  line=$("$probe" exit -- "$@" 2>>"$work/programs.log") || true
  case $line in
    *" status 0") echo "$line" ;;
    *) echo "run_startup_bench: $* failed: ${line:-no figures}" >&2 ;;
  esac
}

# Instructions of one run under callgrind, in millions; window or exit as for the probe.
instructions() {
  local mode=$1
  shift
  rm -f "$work/callgrind.out"
  "$probe" "$mode" --timeout 600 -- valgrind --tool=callgrind -q \
    --callgrind-out-file="$work/callgrind.out" "$@" >/dev/null 2>>"$work/programs.log" || true
  if [ -s "$work/callgrind.out" ]; then
    awk '/^(summary|totals):/ { printf "%.2f\n", $2 / 1e6; exit }' "$work/callgrind.out"
  else
    echo "run_startup_bench: callgrind: $* failed" >&2
  fi
}

# expect_figures COUNT FILE...: every file holds COUNT figures, or the benchmark stops.
expect_figures() {
  local count=$1 file
  shift
  for file in "$@"; do
    if [ "$(grep -c '[0-9]' "$file" 2>/dev/null)" != "$count" ]; then
      echo "run_startup_bench: $(basename "$file"): not $count figures; the programs said:" >&2
      tail -20 "$work/programs.log" >&2
      exit 1
    fi
  done
}

# The value after NAME in a probe's line.
field() { awk -v name="$1" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }'; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# row LABEL UNIT FILE_A FILE_B GOAL: the medians of two files of figures, their ratio, the goal.
row() {
  local a b
  a=$(median <"$3")
  b=$(median <"$4")
  awk -v label="$1" -v unit="$2" -v a="$a" -v b="$b" -v goal="$5" 'BEGIN {
    ratio = (b > 0) ? a / b : 0
    verdict = (goal == "") ? "" : (ratio <= goal) ? "within " goal : "OVER " goal
    printf "  %-34s %10.2f %10.2f %7.2fx  %s\n", label " (" unit ")", a, b, ratio, verdict }'
}

# Both programs of a pair, runs times, in alternating order so that a change of load meets both.
alternate() {
  local count=$1 first=$2 second=$3 i
  for i in $(seq "$count"); do
    if [ $((i % 2)) -eq 1 ]; then "$first" && "$second"; else "$second" && "$first"; fi
  done
}

echo "Start-up benchmark: $runs timed runs and $callgrind_runs callgrind runs of each program"
echo "  $(nproc) cores; load at start: $(load)"
echo

# --- The game beside a bare window ----------------------------------------------------------
game_timed() { window_run "$game" >>"$work/game.txt"; }
bare_timed() { window_run "$bare_window" >>"$work/bare.txt"; }
game_counted() { instructions window "$game" >>"$work/game.ir"; }
bare_counted() { instructions window "$bare_window" >>"$work/bare.ir"; }

# One run of each first, so that both find the fonts' and the libraries' files in the cache.
window_run "$game" >/dev/null
window_run "$bare_window" >/dev/null
alternate "$runs" game_timed bare_timed
window_load=$(load)
alternate "$callgrind_runs" game_counted bare_counted
expect_figures "$runs" "$work/game.txt" "$work/bare.txt"
expect_figures "$callgrind_runs" "$work/game.ir" "$work/bare.ir"
field wall_ms <"$work/game.txt" >"$work/game.wall"
field wall_ms <"$work/bare.txt" >"$work/bare.wall"
field hwm_kb <"$work/game.txt" | awk '{ print $1 / 1024 }' >"$work/game.hwm"
field hwm_kb <"$work/bare.txt" | awk '{ print $1 / 1024 }' >"$work/bare.hwm"
field rss_kb <"$work/game.txt" | awk '{ print $1 / 1024 }' >"$work/game.rss"
field rss_kb <"$work/bare.txt" | awk '{ print $1 / 1024 }' >"$work/bare.rss"

echo "rekiplus against a bare Qt Widgets window (medians; load after the timed runs: $window_load)"
printf "  %-34s %10s %10s %8s\n" "" rekiplus bare ratio
row "launch to first mapped window" ms "$work/game.wall" "$work/bare.wall" 1.2
row "instructions to mapping + 1 s" M "$work/game.ir" "$work/bare.ir" 1.3
row "peak resident memory (VmHWM)" MB "$work/game.hwm" "$work/bare.hwm" ""
row "resident memory (VmRSS)" MB "$work/game.rss" "$work/bare.rss" ""
awk -v a="$(median <"$work/game.hwm")" -v b="$(median <"$work/bare.hwm")" 'BEGIN {
  d = a - b; printf "  peak resident memory, difference: %+.2f MB  %s\n", d, (d <= 2) ? "within +2 MB" : "OVER +2 MB" }'
echo

# --- rekicalc beside a Qt Core program ------------------------------------------------------
echo "rekicalc against a program linked with Qt Core only (medians)"
printf "  %-34s %10s %10s %8s\n" "" rekicalc bare ratio
run_command() {
  local name=$1
  shift
  calc_timed() { exit_run "$rekicalc" "${args[@]}" | field wall_ms >>"$work/calc-$name.wall"; }
  core_timed() { exit_run "$bare_core" | field wall_ms >>"$work/core-$name.wall"; }
  calc_counted() { instructions exit "$rekicalc" "${args[@]}" >>"$work/calc-$name.ir"; }
  core_counted() { instructions exit "$bare_core" >>"$work/core-$name.ir"; }
  args=("$@")
  exit_run "$rekicalc" "${args[@]}" >/dev/null
  exit_run "$bare_core" >/dev/null
  alternate "$runs" calc_timed core_timed
  alternate "$callgrind_runs" calc_counted core_counted
  expect_figures "$runs" "$work/calc-$name.wall" "$work/core-$name.wall"
  expect_figures "$callgrind_runs" "$work/calc-$name.ir" "$work/core-$name.ir"
  row "$name" ms "$work/calc-$name.wall" "$work/core-$name.wall" 1.5
  row "$name" "M instr." "$work/calc-$name.ir" "$work/core-$name.ir" ""
}
run_command "--help" --help
run_command "solve" solve 1 2 3 4
run_command "grade" grade 1 2 3 4 5 6 7 8 9 10
run_command "sets --file" sets --file "$work/sets.ini"
echo
echo "load at the end: $(load)"
