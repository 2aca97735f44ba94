"""What Orca, the screen reader, says of the program's window on Linux, as its users hear it.

Starts Orca with its debug log and the real program on a virtual X server of their own, with
the accessibility bus of the D-Bus session that the test runs in (run it under
dbus-run-session), and presses keys as a user does: through the list, to Generate and on it,
in the name's menu to bring an earlier name back, and on Generate beside no name database.
Orca writes its log in blocks, so the log is read once Orca has ended, and each step's speech
is told apart by the time stamps that start the log's lines.

    OrcaSpeech_test.py PROGRAM ADDRESS ORCA

PROGRAM is the program, ADDRESS the web address it was built with, ORCA the screen reader. Every wait is bounded,
and every process the test starts, the accessibility bus included, is ended by its process id
before the tests look at the speech.
"""

import datetime
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from session import (AccessibilityBus, Display, Program, children, descendants, wait_for,
                     write_names)

PROGRAM, ADDRESS, ORCA = sys.argv[1:4]
CAPTION = "Tavrilo - " + ADDRESS
# The name of the last category, and the one name of the category before Palomino, the
# category without names: the name database holds no other.
NAME = "Midnight"
PAINT_NAME = "Comet"
# How long Orca is given to speak after a step; it speaks within a fraction of a second.
SETTLE = 2.0
# Orca's speech in its log: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'", then the voice.
SPEECH = re.compile(r"(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'(?: ?voice=\w+)? ?(?:\{.*\})?$")


