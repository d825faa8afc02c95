#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Names every test a flavour skipped, and why, so that a skip is seen.

Usage: skipped_tests.py FLAVOUR LOG...

A LOG is either ctest's Testing/Temporary/LastTest.log, read test by test, or
the plain output of a suite run outside ctest, named by its file. A skip is a
whole test that ctest reports skipped, or a part of a test that passed: a
GoogleTest case, a Qt Test function, a browser test left out in one engine.
"""
import collections
import os
import re
import sys

# Source paths are shown from the project's root.
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__))) + "/"
MARKERS = [
    re.compile(r"^skipped: (?P<reason>.*)$"),                  # add_skipped_test
    re.compile(r"^SKIP\s*: (?P<what>\S+) (?P<reason>.*)$"),    # Qt Test
    re.compile(r"^skip (?P<what>.+) \((?P<reason>.*)\)$"),     # the page's harness
    re.compile(r"^(?P<what>\S+:\d+): Skipped$"),               # GoogleTest, its reason below
]


def skips_in(lines):
    """The (what, reason) of each skip in a test's output, in order."""
    found = []
    for index, line in enumerate(lines):
        for marker in MARKERS:
            match = marker.match(line.strip())
            if match:
                reason = match.groupdict().get("reason")
                if reason is None:
                    reason = lines[index + 1].strip() if index + 1 < len(lines) else ""
                what = match.groupdict().get("what")
                if what and what.startswith(ROOT):
                    what = what[len(ROOT):]
                found.append((what, reason or "no reason given"))
                break
    return found


def ctest_tests(text):
    """(name, skipped, output lines) for each test in a LastTest.log."""
    pattern = re.compile(r'^\d+/\d+ Test: (?P<name>\S+)\n.*?^Output:\n-+\n(?P<output>.*?)^<end of output>\n'
                         r'.*?^Test (?P<result>[A-Z][a-z]+)', re.M | re.S)
    for match in pattern.finditer(text):
        yield match["name"], match["result"] == "Skipped", match["output"].splitlines()


def described(owner, skips):
    """Each skip as a line: the test or log it is in, where, and why."""
    return [f"{owner}{': ' + what if what else ''}: {reason}" for what, reason in skips]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    flavour, logs = sys.argv[1], sys.argv[2:]
    lines = []
    for log in logs:
        with open(log, encoding="utf-8", errors="replace") as file:
            text = file.read()
        if "<end of output>" in text:
            for name, skipped, output in ctest_tests(text):
                lines += described(name, skips_in(output) or ([(None, "no reason given")] if skipped else []))
        else:
            lines += described(log, skips_in(text.splitlines()))
    print(f"Skipped in {flavour}: {len(lines) or 'none'}")
    # A parameterised case skips once for each parameter, in the same place.
    for line, times in collections.Counter(lines).items():
        print(f"  {line}{f' ({times} times)' if times > 1 else ''}")


if __name__ == "__main__":
    main()
