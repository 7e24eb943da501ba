#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page beside the window, on this machine, in headless Chromium:

- the size of the page's files, the script with the embedded WebAssembly first;
- from opening the page from disk to the first paint of the level choice, first in a browser
  that has just started, then in one that has opened it before (medians);
- computing a new set in the page, beside the window computing the same sets
  (bench/enumeration_bench of the normal build: the same numbers, targets 101 up), each the time
  from the start of computing to the end, and their ratio. The page computes as a teacher has it
  compute: the ten numbers and the target typed in, "Bereken alle combinaties", the rules
  grading in idle turns with the page drawing the gauge between them, until the level choice
  (where the rules cannot compute yet, the engine's grading in slices instead).

Run: web/bench/page_bench.py --site build-web/site --enumeration-bench build/bench/enumeration_bench
Times move with the load of a shared machine: compare the ratio of one run, not the times of two.
"""

import argparse
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests"))
from browser_common import open_page, start_browser, stop_browser  # noqa: E402

NUMBERS = [3, 7, 12, 19, 25, 31, 44, 58, 77, 99]  # as bench/enumeration_bench.cc


def level_choice_painted(driver, url):
    """Milliseconds from the start of navigation to the frame after the level choice was drawn,
    and to the first contentful paint."""
    open_page(driver, url)
    return driver.execute_script(
        "const paint = performance.getEntriesByName('first-contentful-paint')[0];"
        "return [Rekiplus.levelChoiceShownAt, paint ? paint.startTime : null];")


def page_compute_ms(driver, target):
    driver.set_script_timeout(120)
    if driver.execute_script("return Rekiplus.game.status !== 0;"):
        return game_compute_ms(driver, target)
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const start = performance.now();"
        "Rekiplus.computeSet(arguments[0], arguments[1], (graded) =>"
        "  Rekiplus.applyScreen({controls: {WachtGauge: {value: graded}}}))"
        "  .then(result => done(result.error ? -1 : performance.now() - start));",
        NUMBERS, target)


def game_compute_ms(driver, target):
    """From "Bereken alle combinaties" to the level choice of the new set."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const [numbers, target] = [arguments[0], arguments[1]];"
        "for (const name of ['AndereGetallenButton', 'AndersButton']) Rekiplus.act({press: name});"
        "numbers.forEach((n, i) => {"
        "  Rekiplus.act({type: `GetalEdit${i + 1}`, text: String(n)});"
        "  Rekiplus.act({leave: `GetalEdit${i + 1}`}); });"
        "Rekiplus.act({type: 'QuotumEdit', text: String(target)});"
        "Rekiplus.act({leave: 'QuotumEdit'});"
        "if (Rekiplus.game.status !== 11) { done(-1); return; }"
        "const start = performance.now();"
        "Rekiplus.afterRules.push(function ended() {"
        "  if (Rekiplus.game.status !== 20) return;"
        "  Rekiplus.afterRules.splice(Rekiplus.afterRules.indexOf(ended), 1);"
        "  done(performance.now() - start); });"
        "Rekiplus.act({press: 'BerekenButton'});",
        NUMBERS, target)


def desktop_compute_ms(program, rounds):
    output = subprocess.run([program, str(rounds)], capture_output=True, text=True, check=True,
                            timeout=300).stdout
    # Lines: round, total (ms), longest turn (ms), after a header line.
    return [float(line.split()[1]) for line in output.splitlines()[1:] if line.strip()]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True)
    parser.add_argument("--enumeration-bench", required=True)
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    site = pathlib.Path(args.site).resolve()
    url = (site / "index.html").as_uri()
    print("files of the page")
    for name in ("rekiplus.js", "index.html", "rekiplus.css"):
        size = (site / name).stat().st_size
        print(f"  {name:<14} {size:>9,} bytes ({size / 1024 / 1024:.2f} MB)")

    cold = []
    for _ in range(3):
        driver = start_browser()
        try:
            cold.append(level_choice_painted(driver, url))
        finally:
            stop_browser(driver)
    driver = start_browser()
    try:
        warm = [level_choice_painted(driver, url) for _ in range(args.runs)]
        print("\nfrom opening index.html from disk (ms, median)")
        print(f"  {'':<34} {'level choice':>12} {'first paint':>12}")
        for label, runs in ((f"browser just started ({len(cold)} runs)", cold),
                            (f"opened before ({len(warm)} runs)", warm)):
            shown = statistics.median(r[0] for r in runs)
            painted = statistics.median(r[1] for r in runs if r[1] is not None)
            print(f"  {label:<34} {shown:>12.0f} {painted:>12.0f}")

        open_page(driver, url)
        page = [page_compute_ms(driver, 100 + run) for run in range(1, args.runs + 1)]
    finally:
        stop_browser(driver)
    desktop = desktop_compute_ms(args.enumeration_bench, args.runs)
    page_median, desktop_median = statistics.median(page), statistics.median(desktop)
    print(f"\ncomputing a set (ms, median of {args.runs}: numbers {NUMBERS}, targets 101 up)")
    print(f"  page, in slices        {page_median:>8.1f}")
    print(f"  window, in idle time   {desktop_median:>8.1f}")
    print(f"  page / window          {page_median / desktop_median:>8.2f}")


if __name__ == "__main__":
    main()
