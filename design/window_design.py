#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's design, read from window.json, for everything that needs it.

window.json states once what the window shows and where, at 96 pixels per
inch with a default font whose digits are 13 pixels high: each control's name,
box, caption or initial text, font size, hint and accessible texts, the tab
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
  manifest TEMPLATE OUT     the web manifest: TEMPLATE with "@NAME@", "@DESCRIPTION@",
                            "@THEME_COLOUR@" and "@BACKGROUND_COLOUR@" filled in
  metainfo SOURCE OUT       SOURCE, the AppStream metainfo, copied once its id, name
                            and menu entry are checked to be the design's
  get KEY                   one text or number, by its key path (e.g. caption, hintTimings.showMs)
  formula                   the formula's shape in the design's control names, as JSON
  tab-presses FROM TO       how many Tab presses take the focus from one control to another
  shift-tab-presses FROM TO the same with Shift+Tab
  centre NAME               a control's centre, "x y" in design pixels

Every command first checks the design against the formula's shape and
itself, and stops naming the control at fault.
"""

import html
import json
import pathlib
import re
import sys
import xml.etree.ElementTree

DESIGN_FILE = pathlib.Path(__file__).with_name("window.json")
FORMULA_FILE = pathlib.Path(__file__).resolve().parents[1] / "calc" / "include" / "calc" / "formula.h"
FORMULA_NAME = "calc/formula.h"

# A label's "font" and the fonts' keys in window.json, with their names in
# window_layout.h's DesignFont, in its order.
DESIGN_FONTS = {"default": "Default", "parenthesis": "Parenthesis"}
# What a label's "marks" may say, and the class the page gives it.
GROUP_MARKS = {"groupStart": "group-start", "groupEnd": "group-end"}
# The place of the formula in narrowScreenOrder.
FORMULA_PLACE = "formula"


class DesignError(Exception):
    """A design the generator refuses, with what is wrong and where."""


def load():
    with DESIGN_FILE.open(encoding="utf-8") as file:
        return json.load(file)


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


# The formula's shape, as the core states it.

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


def roles(shape):
    """Each field's part in the formula: symbol, count, multiplier or result."""
    found = {symbol: "symbol" for symbol, _ in shape["slots"]}
    found.update({count: "count" for _, count in shape["slots"]})
    found[shape["multiplier"]] = "multiplier"
    found[shape["result"]] = "result"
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


# What the generator refuses.

