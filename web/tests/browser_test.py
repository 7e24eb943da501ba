#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser (headless Chromium): it loads from a folder and over http without
errors, every control of the forms is there with its name, every screen draws inside the window
at both sizes, descriptions of the screen are drawn as given, the player's actions come out, and
the engine's answers equal rekicalc's.

Run: web/tests/browser_test.py --site build-web/site --rekicalc build/cli/rekicalc
     [--screenshots build-web/screenshots] [unittest options]
Debian's selenium imports only under /usr/bin/python3, hence the first line.
"""

import pathlib
import re
import struct
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser_common import (  # noqa: E402
    Options,
    console_errors,
    open_page,
    rekicalc,
    run_tests,
    save_screenshot,
    serve,
    start_browser,
    stop_browser,
)

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SOURCE = pathlib.Path(__file__).resolve().parents[2]
FORMS = [SOURCE / "app" / name for name in ("rekitospelform.ui", "messageform.ui", "helpbox.ui")]

# The game's statuses and the panels that each shows; the order of the screenshots.
STATUSES = {
    10: "berekenen",
    11: "invoeren",
    15: "set-kiezen",
    20: "niveau-kiezen",
    30: "opgave-maken",
    40: "oplossing-tonen",
    50: "docent",
}
# Names in the status table that are no element of the page: the timers.
NOT_ELEMENTS = {"PlaatjesTimer", "StatusTimer"}


def blue_pixels_in_row(png, row):
    """Pure blue pixels in one row of a PNG picture (8-bit RGB or RGBA, as Chromium writes)."""
    width = height = None
    data = b""
    position = 8
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        chunk = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            data += chunk
        position += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    previous = bytearray(stride)
    for y in range(row + 1):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 255
        previous = line
    pixels = [tuple(previous[i:i + 3]) for i in range(0, stride, channels)]
    return sum(1 for pixel in pixels if pixel == (0, 0, 255))



def form_controls():
    """(element id, accessible name or None) of every control in the forms; a dialog's controls
    carry the dialog's name in front."""
    controls = []
    for index, path in enumerate(FORMS):
        root = ET.parse(path).getroot().find("widget")
        prefix = "" if index == 0 else root.get("name") + "."
        for widget in root.iter("widget"):
            if widget.get("class") in ("QWidget", "QMenuBar") or widget is root:
                continue
            name = widget.find("property[@name='accessibleName']/string")
            controls.append((prefix + widget.get("name"), name.text if name is not None else None))
        for action in root.iter("action"):
            controls.append((action.get("name"), None))
    return controls


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser()
        cls.url = (pathlib.Path(Options.site).resolve() / "index.html").as_uri()

    @classmethod
    def tearDownClass(cls):
        stop_browser(cls.driver)

    def setUp(self):
        open_page(self.driver, self.url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def apply(self, description):
        return self.js("return Rekiplus.applyScreen(arguments[0]);", description)

    def status(self, status, size="Normaal"):
        unknown = self.js(
            "Rekiplus.setSize(arguments[1]);"
            "return Rekiplus.applyScreen({controls: Rekiplus.engine.statusScreen(arguments[0])});",
            status, size)
        self.assertLessEqual(set(unknown), NOT_ELEMENTS, f"status {status}")

    def visible_rect(self, name):
        return self.js(
            "const e = document.getElementById(arguments[0]);"
            "if (!e.checkVisibility()) return null;"
            "const r = e.getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];", name)


class Loading(Page):
    def test_loads_from_a_folder_and_over_http_without_errors(self):
        with serve(Options.site) as address:
            for url in (self.url, address, address + "index.html"):
                with self.subTest(url=url):
                    self.driver.get_log("browser")  # what came before
                    open_page(self.driver, url)
                    self.assertEqual(console_errors(self.driver), [])
                    self.assertEqual(self.driver.title, "Het +REKITO+ spel !!!")
                    self.assertTrue(self.js("return Rekiplus.engine !== null;"))
                    # The level choice is the first screen, with the first level chosen.
                    self.assertIsNotNone(self.visible_rect("NiveauPanel"))
                    self.assertIsNone(self.visible_rect("AanmaakPanel"))
                    self.assertTrue(self.driver.find_element(By.ID, "RadioGroup1_0").is_selected())

    def test_the_zip_unpacks_into_one_folder_whose_page_loads(self):
        zip_path = pathlib.Path(Options.site).resolve().parent / "rekiplus-web.zip"
        with tempfile.TemporaryDirectory(prefix="rekiplus-zip-") as folder:
            with zipfile.ZipFile(zip_path) as archive:
                names = sorted(archive.namelist())
                archive.extractall(folder)
            self.assertEqual(names, ["rekiplus/", "rekiplus/index.html", "rekiplus/rekiplus.css",
                                     "rekiplus/rekiplus.js"])
            self.driver.get_log("browser")
            open_page(self.driver, (pathlib.Path(folder) / "rekiplus" / "index.html").as_uri())
            self.assertEqual(console_errors(self.driver), [])
            self.assertIsNotNone(self.visible_rect("NiveauPanel"))

    def test_the_page_fetches_nothing_but_its_own_files(self):
        with serve(Options.site) as address:
            open_page(self.driver, address)
            fetched = self.js(
                "return performance.getEntriesByType('resource').map(e => e.name);")
        self.assertEqual(sorted(fetched), [address + "rekiplus.css", address + "rekiplus.js"])


class Forms(Page):
    def test_every_control_of_the_forms_is_an_element_with_its_accessible_name(self):
        for name, accessible in form_controls():
            with self.subTest(control=name):
                found = self.js(
                    "const e = document.getElementById(arguments[0]);"
                    "return e && [e.getAttribute('aria-label')];", name)
                self.assertIsNotNone(found, "no element")
                if accessible is not None:
                    self.assertEqual(found[0], accessible)

    def test_the_number_edits_stand_where_the_window_makes_them(self):
        # (edit, accessible name, left and top in their panel): the corners of the two rows.
        cases = [(1, "Getal 1", 8, 28), (5, "Getal 5", 140, 28), (6, "Getal 6", 8, 61),
                 (10, "Getal 10", 140, 61)]
        self.status(11)
        panel = self.visible_rect("AanmaakPanel")
        for number, name, left, top in cases:
            with self.subTest(edit=number):
                edit = self.driver.find_element(By.ID, f"GetalEdit{number}")
                self.assertEqual(edit.accessible_name, name)
                rect = self.visible_rect(f"GetalEdit{number}")
                self.assertEqual((rect[0] - panel[0], rect[1] - panel[1]), (left, top))
                self.assertEqual(rect[2] - rect[0], 25)
                # Tall enough for its number and the focus ring around it.
                self.assertGreaterEqual(rect[3] - rect[1], 20)
        # Tab goes through the ten numbers in reading order, then to the target (with the rules
        # taken off, which would check each number as it is left).
        self.js("Rekiplus.onAction = null;")
        self.driver.find_element(By.ID, "GetalEdit1").click()
        visited = []
        for _ in range(10):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.js("return document.activeElement.id;"))
        self.assertEqual(visited, [f"GetalEdit{i}" for i in range(2, 11)] + ["QuotumEdit"])

    def test_tab_goes_through_the_calculator_in_the_windows_order(self):
        source = (SOURCE / "game" / "keyboard.cc").read_text(encoding="utf-8")
        order = re.findall(r'"(\w+)"', re.search(r"kTabOrder\[\] = \{(.*?)\};", source, re.S)[1])
        calculator = order[order.index("G1"):order.index("RekenHelpButton") + 1]
        self.status(30)
        self.apply({"controls": {name: {"enabled": True} for name in calculator}})
        self.driver.find_element(By.ID, "G1").click()
        visited = ["G1"]
        while visited[-1] != "RekenHelpButton" and len(visited) < 30:
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            visited.append(self.js("return document.activeElement.id;"))
        self.assertEqual(visited, calculator)

    def test_a_screen_reader_reads_the_windows_names(self):
        # The names that the browser's accessibility tree gives, as a screen reader reads them:
        # the form's accessible name where it has one, else the caption without its "&".
        cases = [
            ("NiveauPanel", "Niveau kiezen"),
            ("RadioGroup1", "Niveau"),
            ("RadioGroup1_1", "Eenvoudig"),
            ("QuotumEdit", "Resultaat"),
            ("PlusButton", "plus"),
            ("OpgaveKiezen1", "Opgave kiezen"),
            ("NiveauKiezen1", "Niveau"),
            ("WachtGauge", "Voortgang"),
            ("MessageForm", "Het REKITO-spel!!!"),
            ("HelpBox", 'Uitleg over het "Rekito-spel"'),
        ]
        self.apply({"controls": {"AanmaakPanel": {"visible": True},
                                 "WachtGauge": {"visible": True}}})
        self.driver.find_element(By.ID, "NiveauKiezen1").click()
        cases.insert(0, ("ErgEenvoudig1", "Erg eenvoudig"))
        menu = self.driver.find_element(By.CSS_SELECTOR, "[aria-labelledby='NiveauKiezen1']")
        self.assertEqual(menu.accessible_name, "Niveau")
        for name, expected in cases:
            if name in ("MessageForm", "HelpBox"):
                # A dialog takes the window out of what a screen reader reads.
                self.apply({"controls": {name: {"visible": True}}})
                self.assertEqual(self.driver.find_element(By.ID, "QuotumEdit").accessible_name, "")
            with self.subTest(control=name):
                self.assertEqual(self.driver.find_element(By.ID, name).accessible_name, expected)

    def test_captions_come_from_the_forms_with_their_keys(self):
        cases = [
            ("BerekenButton", "Bereken alle combinaties", None),
            ("OpgaveKiezen1", "Opgave kiezen", "Alt+O"),
            ("Opties1", "Opties", "Alt+P"),
            ("MessageForm.NeeButton", "Nee", "Alt+N"),
            ("HelpBox.OKButton", "OK", "Alt+O"),
            ("RadioGroup1_4", "Zeer lastig", None),
        ]
        for name, text, key in cases:
            with self.subTest(control=name):
                element = self.driver.find_element(By.ID, name)
                caption = self.js(
                    "const e = arguments[0];"
                    "const label = e.tagName === 'INPUT' ? e.parentElement : e;"
                    "return label.querySelector('.caption').textContent;", element)
                self.assertEqual(caption, text)
                self.assertEqual(element.get_attribute("aria-keyshortcuts"), key)

    def test_the_help_text_is_the_forms_text_line_for_line(self):
        root = ET.parse(FORMS[2]).getroot()
        expected = root.find(".//widget[@name='Memo_NL']/property[@name='plainText']/string").text
        shown = self.js("return document.getElementById('HelpBox.Memo_NL').value;")
        self.assertEqual(shown, expected)
        self.assertEqual(len(shown.split("\n")), 18)
        self.assertIsNone(self.visible_rect("HelpBox.Memo_Eng"))


