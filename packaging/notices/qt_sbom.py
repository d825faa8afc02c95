# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the SPDX document Qt's build writes of itself: which of its packages
holds each installed file, and the third-party code each one compiles in."""
import re

# The identifiers of Qt's modules in its document, but for the module's name.
MODULE = "SPDXRef-Package-qtbase-qt-module-"


class QtSbom:
    def __init__(self, text):
        self.packages = {}
        self.file_owner = {}
        self.depends_on = {}
        self.licence_texts = {}
        file_ids = {}
        for block in re.split(r"\n(?=PackageName: |FileName: |LicenseID: )", text):
            fields = _fields(block)
            if "PackageName" in fields:
                self.packages[fields["SPDXID"]] = fields
            elif "FileName" in fields:
                file_ids[fields["SPDXID"]] = fields["FileName"].removeprefix("./")
            elif "LicenseID" in fields:
                self.licence_texts[fields["LicenseID"]] = fields.get("ExtractedText", "")
        for subject, relation, target in re.findall(r"^Relationship: (\S+) (\S+) (\S+)$", text, re.M):
            if relation == "CONTAINS" and target in file_ids:
                self.file_owner[file_ids[target]] = subject
            elif relation == "DEPENDS_ON":
                self.depends_on.setdefault(subject, set()).add(target)

    def owner(self, path):
        """The Qt package that installed PATH (relative to Qt's prefix), if any.
        A static module the document names without its file (the Windows
        entry point's) is found by its library's name."""
        owner = self.file_owner.get(path)
        library = re.fullmatch(r"lib/libQt6(\w+)\.a", path)
        if owner is None and library:
            for module in (library.group(1), f"{library.group(1)}Private"):
                if f"{MODULE}{module}" in self.packages:
                    return f"{MODULE}{module}"
        return owner

    def third_party_in(self, package):
        """The third-party code compiled into a Qt package: its own, that of
        the libraries Qt bundles into it, and the build machine's libraries it
        links."""
        found = set()
        pending = [package]
        seen = set()
        while pending:
            current = pending.pop()
            if current in seen:
                continue
            seen.add(current)
            for target in self.depends_on.get(current, ()):
                if "-qt-3rdparty-sources-" in target or "-system-3rdparty-" in target:
                    found.add(target)
                elif "-qt-bundled-3rdparty-module-" in target:
                    found.add(target)
                    pending.append(target)
        return sorted(found)

    def name(self, package):
        """The part's own name, as Qt's attribution file gives it."""
        fields = self.packages[package]
        match = re.search(r"^\s*Name: (.+)$", fields.get("PackageComment", ""), re.M)
        return match.group(1).strip() if match else fields["PackageName"]


def _fields(block):
    """Tag: value pairs; a <text>…</text> value may span lines. The first
    occurrence of a tag is kept."""
    fields = {}
    for tag, value in re.findall(r"^(\w+): (<text>.*?</text>|[^\n]*)", block, re.M | re.S):
        if value.startswith("<text>"):
            value = value[len("<text>"):-len("</text>")]
        fields.setdefault(tag, value)
    return fields
