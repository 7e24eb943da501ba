# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium for the page's tests and benchmark, kept off the network, and a local web
server for the page's folder."""

import argparse
import contextlib
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def start_browser(width=800, height=600, downloads=None):
    """A new browser, which saves downloads in the folder downloads; stop it with
    stop_browser."""
    # Chromium and its driver leave folders in the temporary folder (profiles, shared memory):
    # they get one of their own, removed with the browser.
    scratch = tempfile.mkdtemp(prefix="rekiplus-browser-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in (
        "--headless=new",
        "--no-sandbox",  # the tests run as root
        "--disable-gpu",
        "--disable-dev-shm-usage",
        f"--window-size={width},{height}",
        "--force-device-scale-factor=1",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-extensions",
        # Nothing but the page's own server is reached: no updates, no sync, no lookups.
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-default-apps",
        "--disable-domain-reliability",
        "--disable-client-side-phishing-detection",
        "--no-pings",
        "--metrics-recording-only",
        "--dns-prefetch-disable",
        "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
        "--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication",
        # A page opened from a folder may read its own script beside it.
        "--allow-file-access-from-files",
    ):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if downloads:
        options.add_experimental_option("prefs", {
            "download.default_directory": str(downloads),
            "download.prompt_for_download": False,
        })
    service = Service(executable_path=CHROMEDRIVER, env={**os.environ, "TMPDIR": scratch})
    try:
        driver = webdriver.Chrome(service=service, options=options)
    except BaseException:
        shutil.rmtree(scratch, ignore_errors=True)
        raise
    driver.rekiplus_scratch = scratch
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def stop_browser(driver):
    try:
        driver.quit()
    finally:
        shutil.rmtree(driver.rekiplus_scratch, ignore_errors=True)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(folder):
    """Serves folder at http://127.0.0.1:PORT/ on a free port; yields the address."""
    handler = functools.partial(_QuietHandler, directory=str(pathlib.Path(folder)))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def open_page(driver, url):
    """Opens the page and waits (bounded) until its first screen is drawn."""
    driver.get(url)
    driver.set_script_timeout(30)
    driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const wait = () => window.Rekiplus && Rekiplus.ready"
        "  ? Rekiplus.ready.then(() => done(true), (e) => done(String(e)))"
        "  : setTimeout(wait, 10);"
        "wait();")


def console_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


class Options:
    """The test files' options, set by run_tests: site, rekicalc and screenshots."""
    site = rekicalc = screenshots = None


def run_tests(description):
    """Reads the options into Options and runs the test file's tests; unittest's own options
    (a test's name, -k) pass through."""
    parser = argparse.ArgumentParser(description=description,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True, help="the page's folder (build-web/site)")
    parser.add_argument("--rekicalc", required=True, help="rekicalc of the desktop build")
    parser.add_argument("--screenshots", help="folder for a screenshot of every screen")
    args, rest = parser.parse_known_args()
    Options.site, Options.rekicalc, Options.screenshots = args.site, args.rekicalc, args.screenshots
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


def rekicalc(*args):
    """rekicalc's JSON answer to a command."""
    result = subprocess.run([Options.rekicalc, *map(str, args)], capture_output=True, text=True,
                            check=True, timeout=60)
    return json.loads(result.stdout)


def save_screenshot(driver, name):
    """A picture of the browser's window in the screenshots folder, if one is given."""
    if Options.screenshots:
        folder = pathlib.Path(Options.screenshots)
        folder.mkdir(parents=True, exist_ok=True)
        driver.save_screenshot(str(folder / f"{name}.png"))
