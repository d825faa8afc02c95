// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the message boxes that both editions write the same way.
#pragma once

#include <string>

namespace masse {

// The default error report's text: a full stop is added after the message
// unless it is empty or ends in a full stop or a character before it in
// ASCII (a blank, a comma, a closing bracket...).
std::string ErrorReportText(const std::string& message);

// The about box: "réalisé avec ", the tools the edition was built with, and
// what the program is for.
std::string AboutText(const std::string& tools);

}  // namespace masse
