# SPDX-License-Identifier: GPL-3.0-or-later
"""What the design says once read, as more than one output needs it: its
controls by name, their accessible descriptions, the formula in the design's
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


def formula(design, shape):
    """The formula in the design's control names: every field's control in the
    core's order, the slots, the group's marks and multiplier, the result, and
    the order it reads in."""
    control = {edit["field"]: edit["name"] for edit in design["edits"]}
    marks = {label["marks"]: label["name"] for label in design["labels"] if "marks" in label}
    slots = [{"symbol": control[symbol], "count": control[count]} for symbol, count in shape["slots"]]
    return {
        "fields": [control[field] for field in shape["fields"]],
        "slots": slots,
        "firstGroupSlot": shape["firstGroupSlot"],
        "groupStart": marks["groupStart"],
        "groupEnd": marks["groupEnd"],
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
