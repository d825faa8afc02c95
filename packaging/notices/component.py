# SPDX-License-Identifier: GPL-3.0-or-later
"""What the notices and the bill of materials say of each part that ships."""
from dataclasses import dataclass, field


@dataclass(frozen=True)
class DebianSource:
    """A Debian source package, exactly: its .dsc names every file of it."""
    name: str
    version: str
    dsc: str
    dsc_sha256: str
    release: str


@dataclass
class Component:
    key: str
    name: str
    version: str
    supplier: str
    # An SPDX licence expression.
    licence: str
    copyright: str
    # The shipped files it is in, relative to the package's folder.
    files: list = field(default_factory=list)
    debian_source: DebianSource | None = None
    # Further Debian sources its binaries were built from.
    built_using: list = field(default_factory=list)
    # How this project built it, when it did.
    built_with: str = ""
    # Where the full texts of its notices are: the title of each text in the
    # notices file.
    texts: list = field(default_factory=list)


@dataclass
class Notices:
    """Everything one package says of itself."""
    program: Component
    components: list
    # Full texts by title, each written once however many parts refer to it.
    texts: dict
