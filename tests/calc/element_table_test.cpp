// SPDX-License-Identifier: GPL-3.0-or-later
#include "element_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace calc {
namespace {

// 1-based entry numbers, as the table is known.
std::optional<int> FindEntry(std::string_view symbol) {
    // Shifts the zero-based index up by one; a missing symbol stays nullopt, so it can't be
    // mistaken for an entry number.
    const std::optional<int> entry = FindElement(symbol);
    return entry ? std::optional<int>(*entry + 1) : std::nullopt;
}

TEST(ElementTable, HasEveryElementOnceAndTheEmptyEntryLast) {
    const ElementTable& table = Elements();
    // A repeated symbol would collapse in the set and bring the size below 103.
    const std::set<std::string_view> distinct(table.ElementSymbols.begin(), table.ElementSymbols.end());
    EXPECT_EQ(distinct.size(), 103u);
    EXPECT_EQ(table.ElementSymbols[102], "");
    EXPECT_EQ(table.ElementMasses[102], 0.0);
}

TEST(ElementTable, LookupFindsEveryEntryByItsOwnSymbol) {
    const ElementTable& table = Elements();
    // If two entries shared a symbol, the lookup could return only one of the two indices and the
    // other would fail here.
    for (int j = 0; j < ElementCount; ++j) EXPECT_EQ(FindElement(table.ElementSymbols[j]), j) << j;
}

struct Lookup {
    const char* symbol;
    int entry;
    double mass;
};

class ElementLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(ElementLookup, FindsTheEntryWithItsMass) {
    const Lookup& lookup = GetParam();
    const std::optional<int> entry = FindEntry(lookup.symbol);
    // Must stop the test, since the lines below dereference the optional.
    ASSERT_TRUE(entry.has_value()) << lookup.symbol;
    EXPECT_EQ(*entry, lookup.entry);
    // Undoes the shift made by FindEntry: Cu is entry 25 and its mass is at index 24.
    EXPECT_EQ(Elements().ElementMasses[*entry - 1], lookup.mass);
}

// C, Co and Cu check that a shared first letter is not enough to match. At and Po have the same
// mass, so only the entry number tells them apart, and Sn comes after Lr, out of alphabetical
// order.
INSTANTIATE_TEST_SUITE_P(Symbols, ElementLookup,
                         ::testing::Values(Lookup{"Ac", 1, 227}, Lookup{"Cu", 25, 63.54}, Lookup{"C", 19, 12.01175},
                                           Lookup{"Co", 24, 58.9332}, Lookup{"H", 41, 1.00797}, Lookup{"Kr", 45, 83.3},
                                           Lookup{"O", 61, 15.9994}, Lookup{"S", 83, 32.064}, Lookup{"At", 8, 210},
                                           Lookup{"Po", 67, 210}, Lookup{"Zr", 100, 91.22}, Lookup{"Lr", 101, 263},
                                           Lookup{"Sn", 102, 118.69}, Lookup{"", 103, 0}));

class UnknownSymbol : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownSymbol, MatchesNothing) {
    EXPECT_FALSE(FindEntry(GetParam()).has_value());
}

// Symbols must match whole and exactly: blanks are not trimmed, case is not folded, and "Cu1" does
// not match by its beginning. A single blank finds nothing, although the empty text has an entry.
INSTANTIATE_TEST_SUITE_P(CaseBlanksAndMissingElements, UnknownSymbol,
                         ::testing::Values("No", "cu", "CU", " Cu", "Cu ", "CO", "Xx", " ", "H2O", "Cu1"));

}  // namespace
}  // namespace calc