def check(design, shape):
    """Stops at the first fault: a control named twice, an edit that shows no
    field or one the core does not have, a field no edit shows, a label font
    or mark the design does not know, a tab order that leaves out, repeats or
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

    marks = {}
    for label in design["labels"]:
        if label["font"] not in DESIGN_FONTS:
            raise DesignError(f'{label["name"]}\'s font {label["font"]} is none of the design fonts')
        mark = label.get("marks")
        if mark is None:
            continue
        if mark not in GROUP_MARKS:
            raise DesignError(f'{label["name"]} marks {mark}, which is none of {", ".join(GROUP_MARKS)}')
        if mark in marks:
            raise DesignError(f'{label["name"]} marks {mark}, which {marks[mark]} marks already')
        marks[mark] = label["name"]
    for mark in GROUP_MARKS:
        if mark not in marks:
            raise DesignError(f"no label marks {mark}")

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


def quoted(content):
    """Between double quotes, as C++ and CSS both write a string."""
    return '"' + content.replace("\\", "\\\\").replace('"', '\\"') + '"'


# The C++ data.

def cpp_string(text):
    return "nullptr" if text is None else quoted(text)


def cpp_box(box):
    return f'{{.left = {box["left"]}, .top = {box["top"]}, .width = {box["width"]}, .height = {box["height"]}}}'


def cpp_fields(**members):
    return "{" + ", ".join(f".{name} = {value}" for name, value in members.items()) + "}"


def header(design, shape):
    fonts, product = design["fonts"], design["product"]
    edits = sorted(design["edits"], key=lambda edit: shape["fields"].index(edit["field"]))
    buttons = [button["name"] for button in design["buttons"]]
    lines = [
        "// Generated from design/window.json by design/window_design.py: edit those instead.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "#include <iterator>",
        "",
        '#include "calc/formula.h"',
        '#include "design/window_layout.h"',
        "",
        "namespace masse {",
        "",
        f'inline constexpr char ApplicationId[] = {cpp_string(product["id"])};',
        f'inline constexpr char ApplicationName[] = {cpp_string(product["name"])};',
        f'inline constexpr char ApplicationTitle[] = {cpp_string(design["applicationTitle"])};',
        f'inline constexpr char WindowCaption[] = {cpp_string(design["caption"])};',
        f'inline constexpr Box WindowBox{cpp_box(design["window"])};',
        "",
    ]
    for key, name in DESIGN_FONTS.items():
        lines.append(f'inline constexpr char {name}FontFamily[] = {cpp_string(fonts[key])};')
    lines += [
        "// Indexed by DesignFont.",
        "inline constexpr const char* DesignFontFamilies[] = {"
        + ", ".join(f"{name}FontFamily" for name in DESIGN_FONTS.values()) + "};",
        "static_assert(std::size(DesignFontFamilies) == DesignFontCount);",
        *(f"static_assert(IndexOf(DesignFont::{name}) == {i});" for i, name in enumerate(DESIGN_FONTS.values())),
        "// Where a design font is not installed, the first of these that is.",
        "inline constexpr const char* StandInFaces[] = {" + ", ".join(map(cpp_string, fonts["standIns"])) + "};",
        f'inline constexpr int DefaultFontPixels = {fonts["defaultPixels"]};',
        f'inline constexpr int DesignDigitHeight = {fonts["designDigitHeight"]};',
        "",
        f'inline constexpr int HintWakeUpMs = {design["hintTimings"]["wakeUpMs"]};',
        f'inline constexpr int HintShowMs = {design["hintTimings"]["showMs"]};',
        "",
        "inline constexpr LabelLayout LabelLayouts[] = {",
    ]
    for label in design["labels"]:
        lines.append("    " + cpp_fields(name=cpp_string(label["name"]), box=cpp_box(label["box"]),
                                         caption=cpp_string(label["caption"]),
                                         font=f'DesignFont::{DESIGN_FONTS[label["font"]]}',
                                         fontPixels=label["fontPixels"]) + ",")
    lines += [
        "};",
        "",
        "// The buttons by name, each standing for its index in ButtonLayouts.",
        "enum class ButtonName { " + ", ".join(buttons) + " };",
        f"inline constexpr std::size_t ButtonCount = {len(buttons)};",
        "",
        "inline constexpr ButtonLayout ButtonLayouts[] = {",
    ]
    for button in design["buttons"]:
        lines.append("    " + cpp_fields(name=cpp_string(button["name"]), box=cpp_box(button["box"]),
                                         caption=cpp_string(button["caption"]),
                                         hint=cpp_string(button.get("hint")),
                                         accessibleDescription=cpp_string(accessible_description(button))) + ",")
    lines += [
        "};",
        "static_assert(std::size(ButtonLayouts) == ButtonCount);",
        *(f"static_assert(NamedAt(ButtonLayouts, static_cast<std::size_t>(ButtonName::{name}), {quoted(name)}));"
          for name in buttons),
        "",
        "// One for each field, in the order of calc::Field.",
        "inline constexpr EditLayout EditLayouts[] = {",
    ]
    for edit in edits:
        lines.append("    " + cpp_fields(field=f'calc::Field::{edit["field"]}', name=cpp_string(edit["name"]),
                                         box=cpp_box(edit["box"]), fontPixels=edit["fontPixels"],
                                         text=cpp_string(edit["text"]), hint=cpp_string(edit.get("hint")),
                                         accessibleName=cpp_string(edit["accessibleName"]),
                                         accessibleDescription=cpp_string(accessible_description(edit)),
                                         tabStop="true" if edit.get("tabStop", True) else "false") + ",")
    lines += [
        "};",
        "static_assert(OneEditPerFieldInOrder(EditLayouts),",
        '              "design/window.json: one edit for each field of calc/formula.h, in its order");',
        "",
        "// The formula's shape as design/window_design.py read it for the page:",
        "// the same as the core's, or the page would not be the window.",
        f'static_assert(calc::Slots.size() == {len(shape["slots"])});',
        *(f"static_assert(calc::Slots[{i}].symbol == calc::Field::{symbol} && "
          f"calc::Slots[{i}].count == calc::Field::{count});"
          for i, (symbol, count) in enumerate(shape["slots"])),
        f'static_assert(calc::FirstGroupSlot == {shape["firstGroupSlot"]});',
        f'static_assert(calc::Multiplier == calc::Field::{shape["multiplier"]});',
        f'static_assert(calc::Result == calc::Field::{shape["result"]});',
        "",
    ]
    group, memo = design["groupBox"], design["memo"]
    lines += [
        f'inline constexpr Box GroupBox1Box{cpp_box(group["box"])};',
        f'inline constexpr char GroupBox1Caption[] = {cpp_string(group["caption"])};',
        f'inline constexpr Box Memo1Box{cpp_box(memo["box"])};',
        f'inline constexpr int Memo1FontPixels = {memo["fontPixels"]};',
        f'inline constexpr char Memo1FirstLine[] = {cpp_string(memo["firstLine"])};',
        f'inline constexpr char Memo1AccessibleName[] = {cpp_string(memo["accessibleName"])};',
        f'inline constexpr char Memo1AccessibleDescription[] = {cpp_string(memo["accessibleDescription"])};',
        "",
        "inline constexpr const char* TabOrder[] = {",
        "    " + ", ".join(cpp_string(name) for name in design["tabOrder"]) + ",",
        "};",
        "",
        f'inline constexpr char OkCaption[] = {cpp_string(design["boxes"]["ok"])};',
        f'inline constexpr char AboutTextBefore[] = {cpp_string(design["boxes"]["aboutBefore"])};',
        f'inline constexpr char AboutTextAfter[] = {cpp_string(design["boxes"]["aboutAfter"])};',
        "",
        "}  // namespace masse",
        "",
    ]
    return "\n".join(lines)


# The web page.

def text(content):
    return html.escape(content, quote=False)


def attribute(content):
    """A value between double quotes."""
    return text(content).replace('"', "&quot;")


def attributes(pairs):
    return "".join(f' {name}="{attribute(str(value))}"' if value is not True else f" {name}"
                   for name, value in pairs if value is not None and value is not False)


# A phone shows the digit keyboard for counts and the multiplier, which are
# digits nearly always, and writes a symbol's first letter as a capital
# without correcting it into a word. Each field's part is also its class.
KEYBOARDS = {
    "symbol": [("autocapitalize", "sentences"), ("autocorrect", "off")],
    "count": [("inputmode", "numeric"), ("autocorrect", "off")],
    "multiplier": [("inputmode", "numeric"), ("autocorrect", "off")],
    "result": [],
}
CLASSES = {"symbol": "symbol", "count": "count", "multiplier": "count multiplier", "result": "result"}


def edit_element(edit, role):
    pairs = [("id", edit["name"]), ("class", CLASSES[role]),
             ("type", "text"), *KEYBOARDS[role], ("value", edit["text"]),
             ("tabindex", "-1" if edit.get("tabStop") is False else None),
             ("spellcheck", "false"), ("autocomplete", "off"),
             ("aria-label", edit["accessibleName"]), ("aria-description", accessible_description(edit)),
             ("data-hint", edit.get("hint"))]
    return f"<input{attributes(pairs)}>"


def button_element(button, first):
    pairs = [("id", button["name"]), ("type", "button"), ("autofocus", first),
             ("aria-description", accessible_description(button)), ("data-hint", button.get("hint"))]
    return f'<button{attributes(pairs)}>{text(button["caption"])}</button>'


def log_elements(design):
    group, memo = design["groupBox"], design["memo"]
    pairs = [("id", memo["name"]), ("role", "textbox"), ("aria-multiline", "true"),
             ("contenteditable", "plaintext-only"), ("tabindex", "0"), ("spellcheck", "false"),
             ("aria-label", memo["accessibleName"]), ("aria-description", memo["accessibleDescription"])]
    # The log's first line and the empty line after it, in the log view's first block.
    return (f'<fieldset id="{group["name"]}">\n<legend>{text(group["caption"])}</legend>\n'
            f'<div{attributes(pairs)}><div class="log-block">{text(memo["firstLine"])}\n\n'
            f'</div><br class="log-end"></div>\n</fieldset>')


def narrow_screen(design):
    """Narrower than the window by any fraction of a pixel, written without the
    range syntax that Safari before 16.4 does not read."""
    return f'(max-width: {design["window"]["width"] - 0.02:.2f}px)'


def form(design, shape):
    timings = design["hintTimings"]
    part = roles(shape)
    shown = formula(design, shape)
    lines = [f'<main id="Form1" data-hint-wake-up-ms="{timings["wakeUpMs"]}" '
             f'data-hint-show-ms="{timings["showMs"]}" data-narrow-screen="{narrow_screen(design)}" '
             f'data-fields="{" ".join(shown["fields"])}" data-result="{shown["result"]}" '
             f'data-reading-order="{" ".join(shown["readingOrder"])}">']
    for label in design["labels"]:
        element = "h1" if label["name"] == "Label1" else "div"
        kind = " ".join(["label"] + (["parenthesis"] if label["font"] == "parenthesis" else [])
                        + ([GROUP_MARKS[label["marks"]]] if "marks" in label else []))
        lines.append(f'<{element} id="{label["name"]}" class="{kind}">{text(label["caption"])}</{element}>')
    everything = controls(design)
    # In the tab order: the document's order is the one Tab walks.
    for name in design["tabOrder"]:
        control = everything[name]
        if control in design["buttons"]:
            lines.append(button_element(control, name == design["tabOrder"][0]))
        elif control in design["edits"]:
            lines.append(edit_element(control, part[control["field"]]))
        else:
            lines.append(log_elements(design))
    lines.append("</main>")
    return "\n".join(lines)


def page(design, shape, template):
    product = design["product"]
    filled = {"@CAPTION@": text(design["caption"]), "@FORM@": form(design, shape),
              "@APPLICATION_TITLE@": text(design["applicationTitle"]),
              "@OK@": text(design["boxes"]["ok"]),
              "@DESCRIPTION@": attribute(product["description"]),
              "@THEME_COLOUR@": attribute(product["themeColour"])}
    return re.sub("|".join(filled), lambda match: filled[match.group(0)], template)


def without_comments(sheet):
    return re.sub(r"\n*/\*.*?\*/", "", sheet, flags=re.S)


def narrow_order(design, shape):
    """Each control's place on a narrow screen, the formula's in reading
    order; the line break before the group is the form's ::before."""
    names = []
    for name in design["narrowScreenOrder"]:
        names += formula_layout(design, shape) if name == FORMULA_PLACE else [name]
    return [f'#{name or "Form1::before"}{{order:{place}}}' for place, name in enumerate(names, start=1)]


