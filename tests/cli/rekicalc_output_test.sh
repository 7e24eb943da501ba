#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The built rekicalc with an output that cannot take what it prints: every command that prints
# must say so on one line and end with status 1, never report success for a lost or cut result.
#   tests/cli/rekicalc_output_test.sh REKICALC dev-full    /dev/full, a closed output, a pipe
#   tests/cli/rekicalc_output_test.sh REKICALC full-disk   a full disk and one that fills up
# The full disk is a small tmpfs mounted in a mount namespace of the test's own, which needs root
# (or user namespaces); where it cannot be mounted, the test exits 77, which CTest counts as skipped.
set -uo pipefail
rekicalc=${1:?usage: rekicalc_output_test.sh REKICALC dev-full|full-disk}
mode=${2:?usage: rekicalc_output_test.sh REKICALC dev-full|full-disk}
rekicalc=$(realpath "$rekicalc")

if [ "$mode" = full-disk ]; then
  # Once more in a mount namespace of its own, whose mounts end with it.
  unshare --mount --propagation private true 2>/dev/null || {
    echo "rekicalc_output: skipped: no mount namespace here"
    exit 77
  }
  exec unshare --mount --propagation private "$0" "$rekicalc" full-disk-inside
fi

# shellcheck source=../support/script_test.sh
. "$(dirname "$0")/../support/script_test.sh"
# The disks are unmounted before their folder goes.
trap 'umount -l "$work/disk" "$work/small-disk" 2>/dev/null; rm -rf "$work"' EXIT
numbers=(3 7 12 19 25 31 44 58 77 99)
sets="$work/Rekiplus.ini"
"$rekicalc" worksheet --seed 1 -n 1 -o "$work/warm-up.pdf" "${numbers[@]}" >/dev/null 2>&1
printf '[Secties]\r\nAantal=0\r\n' >"$sets"

# Every command that prints, by the name the report gives it.
commands=(
  "solve|solve 1 2 3 4"
  "grade|grade ${numbers[*]}"
  "grade --json|grade --json ${numbers[*]}"
  "advise --csv|advise --csv ${numbers[*]}"
  "sets|sets --file $sets"
  "show|show 0 --file $sets"
  "--help|--help"
  "--version|--version"
  "worksheet -o -|worksheet -o - -n 4 --seed 9 ${numbers[*]}"
)

# expect_refused WHAT REASON REDIRECTION...: each command, its output sent where the redirection
# says, ends with status 1 and the one line that names the reason.
expect_refused() {
  local what=$1 reason=$2 entry name args status
  shift 2
  for entry in "${commands[@]}"; do
    name=${entry%%|*}
    read -ra args <<<"${entry#*|}"
    eval '"$rekicalc" "${args[@]}" 2>"$work/err"' "$@"
    status=$?
    [ $status -eq 1 ] || fail "$name $what: status $status"
    [ "$(cat "$work/err")" = "rekicalc: kan de uitvoer niet schrijven: $reason" ] ||
      fail "$name $what: stderr '$(cat "$work/err")'"
  done
}

case "$mode" in
dev-full)
  expect_refused "to /dev/full" "de schijf is vol" '>/dev/full'
  expect_refused "to a closed output" "de uitvoer is gesloten" '>&-'

  # A reader that stops early ends rekicalc as it ends any program in a pipe, without a word;
  # where that signal is ignored, the cut output is an error. The output is larger than a pipe
  # holds, so the reader's end is met.
  statuses=$("$rekicalc" advise --all --json "${numbers[@]}" 2>"$work/err" | head -c 10 >/dev/null
    echo "${PIPESTATUS[0]}")
  [ "$statuses" = 141 ] || fail "cut pipe: status $statuses"
  [ ! -s "$work/err" ] || fail "cut pipe: stderr '$(cat "$work/err")'"
  status=$( (
    trap '' PIPE
    "$rekicalc" advise --json "${numbers[@]}" 2>"$work/err" | head -c 10 >/dev/null
    echo "${PIPESTATUS[0]}"
  ))
  [ "$status" = 1 ] || fail "cut pipe, signal ignored: status $status"
  reason="het programma dat de uitvoer las, is gestopt"
  [ "$(cat "$work/err")" = "rekicalc: kan de uitvoer niet schrijven: $reason" ] ||
    fail "cut pipe, signal ignored: stderr '$(cat "$work/err")'"
  ;;
full-disk-inside)
  mkdir "$work/disk" "$work/small-disk"
  if ! mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null ||
    ! mount -t tmpfs -o size=16k tmpfs "$work/small-disk" 2>/dev/null; then
    echo "rekicalc_output: skipped: cannot mount a tmpfs"
    exit 77
  fi
  cat /dev/zero >"$work/disk/filler" 2>/dev/null
  expect_refused "to a full disk" "de schijf is vol" '>"$work/disk/out"'

  # Room for the first 16 KiB of 20 KiB: the rest is refused, and so is the command.
  "$rekicalc" advise --csv "${numbers[@]}" >"$work/small-disk/table.csv" 2>"$work/err"
  status=$?
  [ $status -eq 1 ] || fail "advise --csv to a disk that fills up: status $status"
  [ "$(cat "$work/err")" = "rekicalc: kan de uitvoer niet schrijven: de schijf is vol" ] ||
    fail "advise --csv to a disk that fills up: stderr '$(cat "$work/err")'"
  [ "$(stat -c %s "$work/small-disk/table.csv")" -lt 20000 ] || fail "the small disk took it all"
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac

finish "rekicalc_output $mode"
