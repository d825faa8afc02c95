// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/message_texts.h"

#include "design/window_design.h"

namespace masse {

// Puts the caller's two texts between the fixed pieces of the About message; where lands inside
// the parentheses.
std::string AboutText(const std::string& tools, const std::string& where) {
    return AboutTextBefore + tools + ", " + AboutLicence + " (" + AboutWhere + where + ")" + AboutTextAfter;
}

}  // namespace masse
