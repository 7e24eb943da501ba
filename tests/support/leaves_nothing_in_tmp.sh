#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an empty /tmp of its own and fails when the program leaves anything
# there: every test cleans up after itself, or a run of the suite fills the shared /tmp.
#   tests/support/leaves_nothing_in_tmp.sh [--no-runtime-folder] PROGRAM [ARGS...]
# The empty /tmp is a tmpfs in a mount namespace of the check's own, which needs root (or user
# namespaces); where it cannot be had, the check exits 77, which CTest counts as skipped. The
# program gets a runtime folder there ($XDG_RUNTIME_DIR, as a desktop session gives), which is not
# counted; --no-runtime-folder starts it without one, as a build machine does.
set -uo pipefail

if [ "${1:-}" != --inside ]; then
  unshare --mount --propagation private true 2>/dev/null || {
    echo "leaves_nothing_in_tmp: skipped: no mount namespace here"
    exit 77
  }
  exec unshare --mount --propagation private "$0" --inside "$@"
fi
shift
runtime=/tmp/runtime-of-the-check
if [ "${1:-}" = --no-runtime-folder ]; then
  runtime=
  shift
fi
program=(${1:?usage: leaves_nothing_in_tmp.sh [--no-runtime-folder] PROGRAM [ARGS...]} "${@:2}")

mount -t tmpfs -o size=512m,mode=1777 tmpfs /tmp 2>/dev/null || {
  echo "leaves_nothing_in_tmp: skipped: cannot mount a tmpfs on /tmp"
  exit 77
}
unset TMPDIR
if [ -n "$runtime" ]; then
  mkdir -m 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
else
  unset XDG_RUNTIME_DIR
fi

output=$("${program[@]}" 2>&1)
status=$?
if [ $status -ne 0 ]; then
  echo "$output"
  echo "FAIL: ${program[*]}: status $status" >&2
  exit 1
fi
left=$(find /tmp -mindepth 1 -maxdepth 1 ! -path "${runtime:-/none}" -printf '%f\n')
if [ -n "$left" ]; then
  echo "FAIL: ${program[*]} left in /tmp:" >&2
  echo "$left" >&2
  exit 1
fi
echo "leaves_nothing_in_tmp: ${program[*]}: nothing left"
