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

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser_common import (  # noqa: E402
    Options,
    console_errors,
    open_page,
    rekicalc,
    run_tests,
    save_screenshot,
    start_browser,
    stop_browser,
)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SET_FILES = SOURCE / "tests" / "fuzz" / "corpus" / "set_file"
# The calculator's operation buttons by the sign that a step shows.
OPERATIONS = {"+": "PlusButton", "-": "MinButton", "x": "MaalButton", ":": "DeelButton"}
STATUS_NAMES = {10: "berekenen", 11: "invoeren", 15: "set-kiezen", 20: "niveau-kiezen",
                30: "opgave-maken", 40: "oplossing-tonen", 50: "docent"}



def message_table():
    """The Dutch texts of the game's message table, read from its C++ source: each entry is
    {"dutch" "literals", "english"}, and a name defined as a literal stands for it."""
    source = (SOURCE / "rules" / "messages.cc").read_text(encoding="utf-8")
    names = dict(re.findall(r'#define (\w+) "([^"]*)"', source))
    block = source[source.index("kMessages = {{") + len("kMessages = {"):]
    token = re.compile(r'"((?:[^"\\]|\\.)*)"|(\w+)|([{},])')
    entries, texts, current, depth = [], [], "", 0
    for literal, name, bracket in token.findall(block):
        if bracket == "{":
            depth += 1
        elif bracket in (",", "}") and depth == 2 and current:
            texts.append(current)
            current = ""
        if bracket == "}":
            depth -= 1
            if depth == 1 and texts:
                entries.append(texts[0])
                texts = []
            if depth == 0:
                break
        elif literal:
            current += re.sub(r"\\(.)", lambda m: {"n": "\n"}.get(m[1], m[1]), literal)
        elif name in names:
            current += names[name]
    return entries


def exercise_numbers(text):
    """The four numbers of an exercise as a level list writes it, " 3 :  7 : 12 : 24"."""
    return sorted(int(n) for n in text.split(":"))


def rekicalc_sets(path):
    """rekicalc's list of the sets in a set file, without the file's name."""
    result = subprocess.run([Options.rekicalc, "sets", "--file", str(path), "--json"],
                            capture_output=True, text=True, timeout=60)
    listed = json.loads(result.stdout)
    del listed["file"]
    return result.returncode, listed


class PageTest(unittest.TestCase):
    # What a test needs of the rules library, which the game's parts move into one by one: a
    # test of a part that has not moved yet is skipped, saying which.
    NEEDS = {}
    # (description, script that is true once the library has it)
    CAPABILITIES = {
        "status machine": ("the rules set up the first screen",
                           "return Rekiplus.game.status !== 0;"),
        "stored sets": ("the page reads the set file", "return !!Rekiplus.engine.setFileBytes;"),
    }

    @classmethod
    def setUpClass(cls):
        cls.scratch = pathlib.Path(tempfile.mkdtemp(prefix="rekiplus-game-test-"))
        cls.downloads = cls.scratch / "downloads"
        cls.downloads.mkdir()
        cls.driver = start_browser(downloads=cls.downloads)
        cls.url = (pathlib.Path(Options.site).resolve() / "index.html").as_uri()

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
        for need in self.NEEDS:
            description, script = self.CAPABILITIES[need]
            if not self.js(script):
                self.skipTest(f"not yet in the rules library: {description}")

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
        save_screenshot(self.driver, name)

    def screenshots_at_both_sizes(self, name):
        """The screen as it is, at both sizes, chosen in the menu as a player does; the focus
        goes back where it was, for a player who goes on by keys."""
        focus = self.js("return document.activeElement;")
        for size in ("Groot", "Normaal"):
            self.driver.find_element(By.ID, "Opties1").click()
            self.driver.find_element(By.ID, f"{size}1").click()
            self.screenshot(f"spel-{name}-{size.lower()}")
        self.js("arguments[0].focus();", focus)

    def status(self):
        return self.js("return Rekiplus.game.status;")

    def text_of(self, name):
        return self.js(
            "const e = document.getElementById(arguments[0]);"
            "const c = e.querySelector(':scope > .caption, :scope > .text');"
            "return e.matches('input, textarea') ? e.value : (c || e).textContent;", name)

    def shown_and_enabled(self, name):
        return self.js(
            "const e = document.getElementById(arguments[0]);"
            "return e.checkVisibility() && !e.disabled;", name)

    def wait_until(self, condition, seconds=20):
        end = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > end:
                self.fail("waited in vain")
            time.sleep(0.05)


