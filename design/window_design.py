#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window's design, read from window.json, for everything that needs it.

window.json states once what the window shows and where, at 96 pixels per
inch with a default font whose digits are 13 pixels high: each control's name,
box, caption or initial text, font size, hint and accessible texts, the tab
order, the hint timings, the captions and the fixed texts of the boxes. Texts
are the program's own, blanks included. A box is the control's top-left corner
and size in design pixels, in the window's client area (Memo1's in
GroupBox1's). An accessible name left out is the control's caption; an
accessible description left out is its hint with its blanks simplified.

Commands:
  header OUT                the C++ data the Qt window and the page's binding build from
  page TEMPLATE OUT         the web page: TEMPLATE with @CAPTION@, @FORM@,
                            @APPLICATION_TITLE@ and @OK@ filled in
  style SHEET NARROW OUT    the page's one style sheet: the window's size and fonts
                            and each control's box and font size as custom
                            properties, then SHEET, then NARROW for screens
                            narrower than the window
  get KEY                   one text or number, by its key path (e.g. caption, hintTimings.showMs)
  tab-presses FROM TO       how many Tab presses take the focus from one control to another
  shift-tab-presses FROM TO the same with Shift+Tab
  centre NAME               a control's centre, "x y" in design pixels
"""

import html
import json
import pathlib
import re
import sys

DESIGN_FILE = pathlib.Path(__file__).with_name("window.json")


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


def quoted(content):
    """Between double quotes, as C++ and CSS both write a string."""
    return '"' + content.replace("\\", "\\\\").replace('"', '\\"') + '"'


# The C++ data.

def cpp_string(text):
    return "nullptr" if text is None else quoted(text)


def cpp_box(box):
    return f'{{{box["left"]}, {box["top"]}, {box["width"]}, {box["height"]}}}'


def header(design):
    fonts = design["fonts"]
    family = {"default": "DefaultFontFamily", "parenthesis": "ParenthesisFontFamily"}
    lines = [
        "// Generated from design/window.json by design/window_design.py: edit those instead.",
        "#pragma once",
        "",
        "namespace masse {",
        "",
        f'inline constexpr char ApplicationTitle[] = {cpp_string(design["applicationTitle"])};',
        f'inline constexpr char WindowCaption[] = {cpp_string(design["caption"])};',
        f'inline constexpr Box WindowBox{cpp_box(design["window"])};',
        "",
        f'inline constexpr char DefaultFontFamily[] = {cpp_string(fonts["default"])};',
        f'inline constexpr char ParenthesisFontFamily[] = {cpp_string(fonts["parenthesis"])};',
        f'inline constexpr int DefaultFontPixels = {fonts["defaultPixels"]};',
        f'inline constexpr int DesignDigitHeight = {fonts["designDigitHeight"]};',
        "",
        f'inline constexpr int HintWakeUpMs = {design["hintTimings"]["wakeUpMs"]};',
        f'inline constexpr int HintShowMs = {design["hintTimings"]["showMs"]};',
        "",
        "inline constexpr LabelLayout LabelLayouts[] = {",
    ]
    for label in design["labels"]:
        lines.append(f'    {{{cpp_string(label["name"])}, {cpp_box(label["box"])}, {cpp_string(label["caption"])}, '
                     f'{family[label["font"]]}, {label["fontPixels"]}}},')
    lines += ["};", "", "inline constexpr ButtonLayout ButtonLayouts[] = {"]
    for button in design["buttons"]:
        lines.append(f'    {{{cpp_string(button["name"])}, {cpp_box(button["box"])}, {cpp_string(button["caption"])}, '
                     f'{cpp_string(button.get("hint"))}, {cpp_string(accessible_description(button))}}},')
    lines += ["};", "", "inline constexpr EditLayout EditLayouts[] = {"]
    for edit in design["edits"]:
        lines.append(f'    {{calc::Field::{edit["name"]}, {cpp_string(edit["name"])}, {cpp_box(edit["box"])}, '
                     f'{edit["fontPixels"]}, {cpp_string(edit["text"])}, {cpp_string(edit.get("hint"))}, '
                     f'{cpp_string(edit["accessibleName"])}, {cpp_string(accessible_description(edit))}, '
                     f'{"true" if edit.get("tabStop", True) else "false"}}},')
    group, memo = design["groupBox"], design["memo"]
    lines += [
        "};",
        "",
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


def attributes(pairs):
    return "".join(f' {name}="{text(str(value)).replace(chr(34), "&quot;")}"' if value is not True else f" {name}"
                   for name, value in pairs if value is not None and value is not False)


# A phone shows the digit keyboard for counts, which are digits nearly always,
# and writes a symbol's first letter as a capital without correcting it into a word.
KEYBOARDS = {
    "symbol": [("autocapitalize", "sentences"), ("autocorrect", "off")],
    "count": [("inputmode", "numeric"), ("autocorrect", "off")],
    "result": [],
}


def edit_element(edit):
    pairs = [("id", edit["name"]), ("class", edit["holds"] if edit["holds"] != "result" else None),
             ("type", "text"), *KEYBOARDS[edit["holds"]], ("value", edit["text"]),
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


def form(design):
    timings = design["hintTimings"]
    lines = [f'<main id="Form1" data-hint-wake-up-ms="{timings["wakeUpMs"]}" '
             f'data-hint-show-ms="{timings["showMs"]}" data-narrow-screen="{narrow_screen(design)}">']
    for label in design["labels"]:
        element = "h1" if label["name"] == "Label1" else "div"
        kind = "label parenthesis" if label["font"] == "parenthesis" else "label"
        lines.append(f'<{element} id="{label["name"]}" class="{kind}">{text(label["caption"])}</{element}>')
    everything = controls(design)
    # In the tab order: the document's order is the one Tab walks.
    for name in design["tabOrder"]:
        control = everything[name]
        if control in design["buttons"]:
            lines.append(button_element(control, name == design["tabOrder"][0]))
        elif control in design["edits"]:
            lines.append(edit_element(control))
        else:
            lines.append(log_elements(design))
    lines.append("</main>")
    return "\n".join(lines)


def page(design, template):
    filled = {"@CAPTION@": text(design["caption"]), "@FORM@": form(design),
              "@APPLICATION_TITLE@": text(design["applicationTitle"]),
              "@OK@": text(design["boxes"]["ok"])}
    return re.sub("|".join(filled), lambda match: filled[match.group(0)], template)


def without_comments(sheet):
    return re.sub(r"\n*/\*.*?\*/", "", sheet, flags=re.S)


def style(design, sheet, narrow_sheet):
    """The custom properties, the sheet, then the narrow screen's rules under
    their query, in one file so that a phone waits for one fetch, and without
    comments but the licence's: what travels to every phone is kept small."""
    window, fonts = design["window"], design["fonts"]
    rules = [f'#Form1{{--width:{window["width"]}px;--height:{window["height"]}px;'
             f'--default-font-family:{quoted(fonts["default"])};'
             f'--parenthesis-font-family:{quoted(fonts["parenthesis"])};'
             f'--default-font-size:{fonts["defaultPixels"]}px}}']
    for name, control in controls(design).items():
        box = control["box"]
        properties = [f"--{key}:{box[key]}px" for key in ("left", "top", "width", "height")]
        if "fontPixels" in control:
            properties.append(f'--font-size:{control["fontPixels"]}px')
        rules.append(f"#{name}{{{';'.join(properties)}}}")
    licence, rest = sheet.split("\n", 1)
    narrow = without_comments(narrow_sheet.split("\n", 1)[1]).strip("\n")
    return ("\n".join([licence, *rules]) + without_comments(rest)
            + f"\n@media {narrow_screen(design)} {{\n{narrow}\n}}\n")


def value(design, key):
    for part in key.split("."):
        design = design[part]
    return design


def write(path, content):
    # Make, unlike Ninja, leaves the output's folder to the command.
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def main(arguments):
    design = load()
    command, operands = arguments[0], arguments[1:]
    if command == "header":
        write(operands[0], header(design))
    elif command == "page":
        template = pathlib.Path(operands[0]).read_text(encoding="utf-8")
        write(operands[1], page(design, template))
    elif command == "style":
        sheet, narrow_sheet = (pathlib.Path(path).read_text(encoding="utf-8") for path in operands[:2])
        write(operands[2], style(design, sheet, narrow_sheet))
    elif command == "get":
        print(value(design, operands[0]))
    elif command == "tab-presses":
        print(tab_presses(design, *operands))
    elif command == "shift-tab-presses":
        print(tab_presses(design, *operands, backwards=True))
    elif command == "centre":
        print(centre(design, operands[0]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
