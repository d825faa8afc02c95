# SPDX-License-Identifier: GPL-3.0-or-later
"""The error every job raises for a design or a core statement it refuses."""


class DesignError(Exception):
    """A design the generator refuses, with what is wrong and where."""
