#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the pictures of every game status at both window sizes between two builds: prints the
# number of differing pixels per picture (ImageMagick's compare -metric AE) and fails unless every
# one is 0.
#   tests/game/compare_status_shots.sh BEFORE AFTER [WORK_DIR]
# BEFORE and AFTER are build folders in which the target status_shots is built (e.g. one of main
# and one of your branch), or folders of pictures that an earlier run saved.
set -euo pipefail
before=${1:?build folder before the change}
after=${2:?build folder after the change}
work=${3:-$(mktemp -d)}
pictures() {
  if [ -x "$1/tests/game/status_shots" ]; then
    "$1/tests/game/status_shots" "$2"
  else
    mkdir -p "$2" && cp "$1"/*.png "$2"/
  fi
}
pictures "$before" "$work/before"
pictures "$after" "$work/after"
failed=0
for shot in "$work"/before/*.png; do
  name=$(basename "$shot")
  if [ ! -f "$work/after/$name" ]; then
    echo "$name: missing after the change"
    failed=1
    continue
  fi
  # compare exits 1 when the pictures differ; the count is what matters here.
  differing=$(/usr/bin/compare -metric AE "$shot" "$work/after/$name" null: 2>&1 || true)
  echo "$name: $differing"
  [ "$differing" = "0" ] || failed=1
done
echo "pictures in $work"
exit $failed
