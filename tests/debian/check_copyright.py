#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks debian/copyright against the sources with licensecheck: each file
whose licence licensecheck recognises must fall under a paragraph of that
licence, and each paragraph must name at least one file.

Usage: check_copyright.py SOURCE_ROOT (a git work tree)
"""

import subprocess
import sys
from pathlib import Path

from debian.copyright import Copyright

root = Path(sys.argv[1])
with open(root / "debian/copyright", encoding="utf-8") as file:
    copyright = Copyright(file)
files = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                       capture_output=True, text=True).stdout.split("\0")[:-1]
found = subprocess.run(["licensecheck", "--machine", "--shortname-scheme=debian,spdx", "--lines=0",
                        "--check=.*", *files], cwd=root, check=True, capture_output=True,
                       text=True).stdout

# Files that name other works' licences: debian/copyright and .reuse/dep5 say
# which licence each file has, LICENSES/ holds the licences' texts, each npm
# lockfile names the licence of each package it pins (none of which is part
# of the source).


def names_others(path):
    return (path in ("debian/copyright", ".reuse/dep5") or path.startswith("LICENSES/")
            or path.endswith("/package-lock.json"))


problems = []
for line in found.splitlines():
    path, licence = line.split("\t")
    if licence == "UNKNOWN" or names_others(path):
        continue
    declared = copyright.find_files_paragraph(path).license.synopsis
    # licensecheck reads SPDX's "GPL-3.0-or-later" as GPL-3: the "or later"
    # is taken from the file's own words.
    text = (root / path).read_text(encoding="utf-8", errors="replace")
    or_later = "-or-later" in text or "any later version" in text
    if licence != declared and not (or_later and licence + "+" == declared):
        problems.append(f"{path}: licensecheck finds {licence}, debian/copyright says {declared}")

for paragraph in copyright.all_files_paragraphs():
    if not any(paragraph.matches(path) for path in files):
        problems.append(f"debian/copyright: no file matches 'Files: {' '.join(paragraph.files)}'")

if problems:
    sys.exit("check_copyright: " + "\ncheck_copyright: ".join(problems))
print(f"check_copyright: {len(files)} files agree with debian/copyright")
