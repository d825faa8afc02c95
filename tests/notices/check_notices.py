#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what a package says of itself against what it holds: the program's
licence is the project's; every file has its checksum in the bill of
materials; every binary is accounted for by a part there; and every part the
bill of materials lists has its entry in the notices, naming its files.

Usage: check_notices.py PACKAGE --licence-text FILE --licence-file NAME
           --notices-file NAME --sbom-file NAME
PACKAGE is a folder, a zip or an MSI (read with msiextract).
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "notices"))
from notices_file import PART_FILES, PART_HEADER, PROGRAM_FILES  # noqa: E402

BINARIES = (".exe", ".dll", ".wasm", ".js")


def problems(folder, licence_text, licence_file, notices_file, sbom_file):
    found = []
    files = sorted(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                   for root, _, names in os.walk(folder) for name in names)
    for name in (licence_file, notices_file, sbom_file):
        if name not in files:
            return [f"{name} is missing"]
    with open(os.path.join(folder, licence_file), "rb") as shipped, open(licence_text, "rb") as project:
        if shipped.read() != project.read():
            found.append(f"{licence_file} is not the project's licence")
    with open(os.path.join(folder, sbom_file), encoding="utf-8") as sbom_text:
        sbom = json.load(sbom_text)
    with open(os.path.join(folder, notices_file), encoding="utf-8") as notices_text:
        notices = notices_text.read().replace("\r\n", "\n")

    hashes = {component["name"]: component["hashes"][0]["content"]
              for component in sbom["components"] if component["type"] == "file"}
    parts = [sbom["metadata"]["component"]] + [c for c in sbom["components"] if c["type"] != "file"]
    occurrences = {occurrence["location"] for part in parts
                   for occurrence in part.get("evidence", {}).get("occurrences", [])}
    named = _named_files(notices)
    every_named = set().union(*named.values())
    for name in files:
        if name == sbom_file:
            continue
        with open(os.path.join(folder, name), "rb") as content:
            digest = hashlib.sha256(content.read()).hexdigest()
        if name not in hashes:
            found.append(f"{name} is not in {sbom_file}")
        elif hashes[name] != digest:
            found.append(f"{name}: its checksum in {sbom_file} is not the file's")
        if name not in occurrences:
            found.append(f"{name}: no part in {sbom_file} accounts for it")
        elif name.endswith(BINARIES) and name not in every_named:
            found.append(f"{name}: {notices_file} does not name it")
    for name in set(hashes) - set(files):
        found.append(f"{sbom_file} lists {name}, which the package does not hold")
    for part in parts[1:]:
        entry = f"{part['name']} {part['version']}"
        if entry not in named:
            found.append(f"{entry} is in {sbom_file} but has no entry in {notices_file}")
        elif named[entry] != {o["location"] for o in part["evidence"]["occurrences"]}:
            found.append(f"{entry}: {notices_file} and {sbom_file} name different files")
    return found


def _named_files(notices):
    """The files the notices name, by the entry that names them: each part's
    by its "name version", the program's under None."""
    named = {}
    entry = None
    for line in notices.splitlines():
        if line.startswith(PART_HEADER):
            entry = line.removeprefix(PART_HEADER)
        for label in (PROGRAM_FILES, PART_FILES):
            if line.startswith(label):
                named.setdefault(entry, set()).update(line.removeprefix(label).split(", "))
    return named


def _unpacked(package, work):
    if os.path.isdir(package):
        return package
    if package.endswith(".zip"):
        with zipfile.ZipFile(package) as archive:
            archive.extractall(work)
        (top,) = os.listdir(work)
        return os.path.join(work, top)
    subprocess.run(["msiextract", "-C", work, package], check=True, stdout=subprocess.DEVNULL)
    (top,) = os.listdir(work)
    return os.path.join(work, top)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("package")
    for option in ("licence-text", "licence-file", "notices-file", "sbom-file"):
        parser.add_argument(f"--{option}", required=True)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        folder = _unpacked(arguments.package, work)
        found = problems(folder, arguments.licence_text, arguments.licence_file, arguments.notices_file,
                         arguments.sbom_file)
    for problem in found:
        print(f"{arguments.package}: {problem}", file=sys.stderr)
    if not found:
        print(f"{arguments.package}: every file accounted for in its notices and bill of materials")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
