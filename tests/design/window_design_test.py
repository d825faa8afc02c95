# SPDX-License-Identifier: GPL-3.0-or-later
"""What the window's design generator derives: tab presses, default
descriptions, the formula's shape read from the core, the page's markup and
narrow order, the C++ data, the page's controls by role, the product's files, and the designs it refuses,
on small designs or changes to the real one that show each rule."""

import copy
import html
import html.parser
import json
import pathlib
import re
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "design"))
from generator import checking, cpp_header, css_style, derived, html_page, js_controls, manifest, queries, reading  # noqa: E402
from generator.metainfo import check_metainfo  # noqa: E402
from generator.refusal import DesignError  # noqa: E402


def small_design(**changes):
    design = {
        "tabOrder": ["Button1", "Edit1", "Edit3", "Edit2", "Button2"],
        "edits": [{"name": "Edit1"}, {"name": "Edit2"}, {"name": "Edit3", "tabStop": False}],
    }
    design.update(changes)
    return design


class TabPresses(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("Button1", "Edit1", 1),
            ("Edit1", "Edit2", 1),  # Edit3 is passed over
            ("Edit3", "Edit2", 1),  # from a clicked Edit3, Tab goes on from its place
            ("Button2", "Button1", 1),  # round to the first
            ("Button1", "Button2", 3),
            ("Button1", "Button1", 4),
        ]
        for start, end, presses in cases:
            with self.subTest(start=start, end=end):
                self.assertEqual(queries.tab_presses(small_design(), start, end), presses)

    def test_backwards(self):
        cases = [
            ("Edit2", "Edit1", 1),  # Edit3 is passed over
            ("Edit3", "Edit1", 1),  # from a clicked Edit3, Shift+Tab goes on from its place
            ("Button1", "Button2", 1),  # round to the last
        ]
        for start, end, presses in cases:
            with self.subTest(start=start, end=end):
                self.assertEqual(queries.tab_presses(small_design(), start, end, backwards=True), presses)

    def test_a_control_tab_never_reaches(self):
        with self.assertRaises(ValueError):
            queries.tab_presses(small_design(), "Button1", "Edit3")


class AccessibleDescription(unittest.TestCase):
    def test_cases(self):
        cases = [
            ({"hint": "un  indice, double  blanc "}, "un indice, double blanc"),
            ({"hint": "a  b", "accessibleDescription": "given"}, "given"),
            ({}, None),
        ]
        for control, description in cases:
            with self.subTest(control=control):
                self.assertEqual(derived.accessible_description(control), description)


class Elements(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attributes):
        self.found.append((tag, dict(attributes)))


def page_elements(design, shape):
    parser = Elements()
    parser.feed(html_page.form(design, shape))
    return parser.found


class Page(unittest.TestCase):
    def setUp(self):
        self.design = reading.load()
        self.shape = reading.formula_shape()
        self.elements = page_elements(self.design, self.shape)

    def test_the_controls_come_in_the_tab_order_after_the_labels(self):
        ids = [attributes["id"] for tag, attributes in self.elements
               if "id" in attributes and tag in ("button", "input", "div") and attributes.get("class") != "label"
               and not attributes["id"].startswith("Label")]
        self.assertEqual(ids, self.design["tabOrder"])

    def test_texts_with_quotes_and_markup_reach_the_page_intact(self):
        design = copy.deepcopy(self.design)
        design["edits"][0].update(text='a"<b>&\'', hint='x"y')
        edit = next(a for tag, a in page_elements(design, self.shape) if a.get("id") == design["edits"][0]["name"])
        self.assertEqual((edit["value"], edit["data-hint"]), ('a"<b>&\'', 'x"y'))

    def test_the_first_control_takes_the_focus_and_edit3_only_by_a_click(self):
        attributes = {a["id"]: a for _, a in self.elements if "id" in a}
        self.assertIn("autofocus", attributes[self.design["tabOrder"][0]])
        self.assertEqual(attributes["Edit3"]["tabindex"], "-1")
        self.assertEqual([name for name, a in attributes.items() if a.get("tabindex") == "-1"], ["Edit3"])

    def test_the_fields_take_their_part_and_reading_order_from_the_core(self):
        # The last two slots swapped, the multiplier and the last count too: the
        # page follows the core, whatever order the design lists its edits in.
        slots = self.shape["slots"]
        shape = dict(self.shape, slots=slots[:3] + [(slots[4][0], "Edit12"), slots[3]], multiplier=slots[4][1])
        elements = page_elements(self.design, shape)
        form = next(a for tag, a in elements if a.get("id") == "Form1")
        self.assertEqual(form["data-reading-order"].split(),
                         ["Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit10", "Edit12", "Edit7", "Edit8",
                          "Edit11"])
        control = {edit["field"]: edit["name"] for edit in self.design["edits"]}
        self.assertEqual(form["data-fields"].split(), [control[field] for field in shape["fields"]])
        inputs = {a["id"]: a for tag, a in elements if tag == "input"}
        cases = [
            ("Edit11", "count multiplier", "numeric"),
            ("Edit12", "count", "numeric"),
            ("Edit10", "symbol", None),
            ("Edit9", "result", None),
        ]
        for name, classes, input_mode in cases:
            with self.subTest(name=name):
                self.assertEqual((inputs[name]["class"], inputs[name].get("inputmode")), (classes, input_mode))

    def test_the_group_marks_are_classes_of_their_labels(self):
        marked = {a["id"]: c for _, a in self.elements for c in a.get("class", "").split() if c.startswith("group-")}
        self.assertEqual(marked, {"Label4": "group-start", "Label5": "group-end"})


