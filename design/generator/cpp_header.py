# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the C++ header the Qt window and the page's binding build from."""

from generator.derived import accessible_description, capitalised
from generator.quoting import quoted
from generator.reading import DESIGN_FONTS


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
        f'inline constexpr char FormName[] = {cpp_string(design["window"]["name"])};',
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
    lines += ["};", "// The labels by the role each plays in the window."]
    for place, label in enumerate(design["labels"]):
        if "role" in label:
            lines.append(f'inline constexpr const LabelLayout& {capitalised(label["role"])}Label = LabelLayouts[{place}];')
    lines += [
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
        f'inline constexpr char AboutLicence[] = {cpp_string(design["boxes"]["aboutLicence"])};',
        f'inline constexpr char AboutWhere[] = {cpp_string(design["boxes"]["aboutWhere"])};',
        "",
        "}  // namespace masse",
        "",
    ]
    return "\n".join(lines)
