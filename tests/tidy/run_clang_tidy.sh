#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks of .clang-tidy) on the program's sources. Fails on any finding.
#   tests/tidy/run_clang_tidy.sh BUILD_DIR [BASE]
# Locally only the files that differ from BASE (main unless given), committed or not, and for a
# changed header its own source file, each on its own with the compile commands of the plain
# (non-unity) build in BUILD_DIR, whose generated headers exist (./dev.sh test uses build-asan): a
# run takes seconds and shows what the change brought.
# With CI=true every source file of the program: then in the unity sources of build-tidy/ (preset
# tidy, configured here; nothing is compiled), the batches of the release build, which that build
# shows to compile together. Nearly all of clang-tidy's time goes into parsing Qt's and the
# standard library's headers and running every check over them, once per source; so once per
# batch of files makes the whole run fit on two cores.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: run_clang_tidy.sh BUILD_DIR [BASE]}
base=${2:-main}
folders='app|cli|dialogs|engine|game|platform|rules|sets'
tidy_build=${TIDY_BUILD_DIR:-build-tidy}

# run_tidy BUILD_DIR FILE_REGEX [run-clang-tidy options...]
run_tidy() {
  local dir=$1 pattern=$2 log status=0
  log=$(mktemp)
  run-clang-tidy-14 -p "$dir" -quiet -j "$(nproc)" "${@:3}" "$pattern" >"$log" 2>&1 || status=$?
  # Its colours, progress lines and counts of the warnings in system headers, which it does not
  # show, say nothing; the findings and their places remain.
  sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^(Running clang-tidy|clang-tidy-14 |[0-9]+ warnings? .*generated|Suppressed [0-9]+|Use -header-filter)' ||
    true
  rm -f "$log"
  return "$status"
}

if [ "${CI:-}" = true ]; then
  cmake --preset tidy -B "$tidy_build" >/dev/null
  # The forms' headers, which the window's sources include; /fast leaves out the libraries that
  # the generators' targets would otherwise build first.
  make -s -C "$tidy_build" rekigame_autogen/fast rekidialogs_autogen/fast rekiplatform_autogen/fast
  batches=$(grep -c -E "\"file\": \"$PWD/$tidy_build/($folders)/CMakeFiles/.*/Unity/" \
    "$tidy_build/compile_commands.json" || true)
  echo "run_clang_tidy: every source file, in $batches unity sources"
  # In a unity source the program's files are included ones: the header filter takes them in too.
  # The check for included .cc files would flag the unity source itself.
  run_tidy "$tidy_build" "$PWD/$tidy_build/($folders)/CMakeFiles/.*/Unity/unity_[0-9]+_cxx\\.cxx\$" \
    -header-filter="^$PWD/($folders)/[a-z_]+\\.(h|cc)\$" \
    -checks=-bugprone-suspicious-include
  exit
fi

changed=$( (git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" &&
  git ls-files --others --exclude-standard) | grep -E "^($folders)/[^/]+\.(cc|h)$" || true)
files=()
for file in $changed; do
  source=${file%.h}
  source=${source%.cc}.cc
  [ -f "$source" ] && files+=("$source")
done
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u | sed '/^$/d')

if [ ${#files[@]} -eq 0 ]; then
  echo "run_clang_tidy: no changed source files"
  exit 0
fi
echo "run_clang_tidy: ${#files[@]} files"
# run-clang-tidy takes regular expressions of the files' absolute paths.
run_tidy "$build" "$PWD/($(printf '%s|' "${files[@]}" | sed 's/|$//; s/\./\\./g'))\$"
