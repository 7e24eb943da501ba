#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a built folder (cpack) and checks it as a distribution would take
# it: lintian (every finding fails unless the package overrides it, with its reason), the
# AppStream metadata, the desktop entry, the manual pages against the programs' own --help and
# --version, the fonts of a worksheet against the dependencies, and the installed game's window
# icon in an X server. The package stays in BUILD_DIR.
#   tests/package/check_package.sh BUILD_DIR
# Needs lintian, appstream, desktop-file-utils, man-db, poppler-utils, fontconfig, xvfb, xdotool,
# x11-utils (all in dev.sh's PACKAGES).
set -euo pipefail
build=$(cd "${1:?usage: check_package.sh BUILD_DIR}" && pwd)
# shellcheck source=../support/private_x_server.sh
. "$(dirname "$0")/../support/private_x_server.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_private_x_server
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "check_package: FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "check_package: ok: $*"; }

# --- The package ---------------------------------------------------------------------------------
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$work/cpack.log")
[ -f "$deb" ] || { cat "$work/cpack.log" >&2; exit 1; }
echo "check_package: $deb"
root=$work/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/bin/rekiplus
calc=$root/usr/bin/rekicalc
app_id=org.example.rekiplus

# --- Reproducible: made again a moment later, with the generated pages and the game's built-in
# icon made anew and the programs touched, the package is the same byte for byte (no time of the
# build is written into it, and every other time in it is the changelog's) -----------------------
sleep 1
rm -f "$build"/packaging/*.gz
touch "$build"/app/icons/window/*.rgba "$build/cli/rekicalc"
if cmake --build "$build" --target rekiplus rekiplus_man rekicalc_man changelog \
  >"$work/again.log" 2>&1 &&
  (cd "$build" && cpack -G DEB -B "$work/again") >>"$work/again.log" 2>&1; then
  if cmp "$deb" "$work/again/$(basename "$deb")" >>"$work/again.log" 2>&1; then
    pass "two packages made of one build are the same"
  else
    fail "two packages made of one build differ: $(tail -n 1 "$work/again.log")"
  fi
else
  fail "the package could not be made again:"
  cat "$work/again.log" >&2
fi

# --- lintian: any tag shown is a finding (overridden tags are not shown) ---------------------------
# (Lintian's remark about running as root is no finding.)
lintian -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1 |
  grep -v '^running with root privileges is not recommended!$' >"$work/lintian.log" || true
if grep -Eq '^[EWIPX]: ' "$work/lintian.log"; then
  fail "lintian findings without an override:"
  grep -E '^[EWIPX]: ' "$work/lintian.log" >&2
elif grep -Ev '^N: ' "$work/lintian.log" | grep -q .; then
  fail "lintian did not run cleanly:"
  cat "$work/lintian.log" >&2
else
  pass "lintian -I -E --pedantic"
fi

# --- AppStream metadata and the desktop entry, as installed --------------------------------------
if appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  >"$work/appstream.log" 2>&1 && ! grep -Eq '^[EWIP]: ' "$work/appstream.log"; then
  pass "appstreamcli validate --pedantic"
else
  fail "appstreamcli validate --pedantic:"
  cat "$work/appstream.log" >&2
fi
if desktop-file-validate "$root/usr/share/applications/$app_id.desktop" >"$work/desktop.log" 2>&1 &&
  ! grep -q . "$work/desktop.log"; then
  pass "desktop-file-validate"
else
  fail "desktop-file-validate:"
  cat "$work/desktop.log" >&2
fi

# --- Manual pages against the programs ------------------------------------------------------------
# One line per non-empty line, blanks squeezed, lower case, the typographic minus made ASCII.
normalized() {
  sed -e 's/\xe2\x88\x92/-/g; s/\xe2\x80\x90/-/g' | tr '[:upper:]' '[:lower:]' | tr -s ' \t' '  ' |
    sed -e 's/^ //; s/ $//' | grep -v '^$' || true
}

# run_without_display PROGRAM ARGS... >OUT: --help and --version must answer before any window
# system is asked for, and say nothing on stderr.
run_without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" 2>"$work/stderr" &&
    ! grep -q . "$work/stderr" || {
    fail "$(basename "$1") ${*:2} without a display:"
    cat "$work/stderr" >&2
    return 1
  }
}

# check_man_page PAGE HELP VERSION: every line of the help text HELP (but the headings, which become
# the page's own) and the first line of the version text VERSION are in PAGE.
check_man_page() {
  local page=$1 help=$2 version=$3 name
  name=$(basename "$page")
  if [ ! -f "$page" ]; then
    fail "$name is not in the package"
    return
  fi
  LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$work/man.err" >/dev/null
  if grep -q . "$work/man.err"; then
    fail "$name: warnings of man:"
    cat "$work/man.err" >&2
  fi
  # Wide enough that no line is broken or hyphenated; then one long line to search in.
  LC_ALL=C.UTF-8 MANWIDTH=2000 man -l "$page" 2>/dev/null | col -b | normalized | tr '\n' ' ' \
    >"$work/page"
  local missing=0 line
  while IFS= read -r line; do
    line=${line#gebruik: }
    case $line in
      *:) [[ $line != *' '* ]] && continue ;;  # a heading such as "opties:"
    esac
    if ! grep -qF -- "$line" "$work/page"; then
      [ $missing -eq 0 ] && fail "$name lacks lines of the program's help:"
      echo "    $line" >&2
      missing=$((missing + 1))
    fi
  done < <(normalized <"$help")
  # Headings in Dutch, as the texts under them; each line of the licence on a line of its own.
  if zcat "$page" | grep -E '^\.S[HS] "?(NAME|SYNOPSIS|DESCRIPTION|OPTIONS|COPYRIGHT|SEE ALSO|[A-Z][a-z]+s:)' \
    >"$work/english"; then
    fail "$name has English headings:"
    cat "$work/english" >&2
    missing=$((missing + 1))
  fi
  LC_ALL=C.UTF-8 MANWIDTH=2000 man -l "$page" 2>/dev/null | col -b | sed 's/^ *//' >"$work/lines"
  while IFS= read -r line; do
    if ! grep -qxF -- "$line" "$work/lines"; then
      fail "$name does not give the version's line '$line' a line of its own"
      missing=$((missing + 1))
    fi
  done < <(tail -n +2 "$version" | sed 's/(C)/©/')
  if ! grep -qF -- "$(head -n 1 "$version" | normalized)" "$work/page"; then
    fail "$name does not name the version $(head -n 1 "$version")"
    missing=$((missing + 1))
  fi
  [ $missing -eq 0 ] && pass "$name matches the program's help and version"
}

