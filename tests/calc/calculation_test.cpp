// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/number_texts.h"
#include "calc/parse_count.h"
#include "design/window_design.h"
#include "recording_view.h"
#include "../closing_block.h"
#include "../golden/golden.h"

namespace calc {
namespace {

using masse::testing::ClosingBlock;
using masse::testing::LinesOf;
namespace golden = masse::testing::golden;
using testing::RecordingView;
using Lines = std::vector<std::string>;

// Drives RunCalculation and ResetCalculation through a recording view and checks the log, the
// fields and the messages they leave. A test starts from a fresh state and a view holding the
// initial formula, overwrites some fields, runs, and compares with literal lines, golden texts or
// ClosingBlock. The decimal separator is shared by the whole process, so the fixture restores it
// after each test. Concat joins slot lines and closing lines into one expected log.
Lines Concat(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Calculation : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a comma set for one test can't reach later ones, whose
    // expected texts are spelled with a dot.
    void TearDown() override { SetDecimalSeparator("."); }

    CalculationState state;
    RecordingView view = RecordingView::WithInitialFormula();
};

// The separator is the process-wide one the number texts use; texts below are
// spelled with "." and shown with it.
class InitialFormula : public Calculation, public ::testing::WithParamInterface<const char*> {
protected:
    // The search resumes after the replaced character: with "." as the parameter, searching from
    // the same place would find the same dot forever.
    std::string Shown(std::string text) const {
        for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
            text.replace(dot, 1, GetParam());
        }
        return text;
    }
};

TEST_P(InitialFormula, LogsEachSlotAndTheRoundedTotal) {
    SetDecimalSeparator(GetParam());
    RunCalculation(state, view);
    Lines expected;
    for (const std::string& line : LinesOf(golden::initial_formula)) expected.push_back(Shown(line));
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view[Field::Edit9], Shown("249.7"));
    EXPECT_TRUE(view.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Separators, InitialFormula, ::testing::Values(".", ","));

// A result field that, like a narrow window field, keeps only four characters.
class ShortResultView : public RecordingView {
public:
    // Only the result is cut, so "249.7" is held as "249." while the other fields keep their full
    // text.
    void SetFieldText(Field field, const std::string& text) override {
        RecordingView::SetFieldText(field, field == Field::Edit9 ? text.substr(0, 4) : text);
    }
};

// A closing block built from the computed total would show 249.7; expecting 249. proves that the
// field is read back after it is written.
TEST_F(Calculation, ClosingLineShowsTheResultFieldAsItHoldsIt) {
    ShortResultView shortView;
    shortView.fields = view.fields;
    RunCalculation(state, shortView);
    EXPECT_EQ(shortView[Field::Edit9], "249.");
    // Stops the test on a shorter log, where end() - 5 would point before the beginning.
    ASSERT_GE(shortView.log.size(), 5u);
    EXPECT_EQ(Lines(shortView.log.end() - 5, shortView.log.end()), ClosingBlock("249."));
}

TEST_F(Calculation, ResetEmptiesTheFormulaAndRestartsTheLog) {
    // Seeds the log so that the reset has earlier lines to discard, not just those of the run.
    view.log = {masse::Memo1FirstLine, ""};
    RunCalculation(state, view);

    ResetCalculation(state, view);
    // Symbols become empty, while counts, the result and the multiplier become "0", texts that
    // still convert to integers on the next run.
    EXPECT_EQ(view.fields, (std::array<std::string, 12>{"", "0", "", "0", "", "0", "", "0", "0", "", "0", "0"}));
    EXPECT_EQ(view.log, LinesOf(golden::reset));
    EXPECT_TRUE(view.messages.empty());

    // The next run forgets the earlier formula and its total.
    view[Field::Edit1] = "H";
    view[Field::Edit2] = "2";
    RunCalculation(state, view);
    // 2 × 1.00797 = 2.01594, shown as 2.0. The reset's own lines take the first two places in the
    // log, so slot one's line is at index 2.
    EXPECT_EQ(view[Field::Edit9], "2.0");
    EXPECT_EQ(view.log[2], " calcul partiel de  M {H}X 2=2.01594");
}

// An empty symbol is not an unknown one: it matches the table's last entry, whose mass is 0, so
// the slots are logged instead of skipped and the total is 0.0.
TEST_F(Calculation, RunAfterResetFindsTheEmptyEntryInEverySlot) {
    ResetCalculation(state, view);
    RunCalculation(state, view);
    EXPECT_EQ(view.log, Concat(LinesOf(golden::reset), LinesOf(golden::after_reset)));
    EXPECT_EQ(view[Field::Edit9], "0.0");
}

struct GroupCase {
    const char* multiplier;
    const char* shownCount;
    const char* partialMass;
};

class GroupMultiplier : public Calculation, public ::testing::WithParamInterface<GroupCase> {};

// A multiplier below 2, zero and negatives included, leaves the typed count of 2 alone. From 2 on
// it multiplies: 3 gives 2 × 3 = 6 and 6 × 1.00797 = 6.04782. The oxygen slot before the group
// keeps its 4 throughout.
TEST_P(GroupMultiplier, AppliesFromTwoOnAndOnlyToTheGroup) {
    view[Field::Edit12] = GetParam().multiplier;
    RunCalculation(state, view);
    ASSERT_GE(view.log.size(), 4u);
    EXPECT_EQ(view.log[0], " calcul partiel de  M {Cu}X 1=63.54");
    EXPECT_EQ(view.log[2], " calcul partiel de  M {O}  X 4=63.9976");
    EXPECT_EQ(view.log[3],
              std::string(" calcul partiel de  M {H}  X ") + GetParam().shownCount + "=" + GetParam().partialMass);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, GroupMultiplier,
                         ::testing::Values(GroupCase{"1", "2", "2.01594"}, GroupCase{"0", "2", "2.01594"},
                                           GroupCase{"-3", "2", "2.01594"}, GroupCase{"2", "4", "4.03188"},
                                           GroupCase{"3", "6", "6.04782"}, GroupCase{"5", "10", "10.0797"}));

// Without an active group the line repeats the typed text, not the parsed number: "04" counts as
// 4, giving 63.9976, and the blank in " +2" survives as a second space after the X.
TEST_F(Calculation, CountsShowAsTypedOutsideAnActiveGroup) {
    view[Field::Edit6] = "04";
    view[Field::Edit8] = " +2";
    view[Field::Edit12] = "1";
    RunCalculation(state, view);
    EXPECT_EQ(view.log[2], " calcul partiel de  M {O}  X 04=63.9976");
    EXPECT_EQ(view.log[3], " calcul partiel de  M {H}  X  +2=2.01594");
}

// Lookup is case-sensitive, so "cu" is as unknown as "Xx". Both slots drop out of the log and the
// total: 32.064 + 63.9976 + 10.0797 = 106.1413, shown as 106.1.
TEST_F(Calculation, UnknownSymbolsAreSkippedSilently) {
    view[Field::Edit1] = "cu";
    view[Field::Edit10] = "Xx";
    RunCalculation(state, view);
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {S}  X 1=32.064", " calcul partiel de  M {O}  X 4=63.9976",
                                " calcul partiel de  M {H}  X 10=10.0797"},
                               ClosingBlock("106.1")));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Calculation, NegativeCountsSubtract) {
    view[Field::Edit2] = "-2";
    RunCalculation(state, view);
    EXPECT_EQ(view.log[0], " calcul partiel de  M {Cu}X -2=-127.08");
    EXPECT_EQ(view[Field::Edit9], "59.1");  // 249.6783 - 3 × 63.54
}

