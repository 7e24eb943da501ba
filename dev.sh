#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Rekiplus on Debian 12.
#   ./dev.sh run         install what the game needs, build the game alone, start it (needs a
#                        display: without one it says so before anything is installed or built)
#   ./dev.sh test        install what is missing, build, run every test: the whole suite in the
#                        normal build (build/), the package built without the test libraries and
#                        checked (build-package/), the suite again with AddressSanitizer and
#                        UndefinedBehaviorSanitizer (build-asan/, clang), and a short fixed run of
#                        each fuzz target from the same build, and clang-tidy on the files changed
#                        against main (all files with CI=true); a stage that fails does not stop
#                        the later ones, and a summary of every stage ends the run
#   ./dev.sh test-quick  the normal build's tests without the long ones (label "long")
#   ./dev.sh stress e2e|suite [RUNS [BUILD_DIR...]]
#                        runs the end-to-end session (or the whole suite) RUNS times (30 unless
#                        given) in each build folder (build and build-asan unless given), with
#                        two busy loops and the rest of the suite running beside it
#   ./dev.sh fuzz TARGET [SECONDS [OPTIONS...]]  a longer random run of one fuzz target
#                        (set_file, int_text, rekicalc; 600 s unless given; more libFuzzer options
#                        after the seconds), whose corpus stays in build-asan for the next run
#   ./dev.sh package     install what is missing, build the package (build-package/) and check it
#   ./dev.sh bench-startup  the start of the game and of rekicalc, each beside a bare Qt program
#   ./dev.sh web [--no-serve]  install what is missing, build the page into build-web/site/ and
#                        build-web/rekiplus-web.zip (emscripten), then serve the folder at
#                        http://127.0.0.1:8000/ until stopped (not with --no-serve)
#   ./dev.sh bench-web   the page beside the window: its start, its script's size, and the
#                        computing of a set in the browser and in the window
# Missing Debian packages are installed with apt-get, as root or through sudo. Safe to run again.
# Compilations go through ccache, whose cache lies outside the clone (~/.cache/ccache), so a
# second clone or a rebuild of a built commit compiles in seconds.
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGE_BUILD_DIR=${PACKAGE_BUILD_DIR:-build-package}
ASAN_BUILD_DIR=${ASAN_BUILD_DIR:-build-asan}
WEB_BUILD_DIR=${WEB_BUILD_DIR:-build-web}
# What the game needs to be built and run (./dev.sh run): the compiler, the libraries, the fonts,
# the tools of the build (dpkg-buildflags and dpkg-parsechangelog, help2man, rsvg-convert) and
# Qt's Dutch translation.
GAME_PACKAGES=(
  cmake make g++ pkg-config ccache
  qt6-base-dev libsimpleini-dev libcli11-dev nlohmann-json3-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  dpkg-dev help2man librsvg2-bin
)
# And what the tests need besides: their libraries, the package's tools and checks, the X server
# and the accessibility bus of the session, valgrind, the sanitizer build.
PACKAGES=(
  "${GAME_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils file lintian appstream man-db poppler-utils fontconfig
  xvfb xauth xdotool x11-utils imagemagick dbus at-spi2-core python3-pyatspi valgrind strace
  clang-14 libclang-rt-14-dev clang-tidy-14
)
# The page: Debian's emscripten, and the browser that its tests and benchmark drive.
WEB_PACKAGES=(emscripten chromium chromium-driver python3-selenium zip)

# Paths in the compiler's command lines are taken relative to the clone, so that clones in other
# folders share the cache's entries.
export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=1
# Reports of a sanitizer: also references to stack frames that have returned, and statics used
# before they are made; a stack with every report of undefined behaviour.
SANITIZER_ENV=(
  ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
  UBSAN_OPTIONS=print_stacktrace=1
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

install_missing() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
      echo "dev.sh: need root or sudo to install: ${missing[*]}" >&2
      exit 1
    fi
    echo "dev.sh: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
  fi
}

# configure PRESET DIR [cmake options...]: the build of that name in CMakePresets.json, which
# holds every option of the builds (warnings as errors, ccache, unity or plain, compiler, flags),
# in DIR.
configure() {
  local preset=$1 dir=$2
  cmake --preset "$preset" -B "$dir" "${@:3}" >/dev/null
}

