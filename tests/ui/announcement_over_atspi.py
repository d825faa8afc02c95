# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the accessibility bus (AT-SPI) as a screen reader does, starts
the program on the X display in DISPLAY and uses it by the keyboard: VALIDER
on the formula the window opens with must bring one polite announcement of the
result in the window's words; a run that a bad count stops must bring none,
which the next good run, heard alone after it, shows.

Needs a private session bus in DBUS_SESSION_BUS_ADDRESS (dbus-run-session),
on which the accessibility bus starts on demand.

Usage: announcement_over_atspi.py path/to/masse-molaire
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from driving import design, failing, keys, result_sentence, tabs  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
fail = failing("announcement_over_atspi")

heard = []  # (message, politeness) of each announcement, in order


def wait_for_window(program, caption=None):
    command = [os.path.join(HERE, "wait_for_window.sh"), "--pid", str(program.pid)]
    if caption is not None:
        command += ["--caption", caption]
    window = subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return window


def listen(seconds, count):
    """Takes the bus's events until `count` announcements in all are heard."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while len(heard) < count and time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def expect_heard(expected):
    listen(10, len(expected))
    # Anything said late, twice, comes in this while.
    deadline = time.monotonic() + 0.5
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False) or time.sleep(0.02)
    if heard != expected:
        fail(f"heard {heard}, not {expected}")


def main(program_path):
    # The accessibility bus of the session bus given, never a desktop's own
    # that the caller's environment may name.
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    # What assistive technology does when it starts: the toolkits then open
    # their bridges to the accessibility bus. IsEnabled, which every
    # at-spi2-core has (newer ones dropped ScreenReaderEnabled).
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000, None)
    Atspi.init()
    listener = Atspi.EventListener.new(lambda event: heard.append((event.any_data, event.detail1)))
    listener.register("object:announcement")

    polite = int(Atspi.Live.POLITE)
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    program = subprocess.Popen([program_path], env=environment)
    try:
        window = wait_for_window(program)
        # The focus starts on Button1.
        keys(*tabs("Button1", "Button2"), "space")
        expect_heard([(result_sentence("249.7"), polite)])
        print("announcement_over_atspi: VALIDER was heard as", repr(heard[0][0]))

        keys(*tabs("Button2", "Edit6"), "ctrl+a", "a", "b", "c", *tabs("Edit6", "Button2"), "space")
        box = wait_for_window(program, design("get", "applicationTitle"))
        keys("Escape")
        # The box gives the focus back to VALIDER.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        keys(*tabs("Button2", "Edit6"), "ctrl+a", "3", *tabs("Edit6", "Button2"), "space")
        expect_heard([(result_sentence("249.7"), polite), (result_sentence("233.7"), polite)])
        print(f"announcement_over_atspi: nothing was heard for a bad count (box {box}), then the next result")

        subprocess.run([sys.executable, os.path.join(HERE, "close_window.py"), window], check=True)
        status = program.wait(timeout=10)
        if status != 0:
            fail(f"the program ended with exit code {status}")
    finally:
        listener.deregister("object:announcement")
        if program.poll() is None:
            program.kill()
            program.wait()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: announcement_over_atspi.py path/to/masse-molaire", file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1])