class BadCount : public Calculation, public ::testing::WithParamInterface<const char*> {};

// The bad count sits in the third slot, after two valid ones. An untouched log and result
// therefore show that the counts are converted before the first slot is written.
TEST_P(BadCount, StopsTheRunBeforeAnythingIsWritten) {
    view.log = {masse::Memo1FirstLine, ""};
    view[Field::Edit9] = "old";
    view[Field::Edit6] = GetParam();
    const std::array<std::string, 12> fieldsBefore = view.fields;
    try {
        RunCalculation(state, view);
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
    EXPECT_EQ(view.log, (Lines{masse::Memo1FirstLine, ""}));
    EXPECT_EQ(view.fields, fieldsBefore);
    EXPECT_TRUE(view.messages.empty());
}

// 2147483648 is one more than the largest signed 32-bit integer, so it fails as a count although
// it is all digits.
INSTANTIATE_TEST_SUITE_P(Texts, BadCount, ::testing::Values("abc", "", "1.5", "deux", "2147483648"));

TEST_F(Calculation, BadMultiplierStopsTheRunToo) {
    view[Field::Edit12] = "cinq";
    EXPECT_THROW(RunCalculation(state, view), EConvertError);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Calculation, FailedSlotIsReportedAndTheRunGoesOn) {
    // Two appends succeed and the third throws; the fourth and fifth slots and the closing block
    // are still logged.
    view.appendsBeforeFailure = 2;  // the third slot's line
    RunCalculation(state, view);
    EXPECT_EQ(view.messages, Lines{"attention erreur"});
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {Cu}X 1=63.54", " calcul partiel de  M {S}  X 1=32.064",
                                " calcul partiel de  M {H}  X 10=10.0797", " calcul partiel de  M {O}  X 5=79.997"},
                               ClosingBlock("249.7")));  // the slot was added before its line failed
}

// 2147483647 converts as a count, so the run starts; only doubling it for the group leaves the
// 32-bit range. That makes it a slot failure with a message, not a conversion error that ends the
// run.
TEST_F(Calculation, GroupCountOverflowFailsThatSlotOnly) {
    view[Field::Edit8] = "2147483647";
    view[Field::Edit12] = "2";
    RunCalculation(state, view);
    EXPECT_EQ(view.messages, Lines{"attention erreur"});
    EXPECT_EQ(view.log, LinesOf(golden::overflow_multiplier_2));
}

// -1073741824 × 2 is exactly -2147483648, the smallest 32-bit integer, so the overflow check must
// let it through. The mass, about -2164599092.7, is shown in exponent form.
TEST_F(Calculation, LargestGroupCountsStillFit) {
    view[Field::Edit8] = "-1073741824";
    view[Field::Edit12] = "2";
    RunCalculation(state, view);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.log[3], " calcul partiel de  M {H}  X -2147483648=-2.1646E9");
}

TEST_F(Calculation, EachRunAppendsAFreshBlock) {
    RunCalculation(state, view);
    RunCalculation(state, view);
    // One run writes ten lines, five for the slots and five to close. Equal halves also show that
    // the total restarts; carried over, it would reach about 499.4.
    ASSERT_EQ(view.log.size(), 20u);
    EXPECT_EQ(Lines(view.log.begin(), view.log.begin() + 10), Lines(view.log.begin() + 10, view.log.end()));
    EXPECT_EQ(view[Field::Edit9], "249.7");
}

}  // namespace
}  // namespace calc