build() {
  configure "$@" && cmake --build "$2" -j "$(nproc)"
}

# The normal build (preset release) is a Release build with the compiler and linker flags of the
# Debian package, so that the suite tests the program as it is shipped, and g++'s warnings at -O3
# are seen. The tests are named explicitly: ./dev.sh run builds the game alone in the same folder
# (with the same flags, so that neither build compiles the other's objects again).
build_normal() {
  build release "$BUILD_DIR" -DBUILD_TESTING=ON
}

# The game alone: without the tests, whose libraries need not be installed.
build_game() {
  configure release "$BUILD_DIR" -DBUILD_TESTING=OFF &&
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target rekiplus
}

# The display that the game will open, as Qt chooses it (QT_QPA_PLATFORM, else X11): fails with
# what is missing. A local X display is looked for by its socket where xdpyinfo is not installed.
check_display() {
  local platform=${QT_QPA_PLATFORM:-xcb}
  case $platform in
    wayland*)
      local socket=${WAYLAND_DISPLAY:-wayland-0}
      [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
      if [ ! -S "$socket" ]; then
        echo "dev.sh: no display to start the game on: Wayland display ${WAYLAND_DISPLAY:-wayland-0} does not exist" >&2
        return 1
      fi
      ;;
    xcb*)
      if [ -z "${DISPLAY:-}" ]; then
        echo "dev.sh: no display to start the game on: DISPLAY is not set" >&2
        return 1
      fi
      local reachable=yes
      if command -v xdpyinfo >/dev/null 2>&1; then
        xdpyinfo >/dev/null 2>&1 || reachable=no
      elif [[ $DISPLAY =~ ^:([0-9]+)(\.[0-9]+)?$ ]]; then
        [ -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ] || reachable=no
      fi
      if [ $reachable = no ]; then
        echo "dev.sh: no display to start the game on: X display $DISPLAY does not answer" >&2
        return 1
      fi
      ;;
  esac
}

# The package is built as a packager builds it, without the tests and without the test libraries
# (taken as missing), with the same flags, but each source on its own (no unity build), as a
# packager's plain build compiles it: a missing include fails here. Then it is checked as a
# distribution would take it (lintian, AppStream, desktop entry, manual pages, fonts, icon).
build_and_check_package() {
  build package "$PACKAGE_BUILD_DIR" && tests/package/check_package.sh "$PACKAGE_BUILD_DIR"
}

# The sanitizer build: clang, a plain build, with AddressSanitizer and UndefinedBehaviorSanitizer
# and libFuzzer's coverage marks, so that the same objects serve the test suite and the fuzz
# targets, and clang's warnings are seen on every file by itself.
build_sanitized() {
  build sanitizer "$ASAN_BUILD_DIR"
}

# The page is built by Debian's emscripten, whose JavaScript optimizer runs under node and needs
# Debian's node modules (acorn) even where the first node on PATH is another build. Its cache of
# system libraries is Debian's own, prebuilt: EM_CACHE stays unset.
build_web() {
  NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B "$WEB_BUILD_DIR" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null &&
    NODE_PATH=/usr/share/nodejs cmake --build "$WEB_BUILD_DIR" -j "$(nproc)"
}

# The page in headless Chromium, checked against the normal build's rekicalc: its forms, then the
# game played on it; a screenshot of every screen at both sizes goes to build-web/screenshots/.
# Debian's selenium imports only under Debian's python.
run_web_tests() {
  local test status=0
  for test in browser_test game_test; do
    /usr/bin/python3 "web/tests/$test.py" --site "$WEB_BUILD_DIR/site" \
      --rekicalc "$BUILD_DIR/cli/rekicalc" --screenshots "$WEB_BUILD_DIR/screenshots" || status=1
  done
  return "$status"
}

# Tests run two to a core: many of them wait rather than compute (the X server and the
# accessibility bus, killed writers, modal dialogs).
TEST_JOBS=$(($(nproc) * 2))

run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$TEST_JOBS" "${@:2}"
}

