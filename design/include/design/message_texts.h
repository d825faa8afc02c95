// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the message boxes that both editions write the same way from
// the design's fixed texts.
#pragma once

#include <string>

namespace masse {

// The about box: "réalisé avec ", the tools the edition was built with, the
// program's licence and WHERE the edition keeps the licence, the notices and
// the sources, then what the program is for.
std::string AboutText(const std::string& tools, const std::string& where);

}  // namespace masse
