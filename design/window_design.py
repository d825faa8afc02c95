#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window design's generator on the command line, as CMake, the scripts
and the tests run it: its commands and their help are generator/commands.py's."""

import sys

from generator import commands

if __name__ == "__main__":
    commands.main(sys.argv[1:])
