#!/bin/sh
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a help2man include file with an OPDRACHTEN section: for every command that PROGRAM --help
# lists under "Opdrachten:", what PROGRAM COMMAND --help prints, in manual page form. help2man
# itself reads only the one --help text of the program.
#   commands_h2m.sh PROGRAM OUTPUT
set -eu
program=$1
output=$2

# roff: backslashes and minus signs escaped, no line that starts with a control character.
to_roff() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\&&/"
}

commands=$("$program" --help | awk '
  /^[^ ].*:$/ { in_list = ($0 == "Opdrachten:"); next }
  in_list && /^  [^ ]/ { print $1 }')
[ -n "$commands" ] || { echo "commands_h2m.sh: no commands in $program --help" >&2; exit 1; }

{
  echo "[OPDRACHTEN]"
  for command in $commands; do
    # First line: what the command does; then "Gebruik: ...", then headings with their entries.
    # An entry is "  OPTION  DESCRIPTION", or "  OPTION" with its description on the next,
    # deeper indented line.
    "$program" "$command" --help | to_roff | awk '
      NR == 1 { about = $0; next }
      /^Gebruik: / { sub(/^Gebruik: /, ""); printf ".SS \"%s\"\n%s\n", $0, about; next }
      /^$/ { next }
      /^[^ ].*:$/ { printf ".PP\n\\fI%s\\fR\n", $0; next }
      /^      / { sub(/^ +/, ""); print; next }
      /^  [^ ]/ {
        sub(/^  /, "")
        split_at = match($0, /  +/)
        if (split_at > 0) {
          printf ".TP\n\\fB%s\\fR\n%s\n", substr($0, 1, split_at - 1), substr($0, split_at + RLENGTH)
        } else {
          printf ".TP\n\\fB%s\\fR\n", $0
        }
        next
      }
      { print }'
  done
} >"$output"
