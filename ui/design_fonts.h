// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the window asks for in place of its design fonts.
#pragma once

#include "design/window_layout.h"

#include <QString>

namespace masse {

// Indexed by DesignFont.
using DesignFaces = PerDesignFont<QString>;

// On Windows the design names themselves, which the system maps to its own
// faces. Elsewhere the design fonts are seldom installed: the face that stands
// in for each, chosen among the installed ones.
DesignFaces FacesForDesignFonts();

}  // namespace masse
