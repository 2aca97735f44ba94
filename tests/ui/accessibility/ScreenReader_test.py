"""The program's window as a screen reader reads it on Linux.

Starts the real program on a virtual X server of its own, with the accessibility bus of the
D-Bus session that the test runs in (run it under dbus-run-session), and reads the window
through AT-SPI from this separate process, as a screen reader does: the names, roles and values
of the controls, the event that a name drawn by a key press raises, and the message box.

    ScreenReader_test.py PROGRAM ADDRESS

PROGRAM is the program, ADDRESS the web address it was built with. Every wait is bounded,
and every process the test starts is ended before it returns.
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM, ADDRESS = sys.argv[1:3]
CAPTION = "Tavrilo - " + ADDRESS


def wait_for(condition, seconds, what):
    """Handles AT-SPI's events until condition() gives something, for at most seconds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"no {what} within {seconds} s")


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def labels_of(accessible):
    return [target.name
            for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


class Program:
    """The program started in a folder, ended when the object is closed."""

    def __init__(self, folder, display):
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([PROGRAM], cwd=folder, env=environment,
                                        stdin=subprocess.DEVNULL)
        self.display = display

    def application(self):
        """The program's accessible application, once it shows a top-level object."""
        desktop = pyatspi.Registry.getDesktop(0)
        for application in children(desktop):
            if application is not None and application.get_process_id() == self.process.pid \
                    and application.childCount > 0:
                return application
        return None

    def key(self, *keys):
        """Presses keys on the display as the keyboard does (XTEST), one after the other."""
        for key in keys:
            subprocess.run(["xdotool", "key", key], env=dict(os.environ, DISPLAY=self.display),
                           check=True, timeout=10)

    def focus(self, title_pattern):
        """Gives the keyboard focus to the top-level window whose title matches."""
        environment = dict(os.environ, DISPLAY=self.display)
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--name", title_pattern], env=environment,
            capture_output=True, text=True, timeout=10).stdout.split(), 20,
            f"window titled {title_pattern}")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=environment,
                       check=True, timeout=10)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=10)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A display of our own: Xvfb names a free one.
        read, write = os.pipe()
        cls.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as announced:
            cls.display = ":" + announced.readline().strip()
        # The accessibility bus, started before the program looks for it.
        pyatspi.Registry.getDesktop(0)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.program = None
        self.events = []
        pyatspi.Registry.registerEventListener(self.events.append, "object:text-changed:insert")

    def tearDown(self):
        pyatspi.Registry.deregisterEventListener(self.events.append, "object:text-changed:insert")
        if self.program:
            self.program.close()
        self.folder.cleanup()

    def start(self, names=None):
        """Starts the program on a name database of the names given, or on a folder where the
        database should be (which it cannot open)."""
        database = os.path.join(self.folder.name, "tavrilo.db3")
        if names is None:
            os.mkdir(database)
        else:
            # The table the program reads: the name is the third column.
            with sqlite3.connect(database) as connection:
                connection.execute("CREATE TABLE horse_name (id INTEGER PRIMARY KEY, "
                                   "horse_color TEXT NOT NULL, name TEXT NOT NULL)")
                connection.executemany(
                    "INSERT INTO horse_name (horse_color, name) VALUES (?, ?)",
                    [(category, name) for category, category_names in names.items()
                     for name in category_names])
            connection.close()
        self.program = Program(self.folder.name, self.display)
        return wait_for(self.program.application, 30, "accessible application")

    def window(self, application):
        return wait_for(lambda: next((child for child in children(application)
                                      if child.name == CAPTION), None),
                        20, "main window")

    def find(self, window, role):
        return [control for control in descendants(window) if control.getRole() == role]

    def test_every_control_has_a_name_role_and_value(self):
        window = self.window(self.start({"Black": ["Midnight"]}))

        # The window: a frame named by its caption (found by that name).
        self.assertEqual(window.getRole(), pyatspi.ROLE_FRAME)
        # The list: a combo box, its selected entry its name, labelled by its caption.
        [category] = self.find(window, pyatspi.ROLE_COMBO_BOX)
        self.assertEqual(category.name, "-- Any --")
        self.assertEqual(labels_of(category), ["My Horse is:"])
        # The name: a label named by its caption, its text the name shown, none yet.
        [name] = self.find(window, pyatspi.ROLE_LABEL)
        self.assertEqual(name.name, "Your Horse Name is:")
        self.assertEqual(text_of(name), "")
        buttons = [button.name for button in self.find(window, pyatspi.ROLE_PUSH_BUTTON)]
        self.assertEqual(buttons, ["Generate Horse Name!", "Close"])
        [link] = self.find(window, pyatspi.ROLE_LINK)
        self.assertEqual(link.name, ADDRESS)
        self.assertIn("Press", [link.queryAction().getName(i)
                                for i in range(link.queryAction().nActions)])

    def test_name_drawn_by_key_is_reported_and_an_empty_category_reports_nothing(self):
        window = self.window(self.start({"Black": ["Midnight"]}))
        [name] = self.find(window, pyatspi.ROLE_LABEL)
        [generate] = [button for button in self.find(window, pyatspi.ROLE_PUSH_BUTTON)
                      if button.name == "Generate Horse Name!"]
        self.program.focus("^" + CAPTION.replace(".", "[.]") + "$")

        # From the list to Generate, and Space on it.
        self.program.key("Tab", "space")
        inserted = wait_for(lambda: [event for event in self.events if event.source == name],
                            10, "text change of the name")

        self.assertEqual(inserted[0].any_data, "Midnight")
        self.assertEqual(text_of(name), "Midnight")
        # The event says all of the new name, and the focus stayed on the button.
        self.assertTrue(all(event.any_data == "Midnight" for event in inserted))
        self.assertTrue(generate.getState().contains(pyatspi.STATE_FOCUSED))

        # Red, the last category, has no names: nothing changes, nothing is reported.
        self.program.key("shift+Tab", "End")
        [category] = self.find(window, pyatspi.ROLE_COMBO_BOX)
        wait_for(lambda: category.name == "Red", 10, "category Red")
        self.events.clear()
        self.program.key("Tab", "space")
        wait_for(lambda: generate.getState().contains(pyatspi.STATE_FOCUSED), 10,
                 "focus on Generate")
        with self.assertRaises(AssertionError):
            wait_for(lambda: [event for event in self.events if event.source == name], 2,
                     "text change of the name")
        self.assertEqual(text_of(name), "Midnight")

    def test_message_box_is_an_alert_named_by_the_title(self):
        application = self.start(names=None)

        box = wait_for(lambda: next((child for child in children(application)
                                     if child.getRole() == pyatspi.ROLE_ALERT), None),
                       20, "message box")
        self.assertEqual(box.name, "Tavrilo")
        texts = [label.name for label in self.find(box, pyatspi.ROLE_LABEL)]
        self.assertIn("Database Error. Can not open database.", texts)
        self.assertEqual([button.name for button in self.find(box, pyatspi.ROLE_PUSH_BUTTON)],
                         ["OK"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
