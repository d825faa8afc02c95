#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a link whose linker traces the files it takes (-Wl,--trace), keeps
that trace in TRACE for the notices, and passes on anything else it printed.

Usage: link_trace.py TRACE COMMAND [ARG...]
"""
import re
import subprocess
import sys

# Objects are .o, or .obj as CMake names them for Windows.
TAKEN = re.compile(r"\.(o|obj|a)(\(.*\))?$")

trace, command = sys.argv[1], sys.argv[2:]
result = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False)
taken = []
for line in result.stdout.splitlines():
    if TAKEN.search(line):
        taken.append(line)
    else:
        print(line)
if result.returncode == 0:
    with open(trace, "w", encoding="utf-8") as out:
        out.write("".join(f"{line}\n" for line in taken))
sys.exit(result.returncode)
