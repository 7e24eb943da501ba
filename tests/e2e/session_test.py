#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session of the game in a real X server, as a pupil and a teacher play it.

The test reads the live window through the accessibility interface (AT-SPI, as a screen reader
does) and drives it with real mouse clicks and key presses (xdotool). It saves a screenshot at
every status into the output folder.

Every wait has a bound and a condition, and every wait also watches the program: when the game
has ended, the test fails at once with its exit status and the end of its error output. A failure
names what the test waited for and the last screenshot.

Run by run_session_test.sh, which starts the X server and a D-Bus session of its own.
"""
import argparse
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

TITLE = "Het +REKITO+ spel !!!"
PANEL_ROLES = ("panel", "frame", "filler")
MESSAGE_TITLE = "Het REKITO-spel!!!"
# An accessibility call that gets no answer within this time fails instead of waiting on; the
# same bound holds while the program starts (the library's default lifts it for 15 s).
ACCESSIBILITY_CALL_MS = 3000
# A tool that the session runs (xdotool, import, rekicalc) gets this many seconds.
TOOL_SECONDS = 20
# Qt registers the game with the accessibility registry by a call that blocks the game's event
# loop, right after its window is mapped and before it is painted, until the registry answers or
# D-Bus's default bound of 25 s has passed. The registry is started first (ready_registry), so
# that it answers at once; the wait for the program still outlasts that bound.
REGISTRATION_SECONDS = 40


class SessionError(AssertionError):
    pass


# The running game, if any: every wait watches it.
running_game = None


def wait_for(what, predicate, timeout=20.0):
    end = time.monotonic() + timeout
    while True:
        if running_game is not None:
            running_game.check_alive(what)
        try:
            value = predicate()
        except Exception:  # the accessibility tree changes while it is read
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            raise SessionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise SessionError(message)


def run_tool(*command):
    try:
        return subprocess.run(command, check=True, capture_output=True, text=True,
                              timeout=TOOL_SECONDS).stdout
    except subprocess.TimeoutExpired:
        raise SessionError(f"{command[0]} did not end within {TOOL_SECONDS} s: {command}")
    except subprocess.CalledProcessError as error:
        raise SessionError(f"{command} failed ({error.returncode}): {error.stderr.strip()}")


class Game:
    """The running program, seen through its accessibility tree."""

    def __init__(self, rekiplus, config_home, shots, pid_file):
        global running_game
        self.shots = shots
        self.last_screenshot = None
        environment = dict(os.environ, XDG_CONFIG_HOME=config_home,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([rekiplus], env=environment, stderr=self.errors)
        if pid_file:
            with open(pid_file, "w") as pid:
                pid.write(str(self.process.pid))
        running_game = self
        started = time.monotonic()
        try:
            self.app = wait_for("the program on the accessibility bus", self._find_app,
                                REGISTRATION_SECONDS)
            self.window = wait_for("the main window",
                                   lambda: self.find("frame", TITLE, within=self.app))
            print(f"session_test: the game was on the accessibility bus after "
                  f"{time.monotonic() - started:.1f} s")
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        # The screen as the failure left it, before the game is ended.
        if failure is not None:
            print(f"session_test: screenshot of the failure: {failure_screenshot(self.shots)}",
                  file=sys.stderr)
            print(f"session_test: what the game was doing:\n{self.stacks()}", file=sys.stderr)
        self.close()

    def _find_app(self):
        # By process id: a program of an earlier start may still be listed for a moment.
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def stacks(self):
        """Where each thread of the game stands, as far as the tools at hand can tell."""
        if self.process.poll() is not None:
            return "(the game has ended)"
        try:
            return subprocess.run(
                ["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread apply all bt 25"],
                capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
        except (OSError, subprocess.TimeoutExpired):
            pass
        lines = []
        for task in sorted(os.listdir(f"/proc/{self.process.pid}/task")):
            try:
                with open(f"/proc/{self.process.pid}/task/{task}/wchan") as wchan:
                    lines.append(f"thread {task}: waits in {wchan.read() or 'nothing'}")
            except OSError:
                pass
        return "\n".join(lines)

    def error_output(self, lines=15):
        self.errors.seek(0)
        return "".join(self.errors.readlines()[-lines:])

    def check_alive(self, what):
        status = self.process.poll()
        if status is not None:
            raise SessionError(f"the game ended with status {status} while the test waited for "
                               f"{what}; the end of its error output:\n{self.error_output()}")

    def close(self):
        global running_game
        running_game = None
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=10)
        self.errors.close()

    # --- reading ---------------------------------------------------------------------------------

    def nodes(self, within=None):
        """Every showing node below within (the whole program by default)."""
        stack = [within or self.app]
        while stack:
            node = stack.pop()
            try:
                if not node.getState().contains(pyatspi.STATE_SHOWING) and node != self.app:
                    continue
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:
                continue
            yield node
            stack.extend(reversed([c for c in children if c is not None]))

    def find(self, role, name=None, description=None, within=None):
        for node in self.nodes(within):
            if node.getRoleName() != role:
                continue
            if name is not None and node.name != name:
                continue
            if description is not None and node.description != description:
                continue
            return node
        return None

    def get(self, role, name=None, description=None):
        return wait_for(f"{role} {name or ''} {description or ''}".strip(),
                        lambda: self.find(role, name, description))

    def shown_panels(self):
        """The names of the parts of the window that are on screen."""
        return {n.name for n in self.nodes(self.window)
                if n.getRoleName() in PANEL_ROLES and n.name}

    def panel(self, name):
        return wait_for(f"panel {name}", lambda: next(
            (n for n in self.nodes(self.window) if n.getRoleName() in PANEL_ROLES and n.name == name),
            None))

    @staticmethod
    def enabled(node):
        return node.getState().contains(pyatspi.STATE_SENSITIVE)

    # --- acting ----------------------------------------------------------------------------------

    @staticmethod
    def click(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        run_tool("xdotool", "mousemove", str(x), str(y), "click", "1")
        time.sleep(0.15)

    @staticmethod
    def type_text(text):
        run_tool("xdotool", "type", "--delay", "30", text)
        time.sleep(0.1)

    @staticmethod
    def key(name):
        run_tool("xdotool", "key", name)
        time.sleep(0.15)

    def screenshot(self, name):
        path = os.path.join(self.shots, name + ".png")
        run_tool("import", "-window", "root", path)
        self.last_screenshot = path

    def answer_message(self, button):
        """Reads the open message, answers it with button and returns its text."""
        dialog = self.get("dialog", MESSAGE_TITLE)
        text = " ".join(n.name for n in self.nodes(dialog) if n.getRoleName() == "label")
        self.click(self.find("push button", button, within=dialog))
        wait_for("the message to close", lambda: self.find("dialog", MESSAGE_TITLE) is None)
        return text

    def wait_status(self, panels, what):
        wait_for(what, lambda: panels <= self.shown_panels())


# --- the pupil's answer ----------------------------------------------------------------------------

OPERATIONS = {"+": "plus", "-": "min", "x": "keer", ":": "gedeeld door"}


def steps_of(line):
    """The three steps of a solution line, each (left, op, right) with operands ("G", number) or
    ("R", step)."""
    n = r"(\d+)"
    o = r"([-+x:])"
    shapes = [
        (rf"^\(\({n} {o} {n}\) {o} {n}\) {o} {n} = ",
         lambda a, o1, b, o2, c, o3, d: [(a, o1, b), ("R1", o2, c), ("R2", o3, d)]),
        (rf"^\({n} {o} {n}\) {o} \({n} {o} {n}\) = ",
         lambda a, o1, b, o3, c, o2, d: [(a, o1, b), (c, o2, d), ("R1", o3, "R2")]),
        (rf"^\({n} {o} \({n} {o} {n}\)\) {o} {n} = ",
         lambda c, o2, a, o1, b, o3, d: [(a, o1, b), (c, o2, "R1"), ("R2", o3, d)]),
        (rf"^{n} {o} \({n} {o} \({n} {o} {n}\)\) = ",
         lambda d, o3, c, o2, a, o1, b: [(a, o1, b), (c, o2, "R1"), (d, o3, "R2")]),
    ]
    for pattern, steps in shapes:
        match = re.match(pattern, line)
        if match:
            return steps(*match.groups())
    raise SessionError(f"no bracket shape fits {line!r}")


def click_operand(game, operand):
    if operand.startswith("R"):
        button = game.get("push button", description=f"Tussenresultaat {operand[1]}")
    else:
        button = wait_for(f"number button {operand}", lambda: next(
            (b for i in range(1, 5)
             for b in [game.find("push button", description=f"Getal {i} van de opgave")]
             if b is not None and b.name == operand and game.enabled(b)), None))
    game.click(button)


def play_answer(game, line):
    for left, op, right in steps_of(line):
        click_operand(game, left)
        game.click(game.get("push button", OPERATIONS[op]))
        click_operand(game, right)


# --- the keyboard ----------------------------------------------------------------------------------

# The colours of the focus: the ring of buttons, edits and lists, the ground of a radio button.
FOCUS_COLOURS = ((230, 110, 0), (255, 200, 120))
KEY_OF_OPERATION = {"+": "plus", "-": "minus", "x": "x", ":": "colon"}


def focused(game):
    """The node that the accessibility interface reports as having the keyboard focus."""
    return next((n for n in game.nodes() if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def expect_focus(game, role, name=None, description=None):
    """Waits until the reported focus is on that control, and checks that the screen shows the
    ring around it."""
    def on_it():
        node = focused(game)
        if node is None or node.getRoleName() != role:
            return None
        if name is not None and node.name != name:
            return None
        if description is not None and node.description != description:
            return None
        return node
    node = wait_for(f"the focus on {role} {name or description or ''}", on_it)
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    margin = 4
    pixels = run_tool(
        "import", "-window", "root", "-crop",
        f"{box.width + 2 * margin}x{box.height + 2 * margin}+{box.x - margin}+{box.y - margin}",
        "txt:-")
    ring = 0
    for match in re.finditer(r"\((\d+),(\d+),(\d+)", pixels):
        colour = tuple(int(c) for c in match.groups())
        ring += any(sum(abs(a - b) for a, b in zip(colour, focus)) < 60
                    for focus in FOCUS_COLOURS)
    check(ring >= box.width + box.height,
          f"the focused {role} {node.name!r} shows no ring ({ring} pixels of its colour)")
    return node


def type_step_keys(game, operand):
    if operand.startswith("R"):
        game.key("equal")  # the first intermediate result that is still free
    else:
        game.type_text(operand)


def keyboard_round(options, config_home):
    """A pupil and a teacher without a mouse: every action a key press (xdotool), every check
    read through the accessibility interface, the focus checked where it is reported and seen."""
    with Game(options.rekiplus, config_home, options.out, options.pid_file) as game:
        game.wait_status({"Niveau kiezen", "Rekenmachine"}, "the first screen (keys)")
        expect_focus(game, "radio button", "Erg eenvoudig")
        game.key("Down")
        game.key("Down")
        level = expect_focus(game, "radio button", "Gaat wel")
        check(level.getState().contains(pyatspi.STATE_CHECKED), "Down does not choose the level")
        game.key("Return")
        game.wait_status({"Rekenmachine", "Plaatjes", "Tijd"}, "an exercise drawn by Enter")
        expect_focus(game, "push button", description="Getal 1 van de opgave")
        game.screenshot("21-keys-status30-exercise")

        # A right answer typed step by step; each step is finished before the next begins, so
        # that a waiting "1" is never read together with the next step's first digit.
        numbers = [game.get("push button", description=f"Getal {i} van de opgave").name
                   for i in range(1, 5)]
        lines = rekicalc(options.rekicalc, "solve", *numbers).splitlines()[1:]
        for step, (left, op, right) in enumerate(steps_of(lines[0]), start=1):
            type_step_keys(game, left)
            game.key(KEY_OF_OPERATION[op])
            type_step_keys(game, right)
            if step < 3:
                result = game.get("push button", description=f"Tussenresultaat {step}")
                wait_for(f"step {step} finished", lambda: " = " in result.name
                         and game.enabled(result))
        dialog = game.get("dialog", MESSAGE_TITLE)
        expect_focus(game, "push button", "Ja")
        text = " ".join(n.name for n in game.nodes(dialog) if n.getRoleName() == "label")
        check(text.startswith("Hoera"), f"message after a typed right answer: {text!r}")
        game.screenshot("22-keys-message")
        game.key("Return")
        wait_for("the message to close", lambda: game.find("dialog", MESSAGE_TITLE) is None)

        # The solutions: the focus on the list, Down picks the first line.
        game.wait_status({"Opgave en oplossingen"}, "the solutions after Enter on Ja")
        expect_focus(game, "list", "Oplossingen")
        game.key("Down")
        listed = game.get("list", "Oplossingen")
        wait_for("the first line picked", lambda: listed.getChildAtIndex(0).getState().contains(
            pyatspi.STATE_SELECTED))
        game.screenshot("23-keys-status40-solutions")

        # Back, and on to a new set: Tab to "Andere getallen", the menu's access key to the entry.
        game.key("BackSpace")
        game.wait_status({"Niveau kiezen"}, "the level choice after Backspace")
        expect_focus(game, "radio button", "Gaat wel")
        game.key("Tab")
        expect_focus(game, "push button", "Opgave kiezen")
        game.key("Tab")
        expect_focus(game, "push button", "Andere getallen")
        game.key("Return")
        game.wait_status({"Opgeslagen sets kiezen"}, "the grid after Enter")
        game.key("alt+a")
        game.wait_status({"Getallen invoeren"}, "the entry after Alt+A")
        expect_focus(game, "text", "Getal 1")
        new_numbers = ["11", "13", "17", "23", "29", "41", "53", "67", "79", "97"]
        for number in new_numbers:
            game.type_text(number)
            game.key("Tab")
        expect_focus(game, "text", "Resultaat")
        game.type_text("50")
        game.key("Return")
        expect_focus(game, "push button", "Bereken alle combinaties")
        game.screenshot("24-keys-status11-new-set")
        game.key("Return")
        game.get("dialog", MESSAGE_TITLE)
        expect_focus(game, "push button", "OK")
        game.key("Return")
        game.wait_status({"Niveau kiezen"}, "the set computed by keys")

        # The grid: the set just stored is its last row.
        expect_focus(game, "radio button")
        for _ in range(5):  # a level with exercises shows the buttons
            if game.find("push button", "Andere getallen"):
                break
            game.key("Down")
        game.key("Tab")
        game.key("Tab")
        expect_focus(game, "push button", "Andere getallen")
        game.key("Return")
        game.wait_status({"Opgeslagen sets kiezen"}, "the grid for the stored set")
        game.key("Page_Down")
        game.screenshot("25-keys-status15-grid")
        game.key("Return")
        game.wait_status({"Niveau kiezen"}, "the stored set restored by Enter")
        expect_focus(game, "radio button")
        game.key("Return")
        game.wait_status({"Rekenmachine", "Plaatjes", "Tijd"}, "an exercise of the stored set")
        target = game.get("label", description="Het resultaat").name
        check(target == "50", f"the exercise's target {target!r} is not the stored set's")
        drawn = [game.get("push button", description=f"Getal {i} van de opgave").name
                 for i in range(1, 5)]
        check(all(n in new_numbers for n in drawn), f"numbers {drawn} not of the stored set")


# --- the session -----------------------------------------------------------------------------------

def rekicalc(path, *args):
    return run_tool(path, *args)


def ready_registry():
    """Starts the accessibility bus and its registry and waits until the registry answers.

    Both start on demand, by the first program that asks for them. Where that is the game's own
    registration, the game waits for them to start, with its window mapped but black; beside other
    sessions on a loaded machine that took longer than the session waited for the program.
    """
    wait_for("the accessibility registry",
             lambda: pyatspi.Registry.getDesktop(0).childCount >= 0, REGISTRATION_SECONDS)


def session(options):
    # The game's configuration folder goes with the session, whatever becomes of it.
    config_home = tempfile.mkdtemp(prefix="rekiplus-e2e-")
    atexit.register(shutil.rmtree, config_home, ignore_errors=True)
    os.makedirs(options.out, exist_ok=True)
    ready_registry()
    with Game(options.rekiplus, config_home, options.out, options.pid_file) as game:
        # The first screen: the level choice of the default set.
        game.wait_status({"Niveau kiezen", "Rekenmachine"}, "the first screen")
        menu = game.find("menu bar", within=game.window)
        items = [m.name for m in game.nodes(menu) if m.getRoleName() == "menu item"]
        check(items == ["Niveau", "Opgave kiezen", "Opties", "Help", "Einde"], f"menu {items}")
        game.screenshot("01-status20-start")

        # Choose a level and draw an exercise.
        game.click(game.get("radio button", "Gaat wel"))
        game.click(game.get("push button", "Opgave kiezen"))
        game.wait_status({"Rekenmachine", "Plaatjes", "Tijd"}, "the exercise (status 30)")
        numbers = [game.get("push button", description=f"Getal {i} van de opgave").name
                   for i in range(1, 5)]
        check(all(n.isdigit() for n in numbers), f"numbers {numbers}")
        game.screenshot("02-status30-exercise")

        # A right answer, computed by rekicalc, clicked in step by step.
        solved = rekicalc(options.rekicalc, "solve", *numbers).splitlines()
        # The count, the solution lines, and last the line of the exercise's measures.
        count, lines = int(solved[0]), solved[1:-1]
        check(count > 0 and lines, f"no solution for {numbers}")
        play_answer(game, lines[0])
        game.screenshot("03-status30-right-answer")
        text = game.answer_message("Ja")
        check(text.startswith("Hoera"), f"message after a right answer: {text!r}")

        # The solutions, as rekicalc lists them.
        game.wait_status({"Opgave en oplossingen"}, "the solutions (status 40)")
        listed = game.get("list", "Oplossingen")
        shown = [listed.getChildAtIndex(i).name for i in range(listed.childCount)]
        check(shown == lines, f"solutions {shown} != {lines}")
        score = game.get("label", description="Aantal goede antwoorden").name
        check(score == "1", f"score {score}")
        game.screenshot("04-status40-solutions")

        # Back to the level choice, then to the grid of stored sets.
        game.click(game.get("push button", "Terug"))
        game.wait_status({"Niveau kiezen"}, "the level choice (status 20)")
        game.screenshot("05-status20-back")
        game.click(game.get("push button", "Andere getallen"))
        game.wait_status({"Opgeslagen sets kiezen"}, "the grid (status 15)")
        game.screenshot("06-status15-grid")

        # A new set of numbers and a target.
        grid_panel = game.panel("Opgeslagen sets kiezen")

        game.click(game.find("push button", "Andere getallen", within=grid_panel))
        game.wait_status({"Getallen invoeren"}, "the entry (status 11)")
        # All above 10, so that no number is refused as one that the default set already holds.
        new_numbers = ["12", "15", "19", "25", "31", "37", "44", "58", "77", "99"]
        for i, number in enumerate(new_numbers, start=1):
            game.click(game.get("text", f"Getal {i}"))
            game.type_text(number)
        game.click(game.get("text", "Resultaat"))
        game.type_text("36")
        game.key("Tab")
        game.screenshot("07-status11-new-set")
        game.click(game.get("push button", "Bereken alle combinaties"))
        game.screenshot("08-status10-computing")
        text = game.answer_message("OK")  # the target is not above the largest number
        check(text.startswith("Niet alle mogelijke"), f"message before computing: {text!r}")

        game.wait_status({"Niveau kiezen"}, "the computed set (status 20)")
        game.screenshot("09-status20-new-set")

    # The set is stored, and a new start of the program lists it in the grid.
    listed = rekicalc(options.rekicalc, "sets", "--json", "--file",
                      os.path.join(config_home, "Rekiplus.ini"))
    check('"target": 36' in listed and '"readable": true' in listed, f"stored sets: {listed}")
    with Game(options.rekiplus, config_home, options.out, options.pid_file) as game:
        game.wait_status({"Niveau kiezen"}, "the first screen after a restart")
        game.click(game.get("push button", "Andere getallen"))
        game.wait_status({"Opgeslagen sets kiezen"}, "the grid after a restart")
        grid = game.get("table", "Opgeslagen sets")
        cells = [c.name for c in game.nodes(grid) if c.getRoleName() == "table cell"]
        check(["36"] + new_numbers == cells[11:22], f"grid rows {cells[:22]}")
        game.screenshot("10-status15-grid-after-restart")

    keyboard_round(options, config_home)


def failure_screenshot(folder):
    """A screenshot of the screen as the failure left it; its path, or why there is none."""
    path = os.path.join(folder, "failure.png")
    try:
        run_tool("import", "-window", "root", path)
        return path
    except SessionError as error:
        return f"none ({error})"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rekiplus", required=True)
    parser.add_argument("--rekicalc", required=True)
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    parser.add_argument("--pid-file", help="file that receives the process id of the game")
    options = parser.parse_args()
    pyatspi.setTimeout(ACCESSIBILITY_CALL_MS, ACCESSIBILITY_CALL_MS)
    try:
        session(options)
    except SessionError as error:
        print(f"session_test: {error}", file=sys.stderr)
        return 1
    print(f"session_test: whole session passed; screenshots in {options.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
