# SPDX-License-Identifier: GPL-3.0-or-later
"""What the window's design generator derives: tab presses, default
descriptions, and the page's markup, on small designs that show each rule."""

import html.parser
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "design"))
import window_design  # noqa: E402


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
                self.assertEqual(window_design.tab_presses(small_design(), start, end), presses)

    def test_backwards(self):
        cases = [
            ("Edit2", "Edit1", 1),  # Edit3 is passed over
            ("Edit3", "Edit1", 1),  # from a clicked Edit3, Shift+Tab goes on from its place
            ("Button1", "Button2", 1),  # round to the last
        ]
        for start, end, presses in cases:
            with self.subTest(start=start, end=end):
                self.assertEqual(window_design.tab_presses(small_design(), start, end, backwards=True), presses)

    def test_a_control_tab_never_reaches(self):
        with self.assertRaises(ValueError):
            window_design.tab_presses(small_design(), "Button1", "Edit3")


class AccessibleDescription(unittest.TestCase):
    def test_cases(self):
        cases = [
            ({"hint": "un  indice, double  blanc "}, "un indice, double blanc"),
            ({"hint": "a  b", "accessibleDescription": "given"}, "given"),
            ({}, None),
        ]
        for control, description in cases:
            with self.subTest(control=control):
                self.assertEqual(window_design.accessible_description(control), description)


class Elements(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attributes):
        self.found.append((tag, dict(attributes)))


class Page(unittest.TestCase):
    def setUp(self):
        self.design = window_design.load()
        parser = Elements()
        parser.feed(window_design.form(self.design))
        self.elements = parser.found

    def test_the_controls_come_in_the_tab_order_after_the_labels(self):
        ids = [attributes["id"] for tag, attributes in self.elements
               if "id" in attributes and tag in ("button", "input", "div") and attributes.get("class") != "label"
               and not attributes["id"].startswith("Label")]
        self.assertEqual(ids, self.design["tabOrder"])

    def test_texts_with_quotes_and_markup_reach_the_page_intact(self):
        design = dict(self.design, edits=[dict(self.design["edits"][0], text='a"<b>&\'', hint='x"y')],
                      tabOrder=["Edit1"])
        parser = Elements()
        parser.feed(window_design.form(design))
        edit = dict(parser.found)["input"]
        self.assertEqual((edit["value"], edit["data-hint"]), ('a"<b>&\'', 'x"y'))

    def test_the_first_control_takes_the_focus_and_edit3_only_by_a_click(self):
        attributes = {a["id"]: a for _, a in self.elements if "id" in a}
        self.assertIn("autofocus", attributes[self.design["tabOrder"][0]])
        self.assertEqual(attributes["Edit3"]["tabindex"], "-1")
        self.assertEqual([name for name, a in attributes.items() if a.get("tabindex") == "-1"], ["Edit3"])


class Header(unittest.TestCase):
    def test_quotes_and_backslashes_are_escaped(self):
        self.assertEqual(window_design.cpp_string('a"b\\c'), '"a\\"b\\\\c"')
        self.assertEqual(window_design.cpp_string(None), "nullptr")


if __name__ == "__main__":
    unittest.main()