class StoredSetsInTheBrowser(PageTest):
    NEEDS = {"stored sets"}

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


class Playing(PageTest):
    """A pupil plays: the exercises and solutions that the page shows are the engine's, as
    rekicalc gives them."""

    NEEDS = {"status machine"}

    def exercise(self):
        """The four numbers of the exercise on the calculator, and its target."""
        numbers = [int(self.text_of(f"G{i}")) for i in range(1, 5)]
        return numbers, int(self.text_of("QuotumLabel1"))

    def button_for(self, value):
        """The number or intermediate-result button that gives value now."""
        for name in ("G1", "G2", "G3", "G4"):
            if self.shown_and_enabled(name) and self.text_of(name) == value:
                return name
        for name in ("R1", "R2", "R3"):
            if self.shown_and_enabled(name) and self.text_of(name).endswith(f"= {value}"):
                return name
        self.fail(f"no button gives {value}")

    def solve_on_the_calculator(self, press):
        """Builds the answer in three steps, each the hint that rekicalc gives from the steps
        taken so far; press(name) presses a control. Returns the steps."""
        numbers, target = self.exercise()
        steps = []
        for _ in range(3):
            hint = rekicalc("hint", "--target", target, *numbers, "--steps", "; ".join(steps),
                            "--json")
            self.assertFalse(hint["dead_end"], steps)
            left, operation, right, _, _ = hint["step"].split(" ")
            press(self.button_for(left))
            press(OPERATIONS[operation])
            press(self.button_for(right))
            steps.append(hint["step"])
        return steps

    def click(self, name):
        self.driver.find_element(By.ID, name).click()

    def press_by_keys(self, name):
        """Tab to the control, as a pupil without a mouse does, and press it with Space."""
        for _ in range(60):
            if self.js("return document.activeElement.id;") == name:
                self.driver.switch_to.active_element.send_keys(Keys.SPACE)
                return
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.fail(f"Tab never reaches {name}")

    def assert_solutions_are_the_engines(self, numbers, target):
        listed = self.js(
            "return [...document.getElementById('OplossingenListBox').options]"
            "  .map(o => o.value);")
        expected = rekicalc("solve", *numbers, "--target", target, "--json")
        self.assertEqual(listed, expected["lines"])

    def play(self, press, choose_level):
        """Draws an exercise of the easiest level and solves it; ends on the solutions."""
        self.assertEqual(self.status(), 20)
        self.screenshots_at_both_sizes("niveau-kiezen")
        choose_level()
        press("OpgaveSelectButton")
        self.assertEqual(self.status(), 30)
        numbers, target = self.exercise()
        self.screenshots_at_both_sizes("opgave-maken")
        graded = rekicalc("grade", "--json", "--target", target, *range(1, 11))
        self.assertIn(sorted(numbers), [exercise_numbers(e) for e in graded["levels"]["1"]])
        self.solve_on_the_calculator(press)
        self.assertEqual(self.message(),
                         "Hoera, je hebt een oplossing gevonden.\nWil je ALLE oplossingen zien?")
        self.screenshot("spel-goed-antwoord")
        press("MessageForm.JaButton")
        self.assertEqual(self.status(), 40)
        self.assertEqual(self.text_of("GoedAantalLabel"), "1")
        self.assert_solutions_are_the_engines(numbers, target)
        self.screenshots_at_both_sizes("oplossing-tonen")

    def test_an_exercise_played_by_clicks(self):
        self.play(self.click, lambda: self.click("RadioGroup1_0"))

    def test_an_exercise_played_by_keys(self):
        def choose_level():
            # The level choice starts on the chosen level, the easiest.
            self.assertEqual(self.js("return document.activeElement.id;"), "RadioGroup1_0")

        self.play(self.press_by_keys, choose_level)


