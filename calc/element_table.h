// The reference table of element symbols and their molar masses.
#pragma once

#include <array>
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

// Same length and same bytes: case-sensitive, nothing trimmed.
inline bool SymbolMatches(std::string_view typed, std::string_view symbol) { return typed == symbol; }

}  // namespace calc
