#!/bin/bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The soak of the real window at full length: every seed runs its own deterministic series of
# random user actions with the game's invariants checked after each. The test suite runs the
# short default (1,500 actions, one seed); this runs the long one, which takes minutes per seed.
#   tests/game/long_soak.sh BUILD_DIR [ACTIONS [SEED...]]
# ACTIONS defaults to 100000; the seeds default to the six below. A failure names its seed and
# action and the last actions before it; replay it with
#   REKIPLUS_SOAK_SEED=s REKIPLUS_SOAK_ACTIONS=a BUILD_DIR/tests/game/game_test --gtest_filter='Soak*'
set -uo pipefail
build=$(cd "${1:?usage: long_soak.sh BUILD_DIR [ACTIONS [SEED...]]}" && pwd)
actions=${2:-100000}
seeds=("${@:3}")
if [ ${#seeds[@]} -eq 0 ]; then
  seeds=(1 31337 2024061 7 424242 20261212)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failed=0
for seed in "${seeds[@]}"; do
  start=$(date +%s)
  if QT_QPA_PLATFORM=offscreen REKIPLUS_SOAK_SEED=$seed REKIPLUS_SOAK_ACTIONS=$actions \
    "$build/tests/game/game_test" --gtest_filter='Soak*' >"$log" 2>&1; then
    grep -h '^soak' "$log"
  else
    failed=1
    echo "soak: seed $seed FAILED"
    sed -n '/Failure/,/FAILED/p' "$log" | head -40
  fi
  echo "  ($(($(date +%s) - start)) s)"
done
exit $failed