class NewSet(PageTest):
    NEEDS = {"status machine", "stored sets"}
    # Typed over the built-in set 1..10, so none of them may be one of those.
    NUMBERS = [99, 13, 17, 12, 19, 25, 31, 44, 58, 77]
    TARGET = 100

    def click(self, name):
        self.driver.find_element(By.ID, name).click()

    def type_into(self, name, text):
        edit = self.driver.find_element(By.ID, name)
        edit.click()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(text)
        edit.send_keys(Keys.TAB)

    def grid_rows(self):
        return self.js(
            "return [...document.querySelectorAll('#StringGrid1 tr')]"
            "  .map(r => [...r.cells].map(c => c.textContent));")

    def test_a_new_set_is_entered_computed_and_kept_across_a_reload(self):
        self.click("AndereGetallenButton")
        self.assertEqual(self.status(), 15)
        self.screenshots_at_both_sizes("set-kiezen")
        self.click("AndersButton")
        self.assertEqual(self.status(), 11)
        self.screenshots_at_both_sizes("invoeren")
        for i, number in enumerate(self.NUMBERS, start=1):
            self.type_into(f"GetalEdit{i}", str(number))
        self.type_into("QuotumEdit", str(self.TARGET))
        self.assertIsNone(self.message())
        # Every position that the gauge shows while the set is computed.
        self.js("window.gaugeSeen = [];"
                "new MutationObserver(() => gaugeSeen.push(Number(document"
                "  .getElementById('WachtGauge').getAttribute('aria-valuenow'))))"
                ".observe(document.getElementById('WachtGauge'), {attributes: true});")
        self.click("BerekenButton")
        self.wait_until(lambda: self.status() == 20, seconds=60)
        self.assertIsNone(self.message())
        seen = self.js("return gaugeSeen;")
        self.assertGreater(len(set(seen)), 2, "the gauge did not move")
        self.assertEqual(seen, sorted(seen))
        # The exercise drawn comes from the engine's easiest level of the new set.
        graded = rekicalc("grade", "--json", "--target", self.TARGET, *self.NUMBERS)
        self.click("OpgaveSelectButton")
        numbers = sorted(int(self.text_of(f"G{i}")) for i in range(1, 5))
        self.assertIn(numbers, [exercise_numbers(e) for e in graded["levels"]["1"]])
        # The set is stored in the set file's own format, as rekicalc reads it.
        saved = self.scratch / "computed.ini"
        saved.write_bytes(self.stored_bytes())
        status, listed = rekicalc_sets(saved)
        self.assertEqual(status, 0)
        self.assertEqual([(s["numbers"], s["target"]) for s in listed["sets"]],
                         [(sorted(self.NUMBERS), self.TARGET)])
        # After a reload the grid of stored sets lists it.
        open_page(self.driver, self.url)
        self.click("AndereGetallenButton")
        rows = [" ".join(row) for row in self.grid_rows()]
        self.assertTrue(any(str(self.TARGET) in row and "77" in row for row in rows), rows)
        self.screenshot("set-kiezen-na-herladen")


class Messages(PageTest):
    def test_every_message_shows_whole_as_the_windows_table_has_it(self):
        table = message_table()
        self.assertEqual(len(table), self.js("return Rekiplus.engine.messageCount;"))
        for nr, text in enumerate(table):
            with self.subTest(message=nr):
                self.assertEqual(self.js("return Rekiplus.engine.messageText(arguments[0]);", nr),
                                 text)
                self.js("Rekiplus.applyScreen({message: {text: arguments[0], buttons: ['OK']}});",
                        text)
                self.assertEqual(self.message(), text)
                fits = self.js(
                    "const l = document.getElementById('MessageForm.MessageLabel');"
                    "return l.scrollWidth <= l.clientWidth && l.scrollHeight <= l.clientHeight;")
                self.assertTrue(fits, "cut off")
        # A number outside the table gives message 0, as in the window.
        self.assertEqual(self.js("return Rekiplus.engine.messageText(99);"), table[0])



class WindowCommands(PageTest):
    def click(self, name):
        self.driver.find_element(By.ID, name).click()

    def test_info_shows_the_notice_of_the_makers(self):
        self.click("InfoButton")
        self.assertEqual(self.message(), message_table()[12])
        self.screenshot("info")
        self.answer("OK")
        self.assertIsNone(self.message())

    def test_einde_asks_first_and_ends_the_game_only_after_ja(self):
        self.click("Einde1")
        self.assertEqual(self.message(), message_table()[14])
        self.answer("Nee")
        self.assertIsNone(self.message())
        self.assertTrue(self.js("return document.getElementById('NiveauPanel').checkVisibility();"))
        self.click("Einde1")
        self.answer("Ja")
        self.assertIsNone(self.js("return document.getElementById('RekitoSpelForm');"))
        self.assertEqual(
            self.driver.find_element(By.ID, "Beeindigd").text,
            "Het spel is afgesloten. Sluit dit tabblad, of laad de pagina opnieuw om weer te "
            "spelen.")
        self.assertIsNone(self.js("return Rekiplus.game.rules;"))


if __name__ == "__main__":
    run_tests(__doc__)
