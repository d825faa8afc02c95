// SPDX-License-Identifier: GPL-3.0-or-later
// The masses are the program's own reference values, older roundings included
// (carbon 12.01175, krypton 83.3); each literal is the shortest text of its double.
// Entries 1 to 100 follow the elements' French names; the order changes no result.
#include "element_table.h"

#include <algorithm>

namespace calc {

namespace {

// Ten symbols and eight masses a row, in the table's order.
// clang-format off
constexpr ElementTable Table{
    {{
        "Ac", "Al", "Am", "Sb", "Ag", "Ar", "As", "At", "N", "Ba",
        "Bk", "Be", "Bi", "B", "Br", "Cd", "Ca", "Cf", "C", "Ce",
        "Cs", "Cl", "Cr", "Co", "Cu", "Cm", "Dy", "Es", "Er", "Eu",
        "Fe", "Fm", "F", "Fr", "Gd", "Ga", "Ge", "Hf", "He", "Ho",
        "H", "In", "I", "Ir", "Kr", "La", "Li", "Lu", "Mg", "Mn",
        "Md", "Hg", "Mo", "Nd", "Ne", "Np", "Ni", "Nb", "Au", "Os",
        "O", "Pd", "P", "Pt", "Pb", "Pu", "Po", "K", "Pr", "Pm",
        "Pa", "Ra", "Rn", "Re", "Rh", "Rb", "Ru", "Sm", "Sc", "Se",
        "Si", "Na", "S", "Sr", "Ta", "Tc", "Te", "Tb", "Tl", "Th",
        "Tm", "Ti", "W", "U", "V", "Xe", "Yb", "Y", "Zn", "Zr",
        "Lr", "Sn", "",
    }},
    {{
        227.0, 26.9815, 243.0, 121.75, 107.87, 39.948, 74.9216, 210.0,
        14.0067, 137.34, 249.0, 9.0122, 208.98, 10.811, 79.909, 112.4,
        40.08, 251.0, 12.01175, 140.12, 132.905, 35.453, 51.996, 58.9332,
        63.54, 247.0, 162.5, 254.0, 167.26, 151.96, 55.847, 253.0,
        18.9984, 223.0, 157.25, 69.72, 72.59, 178.49, 4.0026, 164.93,
        1.00797, 114.82, 126.9044, 192.2, 83.3, 138.91, 6.939, 174.97,
        24.312, 54.9381, 256.0, 200.59, 95.94, 144.24, 20.183, 237.0,
        58.71, 92.906, 196.967, 190.2, 15.9994, 106.4, 30.9738, 195.09,
        207.19, 242.0, 210.0, 39.102, 140.907, 147.0, 231.0, 226.0,
        222.0, 186.2, 102.905, 85.47, 101.07, 150.35, 44.956, 78.96,
        28.086, 22.9898, 32.064, 87.62, 180.948, 99.0, 127.6, 158.924,
        204.37, 232.038, 168.934, 47.9, 183.85, 238.03, 50.942, 131.3,
        173.04, 88.905, 65.37, 91.22, 263.0, 118.69, 0.0,
    }},
};
// clang-format on

struct IndexEntry {
    std::string_view symbol;
    int entry;
};

// The symbols in byte order, for a binary search instead of a walk of the table.
constexpr auto SymbolIndex = [] {
    std::array<IndexEntry, ElementCount> index{};
    for (int j = 0; j < ElementCount; ++j) index[static_cast<std::size_t>(j)] = {Table.ElementSymbols[j], j};
    std::sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) { return a.symbol < b.symbol; });
    return index;
}();

}  // namespace

const ElementTable& Elements() {
    return Table;
}

std::optional<int> FindElement(std::string_view typed) {
    const auto found =
        std::lower_bound(SymbolIndex.begin(), SymbolIndex.end(), typed,
                         [](const IndexEntry& entry, std::string_view text) { return entry.symbol < text; });
    if (found == SymbolIndex.end() || found->symbol != typed) return std::nullopt;
    return found->entry;
}

}  // namespace calc
