# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's one style sheet: the design's geometry and fonts as custom
properties, the hand-written sheet, and the narrow screen's rules and order."""

import re

from generator.derived import controls, formula_layout, narrow_screen
from generator.quoting import quoted
from generator.reading import FORMULA_PLACE


def without_comments(sheet):
    return re.sub(r"\n*/\*.*?\*/", "", sheet, flags=re.S)


def narrow_order(design, shape):
    """Each control's place on a narrow screen, the formula's in reading
    order; the line break before the group is the form's ::before."""
    names = []
    for name in design["narrowScreenOrder"]:
        names += formula_layout(design, shape) if name == FORMULA_PLACE else [name]
    return [f'#{name or design["window"]["name"] + "::before"}{{order:{place}}}' for place, name in enumerate(names, start=1)]


def style(design, shape, sheet, narrow_sheet):
    """The custom properties, the sheet, then the narrow screen's rules under
    their query, in one file so that a phone waits for one fetch, and without
    comments but the licence's: what travels to every phone is kept small."""
    window, fonts = design["window"], design["fonts"]
    rules = [f':root{{--window-colour:{design["product"]["backgroundColour"]}}}',
             f'#{window["name"]}{{--width:{window["width"]}px;--height:{window["height"]}px;'
             f'--default-font-family:{quoted(fonts["default"])};'
             f'--parenthesis-font-family:{quoted(fonts["parenthesis"])};'
             f'--stand-ins:{",".join(map(quoted, fonts["standIns"]))};'
             f'--default-font-size:{fonts["defaultPixels"]}px}}']
    for name, control in controls(design).items():
        box = control["box"]
        properties = [f"--{key}:{box[key]}px" for key in ("left", "top", "width", "height")]
        if "fontPixels" in control:
            properties.append(f'--font-size:{control["fontPixels"]}px')
        rules.append(f"#{name}{{{';'.join(properties)}}}")
    licence, rest = sheet.split("\n", 1)
    narrow = without_comments(narrow_sheet.split("\n", 1)[1]).strip("\n")
    order = "\n".join(narrow_order(design, shape))
    return ("\n".join([licence, *rules]) + without_comments(rest)
            + f"\n@media {narrow_screen(design)} {{\n{narrow}\n{order}\n}}\n")