class NarrowOrder(unittest.TestCase):
    def setUp(self):
        self.design = reading.load()
        self.shape = reading.formula_shape()

    def order(self, shape):
        return [rule.split("{")[0].lstrip("#") for rule in css_style.narrow_order(self.design, shape)]

    def test_the_formula_takes_its_place_in_reading_order_with_the_group_on_a_line_of_its_own(self):
        order = self.order(dict(self.shape, firstGroupSlot=2))
        place = self.design["narrowScreenOrder"].index("formula")
        self.assertEqual(order[:place], self.design["narrowScreenOrder"][:place])
        self.assertEqual(order[place:place + 14],
                         ["Edit1", "Edit2", "Edit3", "Edit4", "Form1::before", "Label4", "Edit5", "Edit6", "Edit7",
                          "Edit8", "Edit10", "Edit11", "Label5", "Edit12"])
        self.assertEqual(order[place + 14:], self.design["narrowScreenOrder"][place + 1:])

    def test_each_place_is_numbered_once_in_order(self):
        rules = css_style.narrow_order(self.design, self.shape)
        self.assertEqual([int(rule.split("order:")[1].rstrip("}")) for rule in rules], list(range(1, len(rules) + 1)))


# A formula.h in the plain form the generator reads, with a comment in the
# way and a last slot without its comma.
SMALL_FORMULA = """
enum class Field { A, B, C, D, E, F };  // { not a field }
inline constexpr std::array<Slot, 2> Slots{{
    {Field::A, Field::B},
    {Field::C, Field::D}
}};
inline constexpr std::size_t FirstGroupSlot = 1;
inline constexpr Field Multiplier = Field::E;
inline constexpr Field Result = Field::F;
"""


class FormulaShape(unittest.TestCase):
    def test_what_the_core_states_is_read(self):
        self.assertEqual(reading.formula_shape(SMALL_FORMULA), {
            "fields": ["A", "B", "C", "D", "E", "F"],
            "slots": [("A", "B"), ("C", "D")],
            "firstGroupSlot": 1,
            "multiplier": "E",
            "result": "F",
        })

    def test_a_statement_out_of_the_plain_form_or_not_holding_together_is_refused(self):
        cases = [
            ("no result", SMALL_FORMULA.replace("Result", "Outcome"), "Result"),
            ("a multiplier in an expression", SMALL_FORMULA.replace("= Field::E", "= Pick(Field::E)"), "Multiplier"),
            ("a slot's unknown field", SMALL_FORMULA.replace("Field::D}", "Field::G}"), "hold together"),
            ("a group past the slots", SMALL_FORMULA.replace("= 1;", "= 2;"), "hold together"),
        ]
        for name, source, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(DesignError, message):
                    reading.formula_shape(source)

    def test_the_core_s_own_statement_is_read_whole(self):
        shape = reading.formula_shape()
        self.assertEqual(len(shape["fields"]), len(set(shape["fields"])))
        named = [field for slot in shape["slots"] for field in slot] + [shape["multiplier"], shape["result"]]
        self.assertEqual(sorted(named), sorted(shape["fields"]), "each field has one part in the formula")


def without(controls, name):
    return [control for control in controls if control["name"] != name]


