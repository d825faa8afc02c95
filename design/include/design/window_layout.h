// SPDX-License-Identifier: GPL-3.0-or-later
// The types the window's design is stated in, at 96 pixels per inch with a
// default font whose digits are 13 pixels high, and the checks the generated
// design (window_design_data.h) passes through the compiler. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/formula.h"

namespace masse {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// The design's fonts, as window.json names them under "fonts" and in a
// label's "font".
enum class DesignFont { Default, Parenthesis };
inline constexpr std::size_t DesignFontCount = 2;

// One entry for each design font, indexed by it.
template <typename Entry>
using PerDesignFont = std::array<Entry, DesignFontCount>;

constexpr std::size_t IndexOf(DesignFont font) {
    return static_cast<std::size_t>(font);
}

struct LabelLayout {
    const char* name;
    Box box;
    const char* caption;
    DesignFont font;
    int fontPixels;
};

struct ButtonLayout {
    const char* name;
    Box box;
    const char* caption;
    const char* hint;                   // nullptr: no tooltip
    const char* accessibleDescription;  // nullptr: none
};

// A field's height follows its font; the heights here are those it has with
// the design font, and a field never grows past its own.
struct EditLayout {
    calc::Field field;  // what the control shows
    const char* name;
    Box box;
    int fontPixels;
    const char* text;
    const char* hint;  // nullptr: no tooltip
    const char* accessibleName;
    const char* accessibleDescription;
    bool tabStop;  // false: takes the focus only when clicked
};

// The edits are a table indexed by calc::Field: one for each field, in the
// fields' order.
template <std::size_t Count>
constexpr bool OneEditPerFieldInOrder(const EditLayout (&edits)[Count]) {
    if (Count != calc::FieldCount) return false;
    for (std::size_t i = 0; i < Count; ++i) {
        if (edits[i].field != static_cast<calc::Field>(i)) return false;
    }
    return true;
}

// Entry `index` of a table of layouts is the control named `name`: what
// binds a generated enumeration of the controls to the table's order.
template <typename Layout, std::size_t Count>
constexpr bool NamedAt(const Layout (&layouts)[Count], std::size_t index, std::string_view name) {
    return index < Count && layouts[index].name == name;
}

}  // namespace masse
