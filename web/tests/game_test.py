#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played in a real browser (headless Chromium), as a pupil and a teacher use it: the
stored sets kept in the browser and moved to and from the desktop game as a file, checked with
rekicalc.

Run: web/tests/game_test.py --site build-web/site --rekicalc build/cli/rekicalc
     [--screenshots build-web/screenshots] [unittest options]
Debian's selenium imports only under /usr/bin/python3, hence the first line.
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser_common import (  # noqa: E402
    console_errors,
    open_page,
    start_browser,
    stop_browser,
)

from selenium.webdriver.common.by import By  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SET_FILES = SOURCE / "tests" / "fuzz" / "corpus" / "set_file"
ARGS = None


def rekicalc_sets(path):
    """rekicalc's list of the sets in a set file, without the file's name."""
    result = subprocess.run([ARGS.rekicalc, "sets", "--file", str(path), "--json"],
                            capture_output=True, text=True, timeout=60)
    listed = json.loads(result.stdout)
    del listed["file"]
    return result.returncode, listed


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = pathlib.Path(tempfile.mkdtemp(prefix="rekiplus-game-test-"))
        cls.downloads = cls.scratch / "downloads"
        cls.downloads.mkdir()
        cls.driver = start_browser(downloads=cls.downloads)
        cls.url = (pathlib.Path(ARGS.site).resolve() / "index.html").as_uri()

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        # Every test starts with a browser that has stored and saved nothing.
        for old in self.downloads.iterdir():
            old.unlink()
        open_page(self.driver, self.url)
        self.js("localStorage.clear();")
        open_page(self.driver, self.url)
        self.driver.get_log("browser")

    def tearDown(self):
        self.assertEqual(console_errors(self.driver), [])

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def stored_bytes(self):
        """The set file that the browser keeps, byte for byte, or None."""
        text = self.js("return localStorage.getItem('Rekiplus.ini');")
        return None if text is None else bytes(ord(c) for c in text)

    def message(self):
        """The text of the message dialog while it shows, else None."""
        return self.js(
            "const f = document.getElementById('MessageForm');"
            "return f.checkVisibility()"
            "  ? document.getElementById('MessageForm.MessageLabel').textContent : null;")

    def answer(self, button):
        self.driver.find_element(By.ID, f"MessageForm.{button}Button").click()

    def open_file(self, path):
        """"Open bestand" with the file path, as a teacher picks it in the browser's dialog."""
        chooser = self.driver.find_element(By.ID, "OpenBestandKeuze")
        chooser.send_keys(str(path))
        self.wait_until(lambda: self.message() is not None or self.js(
            "return !Rekiplus.game.running;"))

    def save_file(self):
        """"Bewaar als bestand"; the bytes of the downloaded file."""
        self.driver.find_element(By.ID, "Opties1").click()
        self.driver.find_element(By.ID, "BewaarBestand1").click()
        target = self.downloads / "Rekiplus.ini"
        self.wait_until(lambda: target.exists() and target.stat().st_size > 0)
        return target.read_bytes()

    def screenshot(self, name):
        if ARGS.screenshots:
            folder = pathlib.Path(ARGS.screenshots)
            folder.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(folder / f"{name}.png"))

    def wait_until(self, condition, seconds=20):
        end = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > end:
                self.fail("waited in vain")
            time.sleep(0.05)


class StoredSetsInTheBrowser(PageTest):
    def test_a_desktop_file_opens_in_the_page_and_comes_back_byte_for_byte(self):
        original = SET_FILES / "two_sets.ini"
        self.open_file(original)
        self.assertIsNone(self.message())
        self.assertEqual(self.stored_bytes(), original.read_bytes())
        # The sets are kept for the next visit.
        open_page(self.driver, self.url)
        self.assertEqual(self.stored_bytes(), original.read_bytes())
        saved = self.scratch / "saved.ini"
        saved.write_bytes(self.save_file())
        self.assertEqual(saved.read_bytes(), original.read_bytes())
        self.assertEqual(rekicalc_sets(saved), rekicalc_sets(original))

    def test_a_file_that_the_game_cannot_read_is_refused_and_nothing_changes(self):
        self.open_file(SET_FILES / "two_sets.ini")
        before = self.stored_bytes()
        cases = {
            "nul.ini": b"[Secties]\nAantal=1\n1=24;1:2:3:4:5:6:7:8:9:10:\n\x00\n",
            "telling.ini": b"[Secties]\nAantal=zes\n1=24;1:2:3:4:5:6:7:8:9:10:\n",
            "plaatje.png": bytes(range(256)) * 4,
        }
        for name, content in cases.items():
            with self.subTest(file=name):
                path = self.scratch / name
                path.write_bytes(content)
                self.open_file(path)
                text = self.message()
                self.assertIsNotNone(text)
                self.screenshot(f"bestand-geweigerd-{name}")
                self.assertTrue(text.startswith(f'"{name}" is geen setbestand'), text)
                self.assertTrue(text.endswith("De bewaarde sets blijven zoals ze waren."), text)
                self.answer("OK")
                self.assertIsNone(self.message())
                self.assertEqual(self.stored_bytes(), before)

    def test_replacing_the_pages_own_sets_asks_first(self):
        self.open_file(SET_FILES / "two_sets.ini")
        other = SET_FILES / "windows.ini"
        _, listed = rekicalc_sets(other)
        self.open_file(other)
        self.assertEqual(
            self.message(),
            "De 2 bewaarde sets van deze browser worden\n"
            f'vervangen door de {len(listed["sets"])} sets uit "windows.ini".\nWil je dat?')
        self.answer("Nee")
        self.assertEqual(self.stored_bytes(), (SET_FILES / "two_sets.ini").read_bytes())
        self.open_file(other)
        self.answer("Ja")
        self.assertEqual(self.stored_bytes(), other.read_bytes())

    def test_saving_with_nothing_stored_says_so(self):
        self.driver.find_element(By.ID, "Opties1").click()
        self.driver.find_element(By.ID, "BewaarBestand1").click()
        self.assertEqual(self.message(), "Er zijn in deze browser nog geen sets bewaard.")
        self.answer("OK")
        self.assertEqual(list(self.downloads.iterdir()), [])


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", required=True, help="the page's folder (build-web/site)")
    parser.add_argument("--rekicalc", required=True, help="rekicalc of the desktop build")
    parser.add_argument("--screenshots", help="folder for a screenshot of every screen")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