class Orca:
    """Orca with its debug log, its settings in a home folder of its own."""

    def __init__(self, home, display, log):
        environment = dict(os.environ, DISPLAY=display, HOME=home, TZ="UTC",
                           XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_DATA_HOME=os.path.join(home, "data"),
                           XDG_CACHE_HOME=os.path.join(home, "cache"),
                           XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                           GSETTINGS_BACKEND="memory")
        self.process = subprocess.Popen([ORCA, "--debug-file", log], env=environment,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def close(self):
        os.kill(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=10)


def now():
    return datetime.datetime.now(datetime.timezone.utc)


def speech(log, start):
    """Orca's utterances in its log, each with its time: the log's clock times, from the day
    of start on, taking a new day where the times go back."""
    utterances = []
    day = start.date()
    last = None
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            found = SPEECH.match(line)
            if not found:
                continue
            clock = datetime.time.fromisoformat(found[1])
            if last is not None and clock < last:
                day += datetime.timedelta(days=1)
            last = clock
            utterances.append((datetime.datetime.combine(day, clock, datetime.timezone.utc),
                               found[2]))
    return utterances


class OrcaSpeechTest(unittest.TestCase):
    """Runs one session of Orca with two starts of the program before the tests, which then
    look at what was said in each step."""

    @classmethod
    def setUpClass(cls):
        cls.steps = []
        with tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "orca.log")
            start = now()
            cls.run_sessions(folder, log)
            utterances = speech(log, start)
        # What Orca said in each step: from its start to the next step's start.
        cls.said = {}
        for index, (name, begin) in enumerate(cls.steps):
            end = cls.steps[index + 1][1] if index + 1 < len(cls.steps) else None
            cls.said[name] = [text for time_said, text in utterances
                              if begin <= time_said and (end is None or time_said < end)]
            print(f"{name}: {cls.said[name]}")

    @classmethod
    def run_sessions(cls, folder, log):
        """Runs Orca, with the program started first beside a name database and then beside
        none, and ends Orca and the bus."""
        display = Display()
        bus = AccessibilityBus(display.name, folder)
        home = os.path.join(folder, "home")
        os.mkdir(home)
        os.mkdir(os.path.join(home, "runtime"), 0o700)
        orca = Orca(home, display.name, log)
        try:
            # Orca asks for the events it presents; no other program on this bus does.
            wait_for(bus.listened_events, 60, "Orca listening")
            for name, names, session in (("names", {"Red": [NAME], "Paint": [PAINT_NAME]},
                                          cls.names_session),
                                         ("none", None, cls.no_database_session)):
                program_folder = os.path.join(folder, name)
                os.mkdir(program_folder)
                if names is not None:
                    write_names(program_folder, names)
                program = Program(PROGRAM, program_folder, display.name)
                try:
                    cls.step("start " + name)
                    session(program, wait_for(program.application, 30, "accessible application"))
                finally:
                    program.close()
        finally:
            orca.close()
            bus.close()
            display.close()

    @classmethod
    def step(cls, name):
        cls.steps.append((name, now()))

    @classmethod
    def press(cls, program, name, key, condition=None, what=None):
        """Presses key as step name, waits for condition and gives Orca time to speak."""
        cls.step(name)
        program.key(key)
        if condition:
            wait_for(condition, 20, what)
        time.sleep(SETTLE)

    @classmethod
    def names_session(cls, program, application):
        window = wait_for(lambda: next((child for child in children(application)
                                        if child.name == CAPTION), None), 20, "main window")
        program.focus("^" + CAPTION.replace(".", "[.]") + "$")
        time.sleep(SETTLE)
        [category] = [control for control in descendants(window)
                      if control.getRole() == pyatspi.ROLE_COMBO_BOX]
        [name] = [control for control in descendants(window)
                  if control.getRole() == pyatspi.ROLE_LABEL]
        [generate] = [control for control in descendants(window)
                      if control.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and control.name == "Generate Horse Name!"]

        def chosen(label):
            return lambda: category.name == label

        def shown(text):
            return lambda: name.queryText().getText(0, -1) == text

        def generate_focused():
            return generate.getState().contains(pyatspi.STATE_FOCUSED)

        # In the closed list: the second and third categories, then the last.
        cls.press(program, "Down", "Down", chosen("Appaloosa"), "Appaloosa chosen")
        cls.press(program, "Down again", "Down", chosen("Black"), "Black chosen")
        cls.press(program, "End", "End", chosen("Red"), "Red chosen")
        cls.press(program, "Tab", "Tab", generate_focused, "Generate focused")
        cls.press(program, "Space", "space", shown(NAME), "name shown")
        cls.press(program, "Space again", "space")
        # The category before the last, which has no names.
        cls.press(program, "Shift+Tab", "shift+Tab")
        cls.press(program, "Up", "Up", chosen("Palomino"), "Palomino chosen")
        cls.press(program, "Tab to Generate", "Tab")
        cls.press(program, "Space without names", "space")
        # A second name, then the first brought back from the name's menu: past Copy and the
        # separator to the one earlier name.
        cls.press(program, "Shift+Tab to Paint", "shift+Tab")
        cls.press(program, "Up to Paint", "Up", chosen("Paint"), "Paint chosen")
        cls.press(program, "Tab to Generate in Paint", "Tab", generate_focused, "Generate focused")
        cls.press(program, "Space in Paint", "space", shown(PAINT_NAME), "second name shown")
        cls.press(program, "Menu", "Menu")
        cls.press(program, "Down in the menu", "Down")
        cls.press(program, "Down to the earlier name", "Down")
        cls.press(program, "Return on the earlier name", "Return",
                  lambda: shown(NAME)() and generate_focused(), "earlier name shown")

    @classmethod
    def no_database_session(cls, program, application):
        wait_for(lambda: next((child for child in children(application)
                               if child.name == CAPTION), None), 20, "main window")
        program.focus("^" + CAPTION.replace(".", "[.]") + "$")
        time.sleep(SETTLE)
        cls.press(program, "Tab without database", "Tab")
        cls.press(program, "Space without database", "space",
                  lambda: any(child.getRole() == pyatspi.ROLE_ALERT
                              for child in children(application)), "message box")

    def spoken(self, step, text):
        """How many of the step's utterances end with text: the words Orca adds, such as a
        role, come first."""
        return sum(1 for utterance in self.said[step]
                   if re.search(r"(^|\s)" + re.escape(text) + r"$", utterance.rstrip(". ")))

    def test_start_says_the_window_and_the_category(self):
        self.assertTrue(any(CAPTION in utterance for utterance in self.said["start names"]))
        self.assertEqual(self.spoken("start names", "-- Any -- combo box"), 1)

    def test_each_category_chosen_in_the_closed_list_is_said_once(self):
        for step, label in (("Down", "Appaloosa"), ("Down again", "Black"), ("End", "Red"),
                            ("Up", "Palomino")):
            with self.subTest(step=step):
                self.assertEqual(self.spoken(step, label), 1, self.said[step])

    def test_each_name_shown_is_said_once_and_the_focus_stays(self):
        self.assertTrue(any("Generate Horse Name!" in utterance
                            for utterance in self.said["Tab"]))
        for step, text in (("Space", NAME), ("Space again", NAME),
                           ("Space in Paint", PAINT_NAME)):
            with self.subTest(step=step):
                self.assertEqual(self.spoken(step, text), 1, self.said[step])
                # No other object is presented: the focus did not move.
                self.assertFalse(any("push button" in utterance for utterance in self.said[step]))

    def test_a_name_brought_back_from_the_menu_is_said_once_and_the_focus_stays(self):
        self.assertEqual(self.spoken("Down to the earlier name", NAME), 1,
                         self.said["Down to the earlier name"])
        said = self.said["Return on the earlier name"]
        [new] = [utterance for utterance in self.said["Space"] if NAME in utterance]
        self.assertEqual(said.count(new), 1, said)
        self.assertEqual(self.spoken("Return on the earlier name", NAME), 1, said)
        # The closed menu gives the focus back to Generate, the one object presented again.
        self.assertEqual([utterance for utterance in said if "push button" in utterance],
                         ["Generate Horse Name! push button."], said)

    def test_a_category_without_names_says_no_name(self):
        self.assertTrue(self.said["Tab to Generate"])
        self.assertFalse(any(NAME in utterance
                             for utterance in self.said["Space without names"]))

    def test_the_message_box_is_said(self):
        said = self.said["Space without database"]
        self.assertTrue(any("Database error. Can not find data in the database." in utterance
                            for utterance in said), said)
        self.assertEqual(self.spoken("Space without database", "OK push button"), 1, said)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