# --- Stages of the test command: each is run, timed and reported, whatever the earlier ones did --

STAGE_NAMES=()
STAGE_RESULTS=()
STAGE_SECONDS=()

# stage NAME COMMAND...: runs the command as a stage. The stage is skipped when an earlier stage
# that it needs failed: see needs.
stage() {
  local name=$1
  shift
  local start=$EPOCHREALTIME result
  echo
  echo "dev.sh: --- $name ---"
  if "$@"; then result=passed; else result=failed; fi
  STAGE_NAMES+=("$name")
  STAGE_RESULTS+=("$result")
  STAGE_SECONDS+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }')")
}

skip_stage() {
  echo
  echo "dev.sh: --- $1 --- skipped: $2"
  STAGE_NAMES+=("$1")
  STAGE_RESULTS+=("skipped ($2)")
  STAGE_SECONDS+=(0)
}

passed() {
  local i
  for i in "${!STAGE_NAMES[@]}"; do
    [ "${STAGE_NAMES[$i]}" = "$1" ] && [ "${STAGE_RESULTS[$i]}" = passed ] && return 0
  done
  return 1
}

# needs STAGE NAME COMMAND...: runs stage NAME if STAGE passed, else reports it skipped.
needs() {
  local required=$1
  shift
  if passed "$required"; then
    stage "$@"
  else
    skip_stage "$1" "$required failed"
  fi
}

summary() {
  local i total=0 failed=0
  echo
  echo "dev.sh: summary"
  for i in "${!STAGE_NAMES[@]}"; do
    printf '  %-22s %5s s  %s\n' "${STAGE_NAMES[$i]}" "${STAGE_SECONDS[$i]}" "${STAGE_RESULTS[$i]}"
    total=$((total + STAGE_SECONDS[i]))
    [ "${STAGE_RESULTS[$i]}" = passed ] || failed=1
  done
  printf '  %-22s %5s s\n' "all" "$total"
  return $failed
}

test_all() {
  stage "packages" install_missing "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  needs packages "build" build_normal
  needs build "tests" run_tests "$BUILD_DIR" --label-exclude fuzz
  needs packages "web build" build_web
  if passed "web build"; then
    needs build "web tests" run_web_tests
  else
    skip_stage "web tests" "web build failed"
  fi
  needs packages "package" build_and_check_package
  needs packages "sanitizer build" build_sanitized
  # The long tests check the same code as the others: once, in the normal build, is enough.
  needs "sanitizer build" "sanitizer tests" \
    env "${SANITIZER_ENV[@]}" ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure \
    -j "$TEST_JOBS" --label-exclude 'long|fuzz'
  needs "sanitizer build" "fuzz" \
    env "${SANITIZER_ENV[@]}" ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure \
    -j "$TEST_JOBS" --label-regex fuzz
  # clang-tidy reads the plain build's compile commands and its generated headers.
  needs "sanitizer build" "clang-tidy" tests/tidy/run_clang_tidy.sh "$ASAN_BUILD_DIR"
  summary
}

# --- Stress: a test run many times with the machine loaded ------------------------------------------

# Two busy loops and the rest of the suite, over and over, until killed.
start_load() {
  local dir=$1
  (while :; do :; done) &
  LOAD_PIDS=($!)
  (while :; do :; done) &
  LOAD_PIDS+=($!)
  (while :; do
    ctest --test-dir "$dir" -j 1 --label-exclude 'long|fuzz|e2e' >/dev/null 2>&1 || true
  done) &
  LOAD_PIDS+=($!)
}

stop_load() {
  kill "${LOAD_PIDS[@]}" 2>/dev/null || true
  pkill -P "${LOAD_PIDS[2]}" 2>/dev/null || true
  wait 2>/dev/null || true
}