if run_without_display "$game" --help >"$work/game.help" &&
  run_without_display "$game" --version >"$work/game.version"; then
  check_man_page "$root/usr/share/man/man6/rekiplus.6.gz" "$work/game.help" "$work/game.version"
fi
# rekicalc: its own help and that of every command it lists.
if run_without_display "$calc" --help >"$work/calc.help" &&
  run_without_display "$calc" --version >"$work/calc.version"; then
  commands=$(awk '/^[^ ].*:$/ { list = ($0 == "Opdrachten:"); next }
                  list && /^  [^ ]/ { print $1 }' "$work/calc.help")
  [ -n "$commands" ] || fail "rekicalc --help lists no commands"
  for command in $commands; do
    run_without_display "$calc" "$command" --help >>"$work/calc.help" || true
  done
  check_man_page "$root/usr/share/man/man1/rekicalc.1.gz" "$work/calc.help" "$work/calc.version"
fi

# --- Dependencies -----------------------------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
# package_of FILE_PATTERN: the Debian package that holds the file, on this machine.
package_of() { dpkg -S "$1" 2>/dev/null | head -n 1 | cut -d: -f1; }
# in_depends PACKAGE: whether Depends names the package (with or without a version).
in_depends() { tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | grep -qx "$1"; }
xcb_package=$(package_of '*/qt6/plugins/platforms/libqxcb.so')
if [ -n "$xcb_package" ] && in_depends "$xcb_package"; then
  pass "Depends has $xcb_package, which holds Qt's X11 window plugin"
else
  fail "Depends ($depends) lacks the package of Qt's X11 window plugin (${xcb_package:-none})"
fi
# Every font that a worksheet embeds comes from a package that the package depends on.
if (cd "$work" && HOME=$work "$calc" worksheet --seed 1 -n 12 \
  -o sheet.pdf 1 2 3 4 5 6 7 8 9 10 >/dev/null); then
  fonts=0
  while read -r font; do
    fonts=$((fonts + 1))
    file=$(fc-list ":postscriptname=$font" file | head -n 1 | sed 's/: *$//')
    holder=$(if [ -n "$file" ]; then package_of "$file"; fi)
    if [ -z "$holder" ] || ! in_depends "$holder"; then
      fail "the worksheet embeds $font (${file:-no file}, ${holder:-no package}), not in Depends"
    fi
  done < <(pdffonts "$work/sheet.pdf" | tail -n +3 | awk '{print $1}' | sed 's/^[A-Z]\{6\}+//' |
    sort -u)
  [ $fonts -gt 0 ] || fail "no fonts found in the worksheet"
  pass "the worksheet's $fonts fonts come from packages in Depends"
else
  fail "rekicalc worksheet failed"
fi

# --- The installed game shows its window icon --------------------------------------------------
start_private_x_server "$work"
display=$DISPLAY
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
DISPLAY=$display HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$game" \
  >"$work/game.log" 2>&1 &
pids+=($!)
if window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name \
  'Het \+REKITO\+ spel' | head -n 1) && [ -n "$window" ]; then
  # Read whole before it is searched: grep -q stops reading at the first match, and xprop, still
  # writing, would end by SIGPIPE, which pipefail counts as a failure.
  icons=$(DISPLAY=$display xprop -id "$window" _NET_WM_ICON || true)
  if grep -q 'Icon (16 x 16)' <<<"$icons"; then
    pass "the game's window has its icon (_NET_WM_ICON)"
  else
    fail "the game's window has no _NET_WM_ICON"
  fi
else
  fail "the installed game showed no window:"
  cat "$work/game.log" >&2
fi

if [ $failures -gt 0 ]; then
  echo "check_package: $failures check(s) failed" >&2
  exit 1
fi
echo "check_package: all checks passed"
