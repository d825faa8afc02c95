# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's module of controls by role: the form, the result field,
the log, and each label and button that plays a role, found by the name the
design gives it, so that the page's code names a role and the bundler checks
each name it imports."""

from generator.derived import formula, role_players
from generator.quoting import quoted


def controls_module(design, shape):
    found = {"form": design["window"]["name"], "resultField": formula(design, shape)["result"],
             "log": design["memo"]["name"]}
    for kind, suffix in (("labels", "Label"), ("buttons", "Button")):
        found |= {f"{role}{suffix}": control["name"] for role, control in role_players(design, kind).items()}
    lines = ["// Generated from design/window.json by design/window_design.py: edit those instead.",
             *(f"export const {role} = document.getElementById({quoted(name)});" for role, name in found.items())]
    return "\n".join(lines) + "\n"
