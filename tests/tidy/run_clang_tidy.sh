#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks of .clang-tidy) on the program's sources, with the compile commands
# of a plain (non-unity) build whose generated headers exist: ./dev.sh test uses build-asan.
#   tests/tidy/run_clang_tidy.sh BUILD_DIR [BASE]
# With CI=true every source file of the program is checked; otherwise only the files that differ
# from BASE (main unless given), committed or not, and for a changed header its own source file,
# so that a local run takes seconds and shows what the change brought. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: run_clang_tidy.sh BUILD_DIR [BASE]}
base=${2:-main}
folders='app|cli|dialogs|engine|game|platform'

if [ "${CI:-}" = true ]; then
  mapfile -t files < <(git ls-files | grep -E "^($folders)/[^/]+\.cc$")
else
  changed=$( (git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" &&
    git ls-files --others --exclude-standard) | grep -E "^($folders)/[^/]+\.(cc|h)$" || true)
  files=()
  for file in $changed; do
    source=${file%.h}
    source=${source%.cc}.cc
    [ -f "$source" ] && files+=("$source")
  done
  mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')
fi

if [ ${#files[@]} -eq 0 ]; then
  echo "run_clang_tidy: no changed source files"
  exit 0
fi
echo "run_clang_tidy: ${#files[@]} files"
# run-clang-tidy takes regular expressions of the files' absolute paths.
pattern="$PWD/($(printf '%s|' "${files[@]}" | sed 's/|$//; s/\./\\./g'))\$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-14 -p "$build" -quiet -j "$(nproc)" "$pattern" >"$log" 2>&1 || status=$?
# Its colours, progress lines and counts of the warnings in system headers, which it does not show, say
# nothing; the findings and their places remain.
sed 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -v -E '^(Running clang-tidy|clang-tidy-14 |[0-9]+ warnings? .*generated|Suppressed [0-9]+|Use -header-filter)' ||
  true
exit "$status"
