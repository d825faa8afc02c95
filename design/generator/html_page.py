# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page: its template with the form and the product's texts filled in."""

import html
import re

from generator.derived import accessible_description, controls, formula, narrow_screen
from generator.reading import GROUP_MARKS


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


def roles(shape):
    """Each field's part in the formula: symbol, count, multiplier or result."""
    found = {symbol: "symbol" for symbol, _ in shape["slots"]}
    found.update({count: "count" for _, count in shape["slots"]})
    found[shape["multiplier"]] = "multiplier"
    found[shape["result"]] = "result"
    return found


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


def form(design, shape):
    timings = design["hintTimings"]
    part = roles(shape)
    shown = formula(design, shape)
    lines = [f'<main id="{design["window"]["name"]}" data-hint-wake-up-ms="{timings["wakeUpMs"]}" '
             f'data-hint-show-ms="{timings["showMs"]}" data-narrow-screen="{narrow_screen(design)}" '
             f'data-fields="{" ".join(shown["fields"])}" '
             f'data-reading-order="{" ".join(shown["readingOrder"])}">']
    for label in design["labels"]:
        element = "h1" if label.get("role") == "title" else "div"
        kind = " ".join(["label"] + (["parenthesis"] if label["font"] == "parenthesis" else [])
                        + ([GROUP_MARKS[label["role"]]] if label.get("role") in GROUP_MARKS else []))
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