# stress_runs WHAT RUNS DIR: runs the session (or the suite) RUNS times in DIR under load.
stress_runs() {
  local what=$1 runs=$2 dir=$3 run failures=0 log
  log=$(mktemp)
  # The test lists are made the first time CTest reads a build folder; made now, the runs beside
  # each other do not race to write them.
  ctest --test-dir "$dir" -N >/dev/null
  start_load "$dir"
  trap stop_load EXIT
  for run in $(seq "$runs"); do
    local start=$EPOCHREALTIME
    if [ "$what" = e2e ]; then
      env "${SANITIZER_ENV[@]}" ctest --test-dir "$dir" --output-on-failure -R '^e2e_session$' \
        >"$log" 2>&1 && result=passed || result=FAILED
    else
      env "${SANITIZER_ENV[@]}" ctest --test-dir "$dir" --output-on-failure -j "$TEST_JOBS" \
        --label-exclude 'long|fuzz' >"$log" 2>&1 && result=passed || result=FAILED
    fi
    printf 'dev.sh: %s run %d of %d in %s: %s (%.0f s)\n' "$what" "$run" "$runs" "$dir" \
      "$result" "$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')"
    if [ "$result" = FAILED ]; then
      failures=$((failures + 1))
      cat "$log"
    fi
  done
  stop_load
  trap - EXIT
  rm -f "$log"
  echo "dev.sh: $what in $dir: $((runs - failures)) of $runs runs passed"
  [ "$failures" -eq 0 ]
}

stress() {
  local what=${1:?usage: ./dev.sh stress e2e|suite [RUNS [BUILD_DIR...]]} runs=${2:-30}
  local dirs=("${@:3}") dir failed=0
  [ ${#dirs[@]} -gt 0 ] || dirs=("$BUILD_DIR" "$ASAN_BUILD_DIR")
  install_missing "${PACKAGES[@]}"
  for dir in "${dirs[@]}"; do
    if [ "$dir" = "$ASAN_BUILD_DIR" ]; then build_sanitized; else build release "$dir"; fi
  done
  for dir in "${dirs[@]}"; do
    stress_runs "$what" "$runs" "$dir" || failed=1
  done
  return $failed
}

case "${1:-}" in
  run)
    check_display || exit 1
    install_missing "${GAME_PACKAGES[@]}"
    build_game
    exec "$BUILD_DIR/app/rekiplus"
    ;;
  test)
    test_all
    ;;
  test-quick)
    install_missing "${PACKAGES[@]}"
    build_normal
    run_tests "$BUILD_DIR" --label-exclude 'long|fuzz'
    ;;
  stress)
    stress "${@:2}"
    ;;
  fuzz)
    target=${2:?usage: ./dev.sh fuzz set_file|int_text|rekicalc [SECONDS]}
    install_missing "${PACKAGES[@]}"
    build_sanitized
    sources=$PWD/tests/fuzz
    cd "$ASAN_BUILD_DIR/tests/fuzz"
    REKI_FUZZ_CORPUS=corpus/$target exec "$sources/run_fuzzer.sh" "$PWD/${target}_fuzz" \
      "$sources/corpus/$target" "${3:-600}" "${@:4}"
    ;;
  package)
    install_missing "${PACKAGES[@]}"
    build_and_check_package
    ;;
  bench-startup)
    install_missing "${PACKAGES[@]}"
    build_normal
    exec bench/startup/run_startup_bench.sh "$BUILD_DIR"
    ;;
  web)
    install_missing cmake make "${WEB_PACKAGES[@]}"
    build_web
    echo "dev.sh: the page is in $WEB_BUILD_DIR/site/, the zip is $WEB_BUILD_DIR/rekiplus-web.zip"
    if [ "${2:-}" != --no-serve ]; then
      echo "dev.sh: serving http://127.0.0.1:8000/ until stopped (Ctrl+C)"
      exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory "$WEB_BUILD_DIR/site"
    fi
    ;;
  bench-web)
    install_missing "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    build_normal
    build_web
    exec /usr/bin/python3 web/bench/page_bench.py --site "$WEB_BUILD_DIR/site" \
      --enumeration-bench "$BUILD_DIR/bench/enumeration_bench"
    ;;
  *)
    echo "usage: ./dev.sh run | test | test-quick | stress e2e|suite [RUNS [DIR...]] |" \
      "fuzz TARGET [SECONDS] | package | bench-startup | web [--no-serve] | bench-web" >&2
    exit 2
    ;;
esac
