# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: checks the design, then runs one command, writing its
# output or printing its answer; the text below is the help it prints.
"""The main window's design, read from window.json, for everything that needs it.

window.json states once what the window shows and where, at 96 pixels per
inch with a default font whose digits are 13 pixels high: the form's name and
box, each control's name, box, caption or initial text, font size, hint and
accessible texts, the role a label or a button plays for the code, the tab
order, the hint timings, the captions and the fixed texts of the boxes; and
the product the window belongs to (its application id, name, description,
colours and the faces that stand in for the design fonts). Texts are the
program's own, blanks included. A box is the control's top-left corner and
size in design pixels, in the window's client area (Memo1's in GroupBox1's).
An accessible name left out is the control's caption; an accessible
description left out is its hint with its blanks simplified.

The formula's shape (which fields hold the symbols, the counts, the group's
multiplier and the result, and the slots' reading order) is the core's, read
from calc/include/calc/formula.h; each edit of the design names the field it
shows, and two labels mark where the group opens and closes.

Commands:
  header OUT                the C++ data the Qt window and the page's binding build from
  page TEMPLATE OUT         the web page: TEMPLATE with @CAPTION@, @FORM@,
                            @APPLICATION_TITLE@, @OK@, @DESCRIPTION@ and
                            @THEME_COLOUR@ filled in
  style SHEET NARROW OUT    the page's one style sheet: the window's size and fonts
                            and each control's box and font size as custom
                            properties, then SHEET, then NARROW for screens
                            narrower than the window, with the controls' order there
  controls OUT              the page's module of the controls its code needs, by role
  manifest TEMPLATE OUT     the web manifest: TEMPLATE with "@NAME@", "@DESCRIPTION@",
                            "@THEME_COLOUR@" and "@BACKGROUND_COLOUR@" filled in
  metainfo SOURCE OUT       SOURCE, the AppStream metainfo, copied once its id, name
                            and menu entry are checked to be the design's
  get KEY                   one text or number, by its key path (e.g. caption, hintTimings.showMs)
  formula                   the formula's shape in the design's control names, as JSON
  tab-presses FROM TO       how many Tab presses take the focus from one control to another
  shift-tab-presses FROM TO the same with Shift+Tab
  centre NAME               a control's centre, "x y" in design pixels
  result-sentence RESULT    the result as a screen reader hears it, in the window's words

Every command first checks the design against the formula's shape and
itself, and stops naming the control at fault.
"""

import json
import pathlib

from generator import checking, cpp_header, css_style, html_page, js_controls, manifest, metainfo, queries, reading
from generator.derived import formula
from generator.refusal import DesignError


def write(path, content):
    # Make, unlike Ninja, leaves the output's folder to the command.
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def read(path):
    return pathlib.Path(path).read_text(encoding="utf-8")


def main(arguments):
    try:
        run(arguments)
    except DesignError as error:
        raise SystemExit(f"{reading.DESIGN_FILE.name}: {error}") from None


def run(arguments):
    design, shape = reading.load(), reading.formula_shape()
    checking.check(design, shape)
    command, operands = arguments[0], arguments[1:]
    if command == "header":
        write(operands[0], cpp_header.header(design, shape))
    elif command == "page":
        write(operands[1], html_page.page(design, shape, read(operands[0])))
    elif command == "style":
        write(operands[2], css_style.style(design, shape, read(operands[0]), read(operands[1])))
    elif command == "controls":
        write(operands[0], js_controls.controls_module(design, shape))
    elif command == "manifest":
        write(operands[1], manifest.manifest(design, read(operands[0])))
    elif command == "metainfo":
        source = pathlib.Path(operands[0]).read_bytes()
        metainfo.check_metainfo(design, source, operands[0])
        pathlib.Path(operands[1]).parent.mkdir(parents=True, exist_ok=True)
        pathlib.Path(operands[1]).write_bytes(source)
    elif command == "get":
        print(queries.value(design, operands[0]))
    elif command == "formula":
        print(json.dumps(formula(design, shape), indent=2))
    elif command == "tab-presses":
        print(queries.tab_presses(design, *operands))
    elif command == "shift-tab-presses":
        print(queries.tab_presses(design, *operands, backwards=True))
    elif command == "centre":
        print(queries.centre(design, operands[0]))
    elif command == "result-sentence":
        print(queries.result_sentence(design, operands[0]))
    else:
        raise SystemExit(__doc__)
