// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows and where, at 96 pixels per inch with a default
// font whose digits are 13 pixels high. The values come from
// design/window.json, which the web page is built from too. Texts are UTF-8.
#pragma once

#include "calc/calculation.h"

namespace masse {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

struct LabelLayout {
    const char* name;
    Box box;
    const char* caption;
    const char* fontFamily;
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
    calc::Field field;
    const char* name;
    Box box;
    int fontPixels;
    const char* text;
    const char* hint;  // nullptr: no tooltip
    const char* accessibleName;
    const char* accessibleDescription;
    bool tabStop;  // false: takes the focus only when clicked
};

}  // namespace masse

// In it, among others: ApplicationTitle and WindowCaption; WindowBox, the
// rectangle restoring the maximized window gives back (its top-left corner
// including the frame, the size of the area inside it); LabelLayouts,
// ButtonLayouts (Button1 to Button4) and EditLayouts (in the order of
// calc::Field); GroupBox1's and Memo1's (Memo1Box is within GroupBox1);
// TabOrder; HintWakeUpMs and HintShowMs; the boxes' OK caption and the about
// text's fixed parts.
#include "design/window_design_data.h"