class Screens(Page):
    def client_rect(self):
        return self.visible_rect("ClientArea")

    def assert_drawn_inside_the_window(self, label):
        """Every shown control lies inside the client area, no two shown panels overlap, and
        every caption fits its control."""
        client = self.client_rect()
        shown = self.js(
            "return [...document.querySelectorAll('#ClientArea .w')]"
            "  .filter(e => e.checkVisibility())"
            "  .map(e => { const r = e.getBoundingClientRect();"
            "    return [e.id || e.dataset.for, r.left, r.top, r.right, r.bottom,"
            "            e.parentElement.id === 'ClientArea',"
            "            e.scrollWidth > e.clientWidth + 1"
            "            && !e.matches('select, textarea, .grid')]; });")
        panels = []
        for name, left, top, right, bottom, is_panel, overflowing in shown:
            with self.subTest(screen=label, control=name):
                self.assertGreaterEqual(left, client[0] - 0.5)
                self.assertGreaterEqual(top, client[1] - 0.5)
                self.assertLessEqual(right, client[2] + 0.5)
                self.assertLessEqual(bottom, client[3] + 0.5)
                self.assertFalse(overflowing, "caption cut off")
            if is_panel:
                panels.append((name, left, top, right, bottom))
        for i, a in enumerate(panels):
            for b in panels[i + 1:]:
                overlap = min(a[3], b[3]) > max(a[1], b[1]) and min(a[4], b[4]) > max(a[2], b[2])
                self.assertFalse(overlap, f"{label}: {a[0]} over {b[0]}")
        return [p[0] for p in panels]

    def screenshot(self, name):
        save_screenshot(self.driver, name)

    def test_every_status_draws_inside_the_window_at_both_sizes(self):
        sizes = {"Normaal": (395, 244, 200), "Groot": (495, 304, 250)}
        for size, (width, height, right_column) in sizes.items():
            for status, name in STATUSES.items():
                self.status(status, size)
                label = f"{name}-{size.lower()}"
                panels = self.assert_drawn_inside_the_window(label)
                client = self.client_rect()
                self.assertEqual((client[2] - client[0], client[3] - client[1]), (width, height))
                # Each status shows one strip along the bottom edge.
                strips = {"GoedFoutPanel", "StatusPanel", "InfoPanel"} & set(panels)
                self.assertEqual(len(strips), 1, f"{label}: {strips}")
                if "RekenPanel" in panels:
                    left = self.visible_rect("RekenPanel")[0] - client[0]
                    self.assertEqual(left, right_column, label)
                self.screenshot(label)

    def test_the_exercise_puts_the_pictures_beside_the_calculator(self):
        for size in ("Normaal", "Groot"):
            self.status(30, size)
            client = self.client_rect()
            self.assertEqual(self.visible_rect("PlaatjesPanel")[0] - client[0], 5)
            # Back at the level choice the pictures follow the right column again.
            self.status(20, size)
            self.status(10, size)
            expected = 200 if size == "Normaal" else 250
            self.assertEqual(self.visible_rect("PlaatjesPanel")[0] - client[0], expected)

    def test_messages_and_help_show_over_the_window_at_both_sizes(self):
        notice = "Helaas de tijd is verstreken.\nJe krijgt de oplossingen van de som te zien!"
        question = "Je antwoord is fout.\nWil je de oplossingen zien?"
        for size in ("Normaal", "Groot"):
            self.status(20, size)
            self.apply({"message": {"text": notice, "buttons": ["OK"]}})
            self.assertIsNotNone(self.visible_rect("MessageForm.OKButton"))
            self.assertIsNone(self.visible_rect("MessageForm.JaButton"))
            self.assertEqual(self.js("return document.activeElement.id;"), "MessageForm.OKButton")
            self.assertEqual(
                self.driver.find_element(By.ID, "MessageForm.MessageLabel").text, notice)
            # While a dialog shows, the window takes no clicks or keys.
            self.assertTrue(self.js("return document.getElementById('RekitoSpelForm').inert;"))
            self.screenshot(f"melding-{size.lower()}")
            self.apply({"message": {"text": question, "buttons": ["Ja", "Nee"]}})
            self.assertIsNone(self.visible_rect("MessageForm.OKButton"))
            self.assertIsNotNone(self.visible_rect("MessageForm.NeeButton"))
            self.assertEqual(self.js("return document.activeElement.id;"), "MessageForm.JaButton")
            self.screenshot(f"vraag-{size.lower()}")
            self.apply({"message": None, "controls": {"HelpBox": {"visible": True}}})
            self.assertIsNone(self.visible_rect("MessageForm"))
            self.assertIsNotNone(self.visible_rect("HelpBox.Memo_NL"))
            self.screenshot(f"help-{size.lower()}")
            self.apply({"controls": {"HelpBox": {"visible": False}}})
            self.assertFalse(self.js("return document.getElementById('RekitoSpelForm').inert;"))


