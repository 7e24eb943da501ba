#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The built rekicalc as a user runs it: it starts without Qt's GUI library, and its worksheet
# command, which it hands over to the program with the PDF writer, writes the sheet and reports
# as rekicalc does (one line on stdout, or one line on stderr and status 1).
#   tests/cli/rekicalc_program_test.sh REKICALC
set -uo pipefail
rekicalc=${1:?usage: rekicalc_program_test.sh REKICALC}
# shellcheck source=../support/script_test.sh
. "$(dirname "$0")/../support/script_test.sh"
numbers=(3 5 7 8 11 12 15 20 24 30)

libraries=$(ldd "$rekicalc") || fail "ldd $rekicalc failed"
grep -q 'libQt6Core' <<<"$libraries" || fail "rekicalc does not load Qt Core: $libraries"
if grep -q 'libQt6Gui' <<<"$libraries"; then
  fail "rekicalc loads Qt's GUI library"
fi

out=$("$rekicalc" worksheet --seed 7 -n 4 -o "$work/sheet.pdf" "${numbers[@]}" 2>"$work/err")
status=$?
[ $status -eq 0 ] || fail "worksheet: status $status: $(cat "$work/err")"
[ "$out" = "Werkblad $work/sheet.pdf: 4 opgaven, seed 7" ] || fail "worksheet printed '$out'"
[ ! -s "$work/err" ] || fail "worksheet wrote to stderr: $(cat "$work/err")"
[ "$(head -c 5 "$work/sheet.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF written"

out=$("$rekicalc" worksheet -o "$work/no-folder/sheet.pdf" "${numbers[@]}" 2>"$work/err")
status=$?
[ $status -eq 1 ] || fail "unwritable sheet: status $status"
[ -z "$out" ] || fail "unwritable sheet printed '$out'"
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "no-folder" "$work/err"; then
  fail "unwritable sheet: stderr '$(cat "$work/err")'"
fi

# Ctrl+C, a closed terminal or a kill while the sheet is written: strace delivers the signal as the
# finished sheet is synced to the disk, just before it would take the earlier one's place. The
# earlier sheet stays, and no half-written file is left beside it.
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  for signal in INT TERM HUP; do
    echo "the earlier sheet" >"$work/interrupted.pdf"
    # In a shell of its own, which keeps its note about the signal to itself.
    status=$(
      {
        strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=SIG$signal:when=1 \
          "$rekicalc" worksheet -n 4 -o "$work/interrupted.pdf" "${numbers[@]}" >/dev/null
        echo $?
      } 2>/dev/null
    )
    expected=$((128 + $(kill -l $signal)))
    [ $status -eq $expected ] || fail "SIG$signal during the write: status $status, not $expected"
    [ "$(cat "$work/interrupted.pdf")" = "the earlier sheet" ] || fail "SIG$signal: sheet replaced"
    left=$(find "$work" -name 'interrupted.pdf.*')
    [ -z "$left" ] || fail "SIG$signal during the write left $left"
  done
else
  echo "rekicalc_program: no strace here: the interrupted write is not tried"
fi

finish rekicalc_program
