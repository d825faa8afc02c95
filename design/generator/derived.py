# SPDX-License-Identifier: GPL-3.0-or-later
"""What the design says once read, as more than one output needs it: its
controls by name and by role, their accessible descriptions, the formula in the design's
control names and as the narrow screen lays it out, and the narrow screen."""


def simplified(text):
    return " ".join(text.split())


def accessible_description(control):
    if "accessibleDescription" in control:
        return control["accessibleDescription"]
    return simplified(control["hint"]) if "hint" in control else None


def controls(design):
    """Every control by name, the group box and the log included."""
    found = {c["name"]: c for key in ("labels", "buttons", "edits") for c in design[key]}
    for key in ("groupBox", "memo"):
        found[design[key]["name"]] = design[key]
    return found


def role_players(design, kind):
    """The labels or the buttons (kind is their key) by the role each plays."""
    return {control["role"]: control for control in design[kind] if "role" in control}


def capitalised(word):
    return word[0].upper() + word[1:]


def formula(design, shape):
    """The formula in the design's control names: every field's control in the
    core's order, the slots, the labels marking the group and its multiplier,
    the result, and the order it reads in."""
    control = {edit["field"]: edit["name"] for edit in design["edits"]}
    marks = role_players(design, "labels")
    slots = [{"symbol": control[symbol], "count": control[count]} for symbol, count in shape["slots"]]
    return {
        "fields": [control[field] for field in shape["fields"]],
        "slots": slots,
        "firstGroupSlot": shape["firstGroupSlot"],
        "groupStart": marks["groupStart"]["name"],
        "groupEnd": marks["groupEnd"]["name"],
        "multiplier": control[shape["multiplier"]],
        "result": control[shape["result"]],
        "readingOrder": [slot[part] for slot in slots for part in ("symbol", "count")] + [control[shape["multiplier"]]],
    }


def formula_layout(design, shape):
    """The formula's parts as the narrow screen lays them out: the slots before
    the group, a line break (None), the group in its parentheses, the multiplier."""
    shown = formula(design, shape)
    pairs = [[slot["symbol"], slot["count"]] for slot in shown["slots"]]
    first = shown["firstGroupSlot"]
    return ([name for pair in pairs[:first] for name in pair] + [None, shown["groupStart"]]
            + [name for pair in pairs[first:] for name in pair] + [shown["groupEnd"], shown["multiplier"]])


def narrow_screen(design):
    """Narrower than the window by any fraction of a pixel, written without the
    range syntax that Safari before 16.4 does not read."""
    return f'(max-width: {design["window"]["width"] - 0.02:.2f}px)'