class Descriptions(Page):
    def test_a_description_sets_what_it_names(self):
        self.status(30)
        unknown = self.apply({"controls": {
            "G1": {"caption": "12", "enabled": True},
            "R1": {"caption": "7 + 5 = 12"},
            "OplossingButton": {"enabled": False},
            "TijdGauge": {"value": 60},
            "Edit2": {"value": "7"},
            "ResultaatLabel": {"caption": "24"},
            "DocentMemo": {"caption": "regel 1\nregel 2"},
            "OplossingenListBox": {"items": ["(3 + 1) x (2 + 4) = 24", "1 x 2 x 3 x 4 = 24"],
                                   "selected": 1},
            "StringGrid1": {"items": [["24", "1", "2"], ["36", "3", "7"]], "selected": 1},
            "RadioGroup1": {"value": 3},
            "Groot1": {"checked": True},
            "Bestaatniet": {"visible": True},
        }, "focus": "G1"})
        self.assertEqual(unknown, ["Bestaatniet"])
        element = lambda name: self.driver.find_element(By.ID, name)  # noqa: E731
        self.assertEqual(element("G1").text, "12")
        self.assertTrue(element("G1").is_enabled())
        self.assertEqual(element("R1").text, "7 + 5 = 12")
        self.assertFalse(element("OplossingButton").is_enabled())
        self.assertEqual(element("TijdGauge").get_attribute("aria-valuenow"), "60")
        self.assertEqual(element("TijdGauge").text.split("\n")[0], "50%")
        self.assertEqual(element("Edit2").get_attribute("value"), "7")
        self.assertEqual(element("ResultaatLabel").text, "24")
        self.assertEqual(element("DocentMemo").get_attribute("value"), "regel 1\nregel 2")
        self.assertEqual(self.js(
            "const l = document.getElementById('OplossingenListBox');"
            "return [[...l.options].map(o => o.value), l.selectedIndex];"),
            [["(3 + 1) x (2 + 4) = 24", "1 x 2 x 3 x 4 = 24"], 1])
        self.assertEqual(self.js(
            "return [...document.querySelectorAll('#StringGrid1 tr')]"
            "  .map(r => [r.className, r.cells.length]);"), [["", 3], ["selected", 3]])
        self.assertTrue(element("RadioGroup1_3").is_selected())
        self.assertFalse(element("RadioGroup1_0").is_selected())
        self.assertEqual(element("Groot1").get_attribute("aria-checked"), "true")
        self.assertEqual(self.js("return document.activeElement.id;"), "G1")

    def test_the_rules_changes_are_drawn_as_the_window_draws_them(self):
        # The rules name a control's caption or text "text", a list's lines or a grid's rows
        # (cells split by tabs) "lines", a gauge's range "maximum", and the radio buttons'
        # group by its own name.
        self.status(30)
        self.apply({"controls": {
            "R2": {"text": "7 + 5 = 12"},
            "QuotumEdit": {"text": "36"},
            "ListBox1": {"lines": [" 1 :  2 :  3 :  4", " 1 :  2 :  3 :  5"], "value": 1},
            "StringGrid1": {"lines": ["24\t1\t2", "36\t3\t7"], "value": 0},
            "TijdGauge": {"maximum": 60, "value": 30},
            "RadioGroup1Buttons": {"value": 2},
        }})
        self.assertEqual(self.driver.find_element(By.ID, "R2").text, "7 + 5 = 12")
        self.assertEqual(self.driver.find_element(By.ID, "QuotumEdit").get_attribute("value"),
                         "36")
        self.assertEqual(self.js(
            "const l = document.getElementById('ListBox1');"
            "return [[...l.options].map(o => o.value), l.selectedIndex];"),
            [[" 1 :  2 :  3 :  4", " 1 :  2 :  3 :  5"], 1])
        self.assertEqual(self.js(
            "return [...document.querySelectorAll('#StringGrid1 tr')]"
            "  .map(r => [r.className, [...r.cells].map(c => c.textContent)]);"),
            [["selected", ["24", "1", "2"]], ["", ["36", "3", "7"]]])
        gauge = self.driver.find_element(By.ID, "TijdGauge")
        self.assertEqual((gauge.get_attribute("aria-valuemax"), gauge.text.split("\n")[0]),
                         ("60", "50%"))
        self.assertTrue(self.driver.find_element(By.ID, "RadioGroup1_2").is_selected())

    def test_the_gauge_shows_whole_percents_from_empty_to_full(self):
        # (value, text, blue pixels of the 171 inside the border)
        cases = [(0, "0%", 0), (7, "0%", 2), (357, "49%", 85), (714, "99%", 171),
                 (715, "100%", 171), (800, "100%", 171)]
        self.status(10)
        for value, text, blue in cases:
            with self.subTest(value=value):
                self.apply({"controls": {"WachtGauge": {"value": value}}})
                gauge = self.driver.find_element(By.ID, "WachtGauge")
                self.assertEqual(self.js(
                    "return arguments[0].querySelector('.gauge-text').textContent;", gauge), text)
                # Count the blue pixels along the gauge's top row inside the border, from a
                # picture of the gauge itself.
                picture = gauge.screenshot_as_png
                self.assertAlmostEqual(blue_pixels_in_row(picture, 2), blue, delta=1)

    def test_a_name_with_a_star_stands_for_every_control_it_begins(self):
        self.status(30)
        self.apply({"controls": {"G*": {"caption": "9"}}})
        self.assertEqual(
            [self.driver.find_element(By.ID, f"G{i}").text for i in range(1, 5)], ["9"] * 4)
        # Controls of the dialogs are not the window's.
        self.apply({"controls": {"OK*": {"visible": False}}})
        self.assertIsNotNone(self.js("return document.getElementById('HelpBox.OKButton');"))


