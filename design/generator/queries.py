# SPDX-License-Identifier: GPL-3.0-or-later
"""Answers what the tests and scripts that drive the program ask of the
design: a text or number by its key, tab presses between controls, a
control's centre, the result as a screen reader hears it."""

from generator.derived import controls


def value(design, key):
    for part in key.split("."):
        design = design[part]
    return design


def tab_presses(design, start, end, backwards=False):
    """Tab (Shift+Tab backwards) goes round the tab order from the control's
    place, passing over controls that take the focus only when clicked."""
    order = design["tabOrder"][::-1] if backwards else design["tabOrder"]
    passed_over = {c["name"] for c in design["edits"] if c.get("tabStop") is False}
    place = order.index(start)
    following = [name for name in order[place + 1:] + order[:place + 1] if name not in passed_over]
    return following.index(end) + 1


def centre(design, name):
    box = controls(design)[name]["box"]
    if name == design["memo"]["name"]:
        outer = design["groupBox"]["box"]
        box = dict(box, left=box["left"] + outer["left"], top=box["top"] + outer["top"])
    return f'{box["left"] + box["width"] // 2} {box["top"] + box["height"] // 2}'


def result_sentence(design, result):
    """The result between the labels that play the roles on either side of
    it, each run of blanks one space: the words a screen reader hears."""
    captions = {label.get("role"): label["caption"] for label in design["labels"]}
    return " ".join(f'{captions["beforeResult"]} {result} {captions["afterResult"]}'.split())
