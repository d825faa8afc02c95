// SPDX-License-Identifier: GPL-3.0-or-later
// VALIDER on field texts of every kind, from a seeded generator and from a
// table of edge texts, each run checked by run_check.h.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "field_texts.h"
#include "run_check.h"

namespace masse::robustness {
namespace {

class CalculationProperty : public ::testing::Test {
protected:
    void CheckRun(const Texts& texts) {
        const std::optional<std::string> problem = robustness::CheckRun(state_, texts);
        EXPECT_FALSE(problem) << *problem;
    }

    calc::CalculationState state_;  // one for the whole test, as in the program
};

TEST_F(CalculationProperty, RandomFieldTexts) {
    constexpr std::uint64_t seed = 20261215;
    FieldTexts random(seed);
    for (int run = 0; run < 3000; ++run) {
        Texts texts;
        for (const int symbol : {0, 2, 4, 6, 9}) texts[symbol] = random.Symbol();
        for (const int count : {1, 3, 5, 7, 10, 11}) texts[count] = random.Count();
        texts[8] = "249.7";
        if (random.OneIn(100)) texts[static_cast<std::size_t>(random.OneIn(2) ? 0 : 3)] = random.Huge();
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run));
        CheckRun(texts);
        if (HasFailure()) return;  // the first failing run says enough
    }
}

// Counts and multipliers at the edges of 32 bits, and texts of a megabyte.
TEST_F(CalculationProperty, EdgeTexts) {
    const std::string megabyteOfBlanks(OneMegabyte, ' ');
    const std::vector<Texts> cases{
        {"Cu", "2147483647", "S", "-2147483648", "O", "$7FFFFFFF", "H", "$80000000", "", "O", "$FFFFFFFF", "1"},
        // Group counts times the multiplier: just inside, then just outside 32 bits.
        {"", "0", "", "0", "", "0", "H", "1073741823", "", "O", "-1073741824", "2"},
        {"", "0", "", "0", "", "0", "H", "1073741824", "", "O", "-1073741825", "2"},
        {"", "0", "", "0", "", "0", "Lr", "2147483647", "", "Sn", "-2147483648", "2147483647"},
        // A negative or zero multiplier leaves the group's counts as typed.
        {"", "0", "", "0", "", "0", "H", "2147483647", "", "O", "-7", "-2147483648"},
        {"Cu", "1", "S", "1", "O", "4", "H", "2", "", "O", "1", "0"},
        // The empty symbol finds the empty entry; an unknown symbol finds nothing.
        {"", "5", "No", "5", "cu", "5", " H", "5", "", "", "5", "5"},
        // A megabyte of blanks before a count is still a count; a megabyte-long symbol finds nothing.
        {megabyteOfBlanks + "3", megabyteOfBlanks + "3", "H", megabyteOfBlanks + "+3", "", "0", "", "0", "", "", "0",
         "0"},
        // The first bad count stops the run, even when a later one is bad too.
        {"Cu", "1", "S", megabyteOfBlanks, "O", "abc", "H", "2", "", "O", "1", "5"},
        {"Cu", "1", "S", "1", "O", "4", "H", "2", "", "O", "1", "2147483648"},
        {"Cu", "1", "S", "1", "O", "4", "H", "2", "", "O", "1", "-$1"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        CheckRun(cases[i]);
    }
}

}  // namespace
}  // namespace masse::robustness
