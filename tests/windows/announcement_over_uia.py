#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The result as a Windows screen reader hears it, through UI Automation,
under Wine on the X display in DISPLAY. A listener (uia_listener.exe) asks UI
Automation for the window and subscribes to its notifications; the program
is used by the keyboard: VALIDER on the formula the window opens with must
bring one polite notification of the result in the window's words, a run that
a bad count stops none, which the next good run, heard alone after it, shows.

Wine 10's UI Automation takes the program's notifications but passes none
on: UiaRaiseNotificationEvent is a stub that returns S_OK, and
AddNotificationEventHandler answers E_NOTIMPL. Where the listener is refused,
what the program handed to UI Automation is read from Wine's trace of that
stub instead: the same call, with the same sentence and processing, that a
listener on Windows hears. The output says which was heard.

Usage: announcement_over_uia.py WINE_PREFIX DLL_PATH masse-molaire.exe uia_listener.exe
"""

import os
import queue
import re
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "ui"))
from driving import design, failing, keys, result_sentence, tabs  # noqa: E402

WITH_WINE = os.path.join(ROOT, "scripts", "with-wine")
# NotificationKind_Other, and NotificationProcessing_All: polite, as Qt maps it.
OTHER, ALL = 4, 2
# fixme:uiautomation:UiaRaiseNotificationEvent (provider, kind, processing, L"text", L"id"): stub
TRACE = re.compile(r'UiaRaiseNotificationEvent \(\w+, (\d+), (\d+), L"((?:[^"\\]|\\.)*)"')
fail = failing("announcement_over_uia")


def unescape(text):
    """A string as Wine's debugstr_w writes it."""
    simple = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(x[0-9a-fA-F]{2}|[0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1).lstrip("x"), 16)) if len(m.group(1)) > 1 else simple.get(m.group(1), m.group(1)),
                  text)


def lines_into(stream, found):
    for line in stream:
        found.put(line.rstrip("\n"))


class Heard:
    """The notifications, as (text, kind, processing), from the listener or the trace."""

    def __init__(self, listener_lines, trace_lines, through_listener):
        self.lines = listener_lines if through_listener else trace_lines
        self.through_listener = through_listener
        self.heard = []

    def take(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.1)
            except queue.Empty:
                continue
            if self.through_listener:
                match = re.match(r"notification (\d+) (\d+) (.*)", line)
                if match:
                    self.heard.append((match.group(3), int(match.group(1)), int(match.group(2))))
            else:
                match = TRACE.search(line)
                if match:
                    self.heard.append((unescape(match.group(3)), int(match.group(1)), int(match.group(2))))

    def expect(self, expected):
        deadline = time.monotonic() + 10
        while len(self.heard) < len(expected) and time.monotonic() < deadline:
            self.take(0.2)
        # Anything said late, twice, comes in this while.
        self.take(0.5)
        if self.heard != expected:
            fail(f"heard {self.heard}, not {expected}")


def main(prefix, dll_path, program_path, listener_path):
    caption = design("get", "caption")
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_QPA_PLATFORM")}
    environment.update(LC_ALL="C.UTF-8", WINEDEBUG="-all,fixme+uiautomation")
    wine = [WITH_WINE, f"--prefix={prefix}", f"--path={dll_path}"]
    program = subprocess.Popen([*wine, program_path], env=environment, stderr=subprocess.PIPE,
                               text=True, encoding="utf-8", errors="replace")
    trace_lines = queue.Queue()
    threading.Thread(target=lines_into, args=(program.stderr, trace_lines), daemon=True).start()
    listener = None
    try:
        window = subprocess.run([os.path.join(HERE, "..", "ui", "wait_for_window.sh"), "--timeout", "60",
                                 "--pid", str(program.pid)], check=True, capture_output=True,
                                text=True).stdout.strip()
        listener = subprocess.Popen([*wine, listener_path, caption], env=environment, stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, text=True, encoding="utf-8")
        listener_lines = queue.Queue()
        threading.Thread(target=lines_into, args=(listener.stdout, listener_lines), daemon=True).start()
        try:
            answer = listener_lines.get(timeout=60)
        except queue.Empty:
            fail("the listener said nothing")
        if answer != "listening" and not answer.startswith("cannot listen: IUIAutomation5::"):
            fail(f"the listener: {answer}")
        heard = Heard(listener_lines, trace_lines, answer == "listening")
        how = ("through a listener's notification handler" if heard.through_listener
               else f"through Wine's trace of UiaRaiseNotificationEvent (the listener was refused: {answer[15:]})")

        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        # The focus starts on Button1.
        keys(*tabs("Button1", "Button2"), "space")
        heard.expect([(result_sentence("249.7"), OTHER, ALL)])
        print(f"announcement_over_uia: VALIDER was heard as {heard.heard[0][0]!r}, {how}")

        keys(*tabs("Button2", "Edit6"), "ctrl+a", "a", "b", "c", *tabs("Edit6", "Button2"), "space")
        box = subprocess.run([os.path.join(HERE, "..", "ui", "wait_for_window.sh"), "--timeout", "30",
                              "--pid", str(program.pid), "--caption", design("get", "applicationTitle")],
                             check=True, capture_output=True, text=True).stdout.strip()
        keys("Escape")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        keys(*tabs("Button2", "Edit6"), "ctrl+a", "3", *tabs("Edit6", "Button2"), "space")
        heard.expect([(result_sentence("249.7"), OTHER, ALL), (result_sentence("233.7"), OTHER, ALL)])
        print(f"announcement_over_uia: nothing was heard for a bad count (box {box}), then the next result")
    finally:
        if listener is not None:
            listener.stdin.close()
            try:
                listener.wait(timeout=10)
            except subprocess.TimeoutExpired:
                listener.kill()
        program.kill()
        program.wait()
        subprocess.run(["wineserver", "--kill"], env=dict(os.environ, WINEPREFIX=prefix), check=False)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__.splitlines()[-1], file=sys.stderr)
        sys.exit(2)
    main(*sys.argv[1:])
