// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows and where, and the product it belongs to: the
// values of design/window.json, which the web page and the package files are
// built from too, in the types of window_layout.h.
#pragma once

// In it, among others: ApplicationId, ApplicationName, ApplicationTitle and
// WindowCaption; WindowBox, the rectangle restoring the maximized window gives
// back (its top-left corner including the frame, the size of the area inside
// it); DesignFontFamilies and StandInFaces; LabelLayouts, ButtonLayouts (with
// ButtonName, their index by name) and EditLayouts (indexed by calc::Field);
// GroupBox1's and Memo1's (Memo1Box is within GroupBox1); TabOrder;
// HintWakeUpMs and HintShowMs; the boxes' OK caption and the about text's
// fixed parts.
#include "design/window_design_data.h"
