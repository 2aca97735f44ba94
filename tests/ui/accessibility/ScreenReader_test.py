"""The program's window as a screen reader reads it on Linux.

Starts the real program on a virtual X server of its own, with the accessibility bus of the
D-Bus session that the test runs in (run it under dbus-run-session), and reads the window
through AT-SPI from this separate process, as a screen reader does: the names, roles and values
of the controls, the event that a name drawn by a key press raises, and the message box.

    ScreenReader_test.py PROGRAM ADDRESS

PROGRAM is the program, ADDRESS the web address it was built with. Every wait is bounded,
and every process the test starts is ended before it returns.
"""

import sys
import tempfile
import unittest

import pyatspi

from session import (AccessibilityBus, Display, Program, children, descendants, wait_for,
                     write_names)

PROGRAM, ADDRESS = sys.argv[1:3]
CAPTION = "Tavrilo - " + ADDRESS


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def labels_of(accessible):
    return [target.name
            for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display()
        # The accessibility bus, started before the program looks for it.
        cls.bus_folder = tempfile.TemporaryDirectory()
        cls.bus = AccessibilityBus(cls.display.name, cls.bus_folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        cls.bus_folder.cleanup()
        cls.display.close()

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
        write_names(self.folder.name, names)
        self.program = Program(PROGRAM, self.folder.name, self.display.name)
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
