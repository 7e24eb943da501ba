#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and build file of the project names its licence in its first lines, so
# that a file passed on alone still says under which terms.
#   tests/package/check_licence_headers.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: check_licence_headers.sh SOURCE_DIR}"
# Build folders, whatever their names (build/, a packager's obj-x86_64-linux-gnu/), hold generated
# files such as Qt's moc_predefs.h: any folder with a CMakeCache.txt is left out.
build_folders=()
while IFS= read -r cache; do
  build_folders+=(-o -path "$(dirname "$cache")")
done < <(find . -name .git -prune -o -name CMakeCache.txt -print)
missing=$(find . \( -path './.git' -o -path './tests/fuzz/corpus' "${build_folders[@]}" \) -prune -o \
  -type f \( -name '*.cc' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name 'CMakeLists.txt' \
  -o -path './.ci/run' \) -print | sort |
  while read -r file; do
    head -n 4 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
  done)
if [ -n "$missing" ]; then
  echo "no SPDX-License-Identifier in the first lines of:" >&2
  echo "$missing" >&2
  exit 1
fi
