# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads window.json and the formula's shape the core states in
calc/include/calc/formula.h, and names the words window.json may use."""

import json
import pathlib
import re

from generator.refusal import DesignError

DESIGN_FILE = pathlib.Path(__file__).resolve().parents[1] / "window.json"
FORMULA_FILE = pathlib.Path(__file__).resolve().parents[2] / "calc" / "include" / "calc" / "formula.h"
FORMULA_NAME = "calc/formula.h"

# A label's "font" and the fonts' keys in window.json, with their names in
# window_layout.h's DesignFont, in its order.
DESIGN_FONTS = {"default": "Default", "parenthesis": "Parenthesis"}
# The labels' roles that mark where the formula's group opens and closes, and
# the class the page gives each.
GROUP_MARKS = {"groupStart": "group-start", "groupEnd": "group-end"}
# The roles a label or a button plays, which code asks the design for; each
# is played by one control of its kind.
ROLES = {"labels": ("title", "beforeResult", "afterResult", *GROUP_MARKS),
         "buttons": ("newCalculation", "run", "quit", "about")}
# The place of the formula in narrowScreenOrder.
FORMULA_PLACE = "formula"


def load():
    with DESIGN_FILE.open(encoding="utf-8") as file:
        return json.load(file)


def formula_shape(source=None):
    """calc/formula.h's statement: the fields in their order, the slots as
    (symbol, count) pairs, the first slot of the group, the multiplier and
    the result. The generated header has the compiler check each value read."""
    text = FORMULA_FILE.read_text(encoding="utf-8") if source is None else source
    text = re.sub(r"//[^\n]*", "", text)

    def found(pattern, what):
        match = re.search(pattern, text, re.S)
        if match is None:
            raise DesignError(f"{FORMULA_NAME}: no {what} in the plain form the generator reads")
        return match

    fields = re.findall(r"\w+", found(r"enum class Field\s*\{(.*?)\}", "enum class Field").group(1))
    slots = re.findall(r"\{\s*Field::(\w+)\s*,\s*Field::(\w+)\s*\}",
                       found(r"\bSlots\s*\{\{(.*?)\}\s*\}\s*;", "Slots").group(1))
    shape = {
        "fields": fields,
        "slots": slots,
        "firstGroupSlot": int(found(r"\bFirstGroupSlot\s*=\s*(\d+)\s*;", "FirstGroupSlot").group(1)),
        "multiplier": found(r"\bMultiplier\s*=\s*Field::(\w+)\s*;", "Multiplier").group(1),
        "result": found(r"\bResult\s*=\s*Field::(\w+)\s*;", "Result").group(1),
    }
    named = [field for slot in slots for field in slot] + [shape["multiplier"], shape["result"]]
    unknown = [field for field in named if field not in fields]
    if not slots or unknown or not 0 <= shape["firstGroupSlot"] < len(slots):
        raise DesignError(f"{FORMULA_NAME}: its slots, group or fields do not hold together")
    return shape
