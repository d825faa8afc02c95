// VALIDER on field texts of every kind: whatever is typed, the run either
// stops at the first bad count having written nothing, or logs exactly the
// found slots and a result that their partial masses explain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/number_texts.h"
#include "tests/calc/recording_view.h"
#include "tests/robustness/expected_run.h"
#include "tests/robustness/field_texts.h"

namespace masse::robustness {
namespace {

using calc::Field;

const std::string Rule(45, '_');

// The value a number text shows, read back; "." is the separator in these tests.
double Shown(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

class CalculationProperty : public ::testing::Test {
protected:
    // Runs once on these texts, over a log and a result left by earlier work.
    void CheckRun(const Texts& texts) {
        calc::testing::RecordingView view;
        view.fields = texts;
        view.log = {"déroulement des calculs de cette masse molaire", ""};
        const std::vector<std::string> logBefore = view.log;
        const std::string resultBefore = texts[8];
        const ExpectedRun expected = Expect(texts);

        if (expected.conversionError) {
            try {
                calc::RunCalculation(state_, view);
                ADD_FAILURE() << "no conversion error";
            } catch (const calc::EConvertError& error) {
                EXPECT_EQ(error.what(), *expected.conversionError);
            }
            EXPECT_EQ(view.log, logBefore);
            EXPECT_EQ(view[Field::Edit9], resultBefore);
            EXPECT_TRUE(view.messages.empty());
            return;
        }

        calc::RunCalculation(state_, view);
        EXPECT_EQ(view.messages, std::vector<std::string>(expected.failedSlots, "attention erreur"));
        ASSERT_EQ(view.log.size(), logBefore.size() + expected.lines.size() + 5);
        EXPECT_TRUE(std::equal(logBefore.begin(), logBefore.end(), view.log.begin()));
        for (std::size_t i = 0; i < expected.lines.size(); ++i) {
            CheckSlotLine(view.log[logBefore.size() + i], expected.lines[i]);
        }

        const std::string result = view[Field::Edit9];
        EXPECT_EQ(result, calc::FixedText(expected.total));
        // One decimal up to five integer digits; six digits round to an integer.
        if (std::fabs(expected.total) < 1e5) {
            EXPECT_NEAR(Shown(result), expected.total, 0.05 + 1e-9);
        } else if (std::fabs(expected.total) < 999999.0) {
            EXPECT_NEAR(Shown(result), expected.total, 0.5 + 1e-9);
        }
        const std::vector<std::string> closing(view.log.end() - 5, view.log.end());
        EXPECT_EQ(closing, (std::vector<std::string>{Rule, " en additionnant les résultats partiels ",
                                                     " et en arrondissant au dixième ",
                                                     "on trouve M =" + result + " g/mol", Rule}));
    }

    static void CheckSlotLine(const std::string& line, const ExpectedSlotLine& expected) {
        ASSERT_TRUE(line.starts_with(expected.beforePartial)) << line.substr(0, 200);
        const std::string partialText = line.substr(expected.beforePartial.size());
        EXPECT_EQ(partialText, calc::GeneralText(expected.partial));
        // Below 2^11 the product of a count and a 53-bit mass fits in 64 bits:
        // the extended product is exact and double arithmetic gives it too.
        if (std::abs(expected.effectiveCount) <= 2048) {
            EXPECT_EQ(partialText, calc::GeneralText(expected.effectiveCount * expected.mass));
        }
        // Six significant digits are within 5E-5 of the value, relatively.
        EXPECT_NEAR(Shown(partialText), expected.partial, std::fabs(expected.partial) * 5.0001e-5);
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
        {megabyteOfBlanks + "3", megabyteOfBlanks + "3", "H", megabyteOfBlanks + "+3", "", "0", "", "0", "", "", "0", "0"},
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
