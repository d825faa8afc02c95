# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the AppStream metainfo against the design's product."""

import xml.etree.ElementTree

from generator.refusal import DesignError


def check_metainfo(design, source, name):
    """The software-centre entry keeps its hand-written texts; what the design
    states, it must state the same."""
    product = design["product"]
    root = xml.etree.ElementTree.fromstring(source)
    expected = [("id", product["id"]), ("name", product["name"]),
                ("launchable[@type='desktop-id']", f'{product["id"]}.desktop')]
    for path, value in expected:
        element = root.find(path)
        found = None if element is None else element.text
        if found != value:
            raise DesignError(f"{name}: <{path}> is {found!r} where the design says {value!r}")
