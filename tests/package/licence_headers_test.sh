#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on a small tree: the generated files of a build folder of any name are not
# the project's, a source file without its licence line is named.
#   tests/package/licence_headers_test.sh CHECK_SCRIPT
set -uo pipefail
check=${1:?usage: licence_headers_test.sh CHECK_SCRIPT}
# shellcheck source=../support/script_test.sh
. "$(dirname "$0")/../support/script_test.sh"

mkdir -p "$work/src/engine" "$work/src/obj-x86_64-linux-gnu/game/game_autogen" "$work/src/build"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint f();\n' >"$work/src/engine/f.h"
for folder in obj-x86_64-linux-gnu build; do
  : >"$work/src/$folder/CMakeCache.txt"
done
echo '#define __GNUC__ 12' >"$work/src/obj-x86_64-linux-gnu/game/game_autogen/moc_predefs.h"
echo '#define __GNUC__ 12' >"$work/src/build/moc_predefs.h"
"$check" "$work/src" >"$work/out" 2>&1 || fail "build folders counted as sources: $(cat "$work/out")"

echo 'int g();' >"$work/src/engine/g.h"
if "$check" "$work/src" >"$work/out" 2>&1; then
  fail "a source without its licence line passed"
elif ! grep -qx './engine/g.h' "$work/out" || grep -q moc_predefs "$work/out"; then
  fail "the check named other files than ./engine/g.h: $(cat "$work/out")"
fi

finish licence_headers_test
