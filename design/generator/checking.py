# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the design against the formula's shape and itself: what the
generator refuses, naming the control at fault."""

from generator.derived import formula_layout
from generator.reading import DESIGN_FONTS, FORMULA_NAME, FORMULA_PLACE, ROLES
from generator.refusal import DesignError


def check(design, shape):
    """Stops at the first fault: a control named twice, an edit that shows no
    field or one the core does not have, a field no edit shows, a label font
    the design does not know, a role unknown, doubled or played by none, a tab
    order that leaves out, repeats or
    invents a control, a narrow screen's order that does not place each
    control once."""
    names = [c["name"] for key in ("labels", "buttons", "edits") for c in design[key]]
    names += [design["groupBox"]["name"], design["memo"]["name"]]
    for name in names:
        if names.count(name) > 1:
            raise DesignError(f"two controls are named {name}")

    shown = {}
    for edit in design["edits"]:
        if "field" not in edit:
            raise DesignError(f'{edit["name"]} names no field to show')
        field = edit["field"]
        if field not in shape["fields"]:
            raise DesignError(f'{edit["name"]} shows the field {field}, which {FORMULA_NAME} does not have')
        if field in shown:
            raise DesignError(f'{edit["name"]} shows the field {field}, which {shown[field]} shows already')
        shown[field] = edit["name"]
    for field in shape["fields"]:
        if field not in shown:
            raise DesignError(f"no edit shows the field {field}")

    for label in design["labels"]:
        if label["font"] not in DESIGN_FONTS:
            raise DesignError(f'{label["name"]}\'s font {label["font"]} is none of the design fonts')
    # The labels' first: the formula's layout needs the group's marks.
    check_roles(design, "labels")

    check_order(design["tabOrder"], "the tab order",
                [c["name"] for key in ("buttons", "edits") for c in design[key]] + [design["memo"]["name"]],
                names)
    # The log sits in the group box, which the narrow screen places as a whole.
    placed = [name for name in names if name != design["memo"]["name"]]
    in_formula = [name for name in formula_layout(design, shape) if name is not None]
    order = [name for name in design["narrowScreenOrder"] if name != FORMULA_PLACE]
    if design["narrowScreenOrder"].count(FORMULA_PLACE) != 1:
        raise DesignError(f'the narrow screen\'s order must place "{FORMULA_PLACE}" once')
    for name in order:
        if name in in_formula:
            raise DesignError(f'the narrow screen\'s order names {name}, which "{FORMULA_PLACE}" places')
    check_order(order, "the narrow screen's order", [name for name in placed if name not in in_formula], names)
    check_roles(design, "buttons")


def check_roles(design, kind):
    """Each role of the kind's controls ("labels" or "buttons") played once."""
    played = {}
    for control in design[kind]:
        role = control.get("role")
        if role is None:
            continue
        if role not in ROLES[kind]:
            raise DesignError(f'{control["name"]}\'s role {role} is none of {", ".join(ROLES[kind])}')
        if role in played:
            raise DesignError(f'{control["name"]} plays the role {role}, which {played[role]} plays already')
        played[role] = control["name"]
    for role in ROLES[kind]:
        if role not in played:
            raise DesignError(f"none of the {kind} plays the role {role}")


def check_order(order, what, expected, names):
    for name in order:
        if name not in names:
            raise DesignError(f"{what} names {name}, which the design does not have")
        if name not in expected:
            raise DesignError(f"{what} names {name}, which has no place in it")
        if order.count(name) > 1:
            raise DesignError(f"{what} names {name} twice")
    for name in expected:
        if name not in order:
            raise DesignError(f"{what} leaves out {name}")
