#!/bin/sh
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Dutch manual page of PROGRAM with help2man, from its --help and --version and the
# include files, compressed as Debian wants it (best compression, no name or time stamp).
#   man_page.sh PROGRAM SECTION OUTPUT.gz [INCLUDE...]
# help2man knows the English headings of a help text only ("Usage:", "Options:"): it reads the
# program through a wrapper that gives it those two, and the page's own headings, its footer and
# date are then put in Dutch. The lines of the licence in --version each keep a line of their own,
# as help2man does for the English ones.
set -eu
program=$1
section=$2
output=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$program")
cat >"$work/$name" <<WRAPPER
#!/bin/sh
"$program" "\$@" | sed -e 's/^Gebruik: /Usage: /' -e 's/^Opties:\$/Options:/'
WRAPPER
chmod +x "$work/$name"

case $section in
  6) manual="Spellen" ;;
  *) manual="Gebruikersopdrachten" ;;
esac
includes=""
for include in "$@"; do
  includes="$includes --include=$include"
done
# shellcheck disable=SC2086 # one word per include option
help2man --no-info --section="$section" --manual="$manual" $includes --output="$work/page" \
  "$work/$name"

{
  echo 's/^\.SH NAME$/.SH NAAM/'
  echo 's/^\.SH SYNOPSIS$/.SH OVERZICHT/'
  echo 's/^\.SH DESCRIPTION$/.SH BESCHRIJVING/'
  echo 's/^\.SH OPTIONS$/.SH OPTIES/'
  echo 's/^\.SH COPYRIGHT$/.SH AUTEURSRECHT/'
  echo 's/^\.SH "SEE ALSO"$/.SH "ZIE OOK"/'
  printf '/^\\.SH AUTEURSRECHT$/,/^\\.SH/{\n  /^[^.]/{\n    /^Copyright/!i\\\n.br\n  }\n}\n'
  set -- januari februari maart april mei juni juli augustus september oktober november december
  for month in January February March April May June July August September October November \
    December; do
    echo "/^\\.TH/s/\"$month /\"$1 /"
    shift
  done
} >"$work/dutch.sed"
sed -f "$work/dutch.sed" "$work/page" >"$work/$name.$section"
gzip -9nc "$work/$name.$section" >"$output"