class Actions(Page):
    """What the page makes of clicks, keys and typing, with the game's rules taken off: each
    action is only recorded, so that the page's part is checked alone (the game's tests play
    with the rules)."""

    def setUp(self):
        super().setUp()
        self.js("Rekiplus.onAction = null;")

    def actions(self):
        return self.js("const a = Rekiplus.actions; Rekiplus.actions = []; return a;")

    def test_clicks_typing_and_answers_come_out_as_actions(self):
        self.status(11)
        self.actions()
        self.driver.find_element(By.ID, "BerekenButton").click()
        edit = self.driver.find_element(By.ID, "QuotumEdit")
        edit.send_keys(Keys.END, "0")
        self.status(20)
        self.driver.find_element(By.ID, "RadioGroup1_2").click()
        self.driver.find_element(By.ID, "NiveauKiezen1").click()
        self.driver.find_element(By.ID, "Lastig1").click()
        self.apply({"message": {"text": "?", "buttons": ["Ja", "Nee"]}})
        self.driver.find_element(By.ID, "MessageForm.NeeButton").click()
        self.assertEqual(self.actions(), [
            {"press": "BerekenButton"},
            {"type": "QuotumEdit", "text": "240"},
            {"leave": "QuotumEdit"},
            {"press": "RadioGroup1", "index": 2},
            {"press": "Lastig1"},
            {"answer": False},
        ])

    def test_typing_into_a_number_and_leaving_it(self):
        self.status(11)
        edit = self.driver.find_element(By.ID, "GetalEdit4")
        edit.click()
        self.actions()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys("7")
        edit.send_keys(Keys.TAB)
        self.assertEqual(self.actions(), [{"type": "GetalEdit4", "text": "7"},
                                          {"leave": "GetalEdit4"}])

    def test_the_three_help_commands_open_the_help_box_over_the_window(self):
        openers = [("HelpButton", 11), ("RekenHelpButton", 30), ("Help1", 20), ("F1", 20)]
        for opener, status in openers:
            with self.subTest(opener=opener):
                self.status(status)
                before = self.js("return document.activeElement.id;")
                if opener == "F1":
                    ActionChains(self.driver).send_keys(Keys.F1).perform()
                else:
                    self.driver.find_element(By.ID, opener).click()
                self.assertIsNotNone(self.visible_rect("HelpBox.Memo_NL"))
                self.assertEqual(self.js("return document.activeElement.id;"),
                                 "HelpBox.OKButton")
                self.driver.switch_to.active_element.send_keys(Keys.ENTER)
                self.assertIsNone(self.visible_rect("HelpBox"))
                if opener == "F1":
                    self.assertEqual(self.js("return document.activeElement.id;"), before)

    def test_a_disabled_control_gives_no_action(self):
        self.status(20)
        self.actions()
        self.driver.find_element(By.ID, "G1").click()
        self.js("document.getElementById('FoutButton').click();")
        self.assertEqual(self.actions(), [])

    def test_keys_reach_the_controls_and_the_focus_shows_its_ring(self):
        self.status(20)
        self.actions()
        focused = self.driver.switch_to.active_element
        self.assertEqual(focused.get_attribute("id"), "RadioGroup1_0")
        self.assertEqual(self.js(
            "return getComputedStyle(document.activeElement.parentElement).backgroundColor;"),
            "rgb(255, 200, 120)")
        focused.send_keys(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id;"), "OpgaveSelectButton")
        ring = self.js(
            "const s = getComputedStyle(document.activeElement);"
            "return [s.outlineStyle, s.outlineWidth, s.outlineColor];")
        self.assertEqual(ring, ["solid", "3px", "rgb(230, 110, 0)"])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.actions(), [{"press": "OpgaveSelectButton"}] * 2)

    def test_the_menu_bar_by_keys(self):
        self.status(20)
        self.actions()
        focused = lambda: self.js("return document.activeElement.id;")  # noqa: E731
        chain = ActionChains(self.driver)
        # Alt on its own takes the menu bar; the arrow keys go through its shown items.
        chain.send_keys(Keys.ALT).perform()
        self.assertEqual(focused(), "NiveauKiezen1")
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(focused(), "OpgaveKiezen1")
        ActionChains(self.driver).send_keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT).perform()
        self.assertEqual(focused(), "Einde1")
        # Down opens a menu on its first item; Escape closes it, and again leaves the bar.
        ActionChains(self.driver).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN).perform()
        self.assertEqual(focused(), "ErgEenvoudig1")
        ActionChains(self.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(focused(), "Zeerlastig1")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(focused(), "NiveauKiezen1")
        self.assertIsNone(self.visible_rect("Lastig1"))
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(focused(), "RadioGroup1_0")
        # Enter opens a menu and presses its item; the menu closes.
        ActionChains(self.driver).send_keys(Keys.ALT).perform()
        ActionChains(self.driver).send_keys(Keys.ENTER, Keys.ARROW_DOWN, Keys.ENTER).perform()
        self.assertEqual(self.actions(), [{"press": "Eenvoudig1"}])
        self.assertIsNone(self.visible_rect("Eenvoudig1"))
        # Alt with an underlined letter presses the shown item at once, never a hidden
        # dialog's button with the same letter; in a dialog, only the dialog's buttons.
        def alt(key):
            ActionChains(self.driver).key_down(Keys.ALT).send_keys(key).key_up(Keys.ALT).perform()

        alt("o")
        self.assertEqual(self.actions(), [{"press": "OpgaveKiezen1"}])
        self.assertNotEqual(focused(), "NiveauKiezen1")
        self.apply({"message": {"text": "?", "buttons": ["Ja", "Nee"]}})
        alt("o")
        alt("n")
        self.assertEqual(self.actions(), [{"answer": False}])
        # Escape gives a dialog's safe answer.
        for buttons, answer in ((["Ja", "Nee"], {"answer": False}), (["OK"], {"answer": True})):
            self.apply({"message": {"text": "?", "buttons": buttons}})
            ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
            self.assertEqual(self.actions(), [answer])
        self.apply({"message": None, "controls": {"HelpBox": {"visible": True}}})
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(self.actions(), [{"press": "HelpBox.OKButton"}])

    def test_the_size_options_resize_the_window(self):
        client = lambda: self.js(  # noqa: E731
            "const r = document.getElementById('ClientArea').getBoundingClientRect();"
            "return [r.width, r.height];")
        self.driver.find_element(By.ID, "Opties1").click()
        self.driver.find_element(By.ID, "Groot1").click()
        self.assertEqual(client(), [495, 304])
        self.assertEqual(self.driver.find_element(By.ID, "Groot1").get_attribute("aria-checked"),
                         "true")
        self.driver.find_element(By.ID, "Opties1").click()
        self.driver.find_element(By.ID, "Normaal1").click()
        self.assertEqual(client(), [395, 244])
        self.assertEqual(self.driver.find_element(By.ID, "Groot1").get_attribute("aria-checked"),
                         "false")


class Engine(Page):
    def test_solutions_equal_rekicalcs(self):
        cases = [(1, 2, 3, 4, 24), (3, 3, 8, 8, 24), (4, 4, 10, 10, 24), (99, 98, 97, 96, 1),
                 (1, 1, 1, 1, 999), (7, 7, 7, 7, 1), (13, 2, 9, 5, 100)]
        for a, b, c, d, target in cases:
            with self.subTest(exercise=(a, b, c, d, target)):
                page = self.js("return Rekiplus.engine.solve(...arguments);", a, b, c, d, target)
                expected = rekicalc("solve", a, b, c, d, "--target", target, "--json")
                self.assertEqual(page, {"count": expected["count"], "lines": expected["lines"]})

    def compute(self, numbers, target):
        self.driver.set_script_timeout(60)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const progress = [];"
            # A task queued now must run before the computation ends: the page is not frozen.
            "let otherTaskRan = false; let ranBeforeEnd = false;"
            "const probe = new MessageChannel();"
            "probe.port1.onmessage = () => { otherTaskRan = true; };"
            "probe.port2.postMessage(null);"
            "Rekiplus.computeSet(arguments[0], arguments[1], (graded, total) => {"
            "  progress.push(graded);"
            "  Rekiplus.applyScreen({controls: {WachtGauge: {value: graded}}});"
            "  if (graded < total && otherTaskRan) ranBeforeEnd = true;"
            "}).then(result => done({result, progress, ranBeforeEnd,"
            "  gauge: document.getElementById('WachtGauge').getAttribute('aria-valuenow')}));",
            numbers, target)

    def test_a_set_is_graded_in_slices_as_rekicalc_grades_it(self):
        self.status(10)
        numbers = [99, 3, 7, 12, 19, 25, 31, 44, 58, 77]
        computed = self.compute(numbers, 36)
        expected = rekicalc("grade", "--json", "--target", 36, *numbers)
        self.assertEqual(computed["result"]["numbers"], sorted(numbers))
        self.assertEqual(computed["result"]["levels"],
                         [expected["levels"][str(level)] for level in range(1, 7)])
        # The gauge moved in several steps up to the end, and the page ran other work meanwhile.
        progress = computed["progress"]
        self.assertGreater(len(progress), 2)
        self.assertEqual(progress, sorted(progress))
        self.assertEqual(progress[-1], 715)
        self.assertEqual(computed["gauge"], "715")
        self.assertTrue(computed["ranBeforeEnd"])

    def test_bad_input_gives_an_error_and_no_crash(self):
        cases = [
            ([1, 2, 3, 4, 5, 6, 7, 8, 9, 9], 24),
            ([1, 2, 3, 4, 5, 6, 7, 8, 9, 100], 24),
            ([0, 2, 3, 4, 5, 6, 7, 8, 9, 10], 24),
            ([1, 2, 3, 4, 5, 6, 7, 8, 9], 24),
            ([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 1000),
            ([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 0),
        ]
        for numbers, target in cases:
            with self.subTest(numbers=numbers, target=target):
                self.assertIn("error", self.compute(numbers, target)["result"])
        # Numbers far outside a set overflow the solver's fractions: an error, not an abort.
        overflow = self.js("return Rekiplus.engine.solve(2147483647, 2147483647, 2, 1, 24);")
        self.assertIn("error", overflow)
        # The engine still answers afterwards.
        self.assertEqual(self.js("return Rekiplus.engine.solve(1, 2, 3, 4, 24).count;"),
                         rekicalc("solve", 1, 2, 3, 4, "--target", 24, "--json")["count"])
        self.assertEqual(console_errors(self.driver), [])


if __name__ == "__main__":
    run_tests(__doc__)
