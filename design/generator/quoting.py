# SPDX-License-Identifier: GPL-3.0-or-later
"""A string as C++ and CSS both write it, for the header and the style sheet."""


def quoted(content):
    """Between double quotes, with its quotes and backslashes escaped."""
    return '"' + content.replace("\\", "\\\\").replace('"', '\\"') + '"'
