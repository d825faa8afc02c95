# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share to drive the program by the keyboard
on an X display: the design's answers, keys pressed with xdotool, the Tab
presses between two controls, and the result sentence the window must say."""

import os
import subprocess
import sys

DESIGN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "window_design.py")


def failing(name):
    """What ends a test, its message under NAME."""
    def fail(message):
        print(f"{name}: {message}", file=sys.stderr)
        sys.exit(1)
    return fail


def design(*arguments):
    return subprocess.run([DESIGN, *arguments], check=True, capture_output=True, text=True).stdout.strip()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def tabs(start, end):
    return ["Tab"] * int(design("tab-presses", start, end))


def result_sentence(result):
    return design("result-sentence", result)
