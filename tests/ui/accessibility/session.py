"""What the window's screen-reader tests share: a virtual X server of their own, the program
started on it in a folder beside a small name database, keys pressed on that display, and
bounded waits."""

import os
import signal
import sqlite3
import subprocess
import time

import pyatspi
from gi.repository import Gio, GLib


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


class Display:
    """A virtual X server of our own (Xvfb names a free display), ended when closed."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as announced:
            self.name = ":" + announced.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)


def bus_call(connection, name, path, interface, method, arguments, reply):
    return connection.call_sync(name, path, interface, method, arguments,
                                GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 10000,
                                None).unpack()


class AccessibilityBus:
    """The accessibility bus of the D-Bus session, started for the display and ended by its
    process id. Its socket goes into folder: where tests run side by side, each in a session of
    its own, they would share one folder for it otherwise."""

    def __init__(self, display, folder):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        bus_call(session, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus", "UpdateActivationEnvironment",
                 GLib.Variant("(a{ss})", ({"DISPLAY": display, "XDG_RUNTIME_DIR": runtime},)),
                 "()")
        # Asking for its address starts it.
        [address] = bus_call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                             "GetAddress", None, "(s)")
        [self.pid] = bus_call(session, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), "(u)")
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def listened_events(self):
        """The events that some program on the bus has asked the registry for."""
        [events] = bus_call(self.connection, "org.a11y.atspi.Registry",
                            "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                            "GetRegisteredEvents", None, "(a(ss))")
        return [event for _, event in events]

    def close(self):
        self.connection.close_sync(None)
        os.kill(self.pid, signal.SIGTERM)
        wait_for(lambda: not running(self.pid), 10, "end of the accessibility bus")


def running(pid):
    """Whether process pid runs (a process that has ended but not been reaped does not)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def write_names(folder, names):
    """Writes the name database into folder, or a folder in its place (which the program
    cannot open) when names is None. names maps each category word to its names."""
    database = os.path.join(folder, "tavrilo.db3")
    if names is None:
        os.mkdir(database)
        return
    # The table the program reads: the name is the third column.
    with sqlite3.connect(database) as connection:
        connection.execute("CREATE TABLE horse_name (id INTEGER PRIMARY KEY, "
                           "horse_color TEXT NOT NULL, name TEXT NOT NULL)")
        connection.executemany(
            "INSERT INTO horse_name (horse_color, name) VALUES (?, ?)",
            [(category, name) for category, category_names in names.items()
             for name in category_names])
    connection.close()


class Program:
    """The program started in a folder, ended when the object is closed."""

    def __init__(self, program, folder, display):
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], cwd=folder, env=environment,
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
