// SPDX-License-Identifier: GPL-3.0-or-later
// The reference table of element symbols and their molar masses.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace calc {

inline constexpr int ElementCount = 103;

// Entries 1 to 102 are elements; entry 103 is the empty symbol with mass 0,
// which is what an empty symbol field finds. Stored 0-based: entry j is at j - 1.
struct ElementTable {
    std::array<std::string_view, ElementCount> ElementSymbols;
    std::array<double, ElementCount> ElementMasses;
};

const ElementTable& Elements();

// The entry (0-based) whose symbol has the same length and the same bytes as
// typed: case-sensitive, nothing trimmed. Symbols are unique, so there is at
// most one, and the empty text finds the last entry.
std::optional<int> FindElement(std::string_view typed);

}  // namespace calc
