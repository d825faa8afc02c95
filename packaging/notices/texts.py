# SPDX-License-Identifier: GPL-3.0-or-later
"""The full texts the notices carry: a Debian copyright file whole, and the
licences it names by their place in /usr/share/common-licenses."""
import os
import re

from catalogue import COMMON_LICENCES

_COMMON_LICENCE = re.compile(re.escape(COMMON_LICENCES) + r"/([A-Za-z0-9+-]+(?:\.[0-9]+)*)")


def add_debian_copyright(texts, package, version, path):
    """Adds the copyright file and the common licences it refers to; returns
    the titles a part's entry lists."""
    with open(path, encoding="utf-8", errors="replace") as copyright_file:
        content = copyright_file.read()
    title = f"Debian's copyright file of {package} {version}"
    texts[title] = content
    titles = [title]
    for name in sorted(set(_COMMON_LICENCE.findall(content))):
        # GPL and LGPL are links to the latest versions: each text once.
        licence = os.path.realpath(os.path.join(COMMON_LICENCES, name))
        if os.path.isfile(licence) and licence not in titles:
            if licence not in texts:
                with open(licence, encoding="utf-8") as licence_file:
                    texts[licence] = licence_file.read()
            titles.append(licence)
    return titles


def first_copyright(path):
    """The first Copyright field of a machine-readable copyright file: the
    holders of the work as a whole."""
    with open(path, encoding="utf-8", errors="replace") as copyright_file:
        match = re.search(r"^Copyright:[ \t]*(.*(?:\n[ \t]+.*)*)", copyright_file.read(), re.M)
    if not match:
        return ""
    return " ".join(line.strip() for line in match.group(1).splitlines() if line.strip() != ".")