class Refused(unittest.TestCase):
    """Each fault in a changed copy of the real design, and the words that
    must name it: the control at fault, or the field no control shows."""

    def setUp(self):
        self.design = reading.load()
        self.shape = reading.formula_shape()

    def test_the_real_design_passes(self):
        checking.check(self.design, self.shape)

    def test_cases(self):
        def edit(design, name):
            return next(e for e in design["edits"] if e["name"] == name)

        def label(design, name):
            return next(e for e in design["labels"] if e["name"] == name)

        cases = [
            # A field lacking, or named wrong.
            ("an edit and its field gone", lambda d: d.update(edits=without(d["edits"], "Edit4")),
             "no edit shows the field Edit4"),
            ("an edit without a field", lambda d: edit(d, "Edit5").pop("field"), "Edit5 names no field to show"),
            ("an unknown field", lambda d: edit(d, "Edit12").update(field="Edit13"),
             "Edit12 shows the field Edit13, which calc/formula.h does not have"),
            ("a field shown twice", lambda d: edit(d, "Edit11").update(field="Edit10"),
             "Edit11 shows the field Edit10, which Edit10 shows already"),
            # The tab order broken.
            ("a button gone", lambda d: d.update(buttons=without(d["buttons"], "Button4")),
             "the tab order names Button4, which the design does not have"),
            ("a button left out of the tab order", lambda d: d["tabOrder"].remove("Button4"),
             "the tab order leaves out Button4"),
            ("the log left out of the tab order", lambda d: d["tabOrder"].remove("Memo1"),
             "the tab order leaves out Memo1"),
            ("a control twice in the tab order", lambda d: d["tabOrder"].append("Edit1"),
             "the tab order names Edit1 twice"),
            ("a label in the tab order", lambda d: d["tabOrder"].append("Label1"),
             "the tab order names Label1, which has no place in it"),
            # The labels and the narrow screen.
            ("two controls of one name", lambda d: label(d, "Label3").update(name="Button2"),
             "two controls are named Button2"),
            ("an unknown font", lambda d: label(d, "Label2").update(font="title"),
             "Label2's font title is none of the design fonts"),
            ("a group opened twice", lambda d: label(d, "Label5").update(role="groupStart"),
             "Label5 plays the role groupStart, which Label4 plays already"),
            ("a group never closed", lambda d: label(d, "Label5").pop("role"), "none of the labels plays the role groupEnd"),
            ("a control left out on a narrow screen", lambda d: d["narrowScreenOrder"].remove("Label3"),
             "the narrow screen's order leaves out Label3"),
            ("a field of the formula placed apart", lambda d: d["narrowScreenOrder"].append("Edit7"),
             "the narrow screen's order names Edit7, which \"formula\" places"),
            ("the formula not placed", lambda d: d["narrowScreenOrder"].remove("formula"),
             "the narrow screen's order must place \"formula\" once"),
            # The roles code asks the design for.
            ("an unknown role", lambda d: label(d, "Label1").update(role="heading"),
             "Label1's role heading is none of title, beforeResult, afterResult, groupStart, groupEnd"),
            ("a button's role on a label", lambda d: label(d, "Label4").update(role="run"),
             "Label4's role run is none of title, beforeResult, afterResult, groupStart, groupEnd"),
            ("a role played twice", lambda d: d["buttons"][0].update(role="run"),
             "Button2 plays the role run, which Button1 plays already"),
            ("a role played by none", lambda d: label(d, "Label3").pop("role"),
             "none of the labels plays the role afterResult"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                design = copy.deepcopy(self.design)
                change(design)
                with self.assertRaises(DesignError) as refusal:
                    checking.check(design, self.shape)
                self.assertEqual(str(refusal.exception), message)


class Header(unittest.TestCase):
    def test_quotes_and_backslashes_are_escaped(self):
        self.assertEqual(cpp_header.cpp_string('a"b\\c'), '"a\\"b\\\\c"')
        self.assertEqual(cpp_header.cpp_string(None), "nullptr")

    def test_the_edits_come_in_the_fields_order_and_the_buttons_by_their_names(self):
        design, shape = reading.load(), reading.formula_shape()
        design["edits"].reverse()
        design["buttons"] = without(design["buttons"], "Button3")
        header = cpp_header.header(design, shape)
        edits = [line.split("calc::Field::")[1].split(",")[0] for line in header.splitlines()
                 if line.startswith("    {.field = ")]
        self.assertEqual(edits, shape["fields"])
        self.assertIn("enum class ButtonName { Button1, Button2, Button4 };", header)
        self.assertIn('NamedAt(ButtonLayouts, static_cast<std::size_t>(ButtonName::Button4), "Button4")', header)


def roles_swapped(design, kind, first, second):
    """The design with the roles of two controls of a kind exchanged."""
    design = copy.deepcopy(design)
    one, other = (next(c for c in design[kind] if c["name"] == name) for name in (first, second))
    one["role"], other["role"] = other.get("role"), one.get("role")
    for control in (one, other):
        if control["role"] is None:
            control.pop("role")
    return design


class Roles(unittest.TestCase):
    """Code finds a control by the role the design gives it, never by its name."""

    def setUp(self):
        self.design = reading.load()
        self.shape = reading.formula_shape()

    def exports(self, design, shape):
        module = js_controls.controls_module(design, shape)
        return dict(re.findall(r'^export const (\w+) = document\.getElementById\("(\w+)"\);$', module, re.M))

    def test_the_page_s_controls_follow_the_roles_and_the_core_s_result(self):
        design = roles_swapped(roles_swapped(self.design, "buttons", "Button1", "Button2"), "labels", "Label2", "Label3")
        design["window"]["name"] = "Fenetre"
        exports = self.exports(design, dict(self.shape, result="Edit12"))
        self.assertEqual({key: exports[key] for key in ("form", "resultField", "log", "runButton",
                                                         "newCalculationButton", "beforeResultLabel",
                                                         "afterResultLabel", "titleLabel")},
                         {"form": "Fenetre", "resultField": "Edit12", "log": "Memo1", "runButton": "Button1",
                          "newCalculationButton": "Button2", "beforeResultLabel": "Label3",
                          "afterResultLabel": "Label2", "titleLabel": "Label1"})

    def test_the_title_is_the_page_s_heading_and_the_window_s_labels_are_named_by_role(self):
        design = roles_swapped(self.design, "labels", "Label1", "Label4")
        headings = [a["id"] for tag, a in page_elements(design, self.shape) if tag == "h1"]
        self.assertEqual(headings, ["Label4"])
        header = cpp_header.header(design, self.shape)
        self.assertIn("inline constexpr const LabelLayout& TitleLabel = LabelLayouts[3];", header)
        self.assertIn("inline constexpr const LabelLayout& GroupStartLabel = LabelLayouts[0];", header)
        self.assertIn("inline constexpr const LabelLayout& AfterResultLabel = LabelLayouts[2];", header)

    def test_the_result_sentence_is_the_result_between_its_labels_blanks_made_one(self):
        self.assertEqual(queries.result_sentence(self.design, "249.7"),
                         "la masse molaire de cette entité si elle existe est: 249.7 g/mol")
        swapped = roles_swapped(self.design, "labels", "Label2", "Label3")
        self.assertEqual(queries.result_sentence(swapped, "1.0"),
                         "g/mol 1.0 la masse molaire de cette entité si elle existe est:")


class ProductFiles(unittest.TestCase):
    def setUp(self):
        self.design = reading.load()
        self.design["product"].update(name='Masse "molaire" & co', description="l'élève <écrit>")

    def test_the_manifest_takes_the_product_s_texts_and_colours_as_json(self):
        template = '{"name": "@NAME@", "short_name": "@NAME@", "description": "@DESCRIPTION@", ' \
                   '"theme_color": "@THEME_COLOUR@", "background_color": "@BACKGROUND_COLOUR@", "lang": "fr"}'
        product = self.design["product"]
        self.assertEqual(json.loads(manifest.manifest(self.design, template)), {
            "name": product["name"], "short_name": product["name"], "description": product["description"],
            "theme_color": product["themeColour"], "background_color": product["backgroundColour"], "lang": "fr",
        })

    def test_the_page_takes_the_description_and_theme_colour_as_attributes(self):
        template = '<meta name="description" content="@DESCRIPTION@"><meta name="theme-color" content="@THEME_COLOUR@">'
        parser = Elements()
        parser.feed(html_page.page(self.design, reading.formula_shape(), template))
        self.assertEqual([a["content"] for _, a in parser.found],
                         [self.design["product"]["description"], self.design["product"]["themeColour"]])

    def test_the_metainfo_must_state_the_design_s_id_name_and_menu_entry(self):
        product = self.design["product"]

        def metainfo(id_=product["id"], name=product["name"], entry=product["id"] + ".desktop"):
            return (f'<component><id>{id_}</id><name>{html.escape(name)}</name><summary>s</summary>'
                    f'<launchable type="desktop-id">{entry}</launchable></component>')

        check_metainfo(self.design, metainfo(), "m.xml")
        cases = [
            ("another id", metainfo(id_="org.example.Other"), "<id> is 'org.example.Other'"),
            ("another name", metainfo(name="Autre"), "<name> is 'Autre'"),
            ("another menu entry", metainfo(entry="autre.desktop"), "<launchable\\[@type='desktop-id'\\]> is 'autre"),
        ]
        for name, source, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(DesignError, "^m.xml: " + message):
                    check_metainfo(self.design, source, "m.xml")


if __name__ == "__main__":
    unittest.main()