def style(design, shape, sheet, narrow_sheet):
    """The custom properties, the sheet, then the narrow screen's rules under
    their query, in one file so that a phone waits for one fetch, and without
    comments but the licence's: what travels to every phone is kept small."""
    window, fonts = design["window"], design["fonts"]
    rules = [f':root{{--window-colour:{design["product"]["backgroundColour"]}}}',
             f'#Form1{{--width:{window["width"]}px;--height:{window["height"]}px;'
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


# The product's files.

def manifest(design, template):
    product = design["product"]
    filled = {"@NAME@": product["name"], "@DESCRIPTION@": product["description"],
              "@THEME_COLOUR@": product["themeColour"], "@BACKGROUND_COLOUR@": product["backgroundColour"]}
    return re.sub("|".join(f'"{key}"' for key in filled),
                  lambda match: json.dumps(filled[match.group(0)[1:-1]], ensure_ascii=False), template)


def check_metainfo(design, source, name):
    """The software-centre entry keeps its hand-written texts; what the design
    states, it must state the same."""
    product = design["product"]
    root = xml.etree.ElementTree.fromstring(source)
    expected = [("id", product["id"]), ("name", product["name"]),
                ("launchable[@type='desktop-id']", f'{product["id"]}.desktop')]
    for path, value in expected:
        element = root.find(path)
        found = None if element is None else element.text
        if found != value:
            raise DesignError(f"{name}: <{path}> is {found!r} where the design says {value!r}")


def value(design, key):
    for part in key.split("."):
        design = design[part]
    return design


def write(path, content):
    # Make, unlike Ninja, leaves the output's folder to the command.
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def read(path):
    return pathlib.Path(path).read_text(encoding="utf-8")


def main(arguments):
    design, shape = load(), formula_shape()
    check(design, shape)
    command, operands = arguments[0], arguments[1:]
    if command == "header":
        write(operands[0], header(design, shape))
    elif command == "page":
        write(operands[1], page(design, shape, read(operands[0])))
    elif command == "style":
        write(operands[2], style(design, shape, read(operands[0]), read(operands[1])))
    elif command == "manifest":
        write(operands[1], manifest(design, read(operands[0])))
    elif command == "metainfo":
        source = pathlib.Path(operands[0]).read_bytes()
        check_metainfo(design, source, operands[0])
        pathlib.Path(operands[1]).parent.mkdir(parents=True, exist_ok=True)
        pathlib.Path(operands[1]).write_bytes(source)
    elif command == "get":
        print(value(design, operands[0]))
    elif command == "formula":
        print(json.dumps(formula(design, shape), indent=2))
    elif command == "tab-presses":
        print(tab_presses(design, *operands))
    elif command == "shift-tab-presses":
        print(tab_presses(design, *operands, backwards=True))
    elif command == "centre":
        print(centre(design, operands[0]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except DesignError as error:
        raise SystemExit(f"{DESIGN_FILE.name}: {error}") from None
