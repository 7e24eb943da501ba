#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a number of seconds (0: no time limit, for a run that a -runs option
# ends), starting from its committed seed corpus, which it never changes. New inputs go to the corpus folder REKI_FUZZ_CORPUS when it is set (./dev.sh fuzz
# keeps one per target in build-asan), else to a temporary one, so that the short runs of the
# tests start from the seeds alone every time. An input that fails is kept in findings/ of the
# current folder, and the run fails. Leak reports of other libraries that are known to be
# harmless are left out (lsan.supp).
#   run_fuzzer.sh FUZZER SEED_FOLDER SECONDS [libFuzzer options...]
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=$3
shift 3
name=$(basename "$fuzzer")
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp
# Qt seeds its hash tables at random; a fixed seed keeps a run with -seed=N the same every time.
export QT_HASH_SEED=${QT_HASH_SEED:-0}
# Absolute paths: a target may change its current folder.
findings=$PWD/findings
mkdir -p "$findings"
if [ -n "${REKI_FUZZ_CORPUS:-}" ]; then
  corpus=$(mkdir -p "$REKI_FUZZ_CORPUS" && cd "$REKI_FUZZ_CORPUS" && pwd)
else
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus"' EXIT
fi
# A run with a fixed seed (-seed=N) is meant to try the same inputs every time. libFuzzer also
# learns from the values that the target compares, addresses among them, so the address space is
# not laid out at random for such a run, and the corpus folder is not read again during it.
launcher=()
if printf '%s\n' "$@" | grep -q '^-seed='; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    launcher=(setarch "$(uname -m)" -R)
  fi
  set -- -reload=0 "$@"
fi
"${launcher[@]}" "$fuzzer" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
  -artifact_prefix="$findings/$name-" "$@" "$corpus" "$seeds"
