#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/number_texts.h"
#include "recording_view.h"

namespace calc {
namespace {

using testing::RecordingView;
using Lines = std::vector<std::string>;

const std::string Rule(45, '_');

Lines ClosingBlock(const std::string& result) {
    return {Rule, " en additionnant les résultats partiels ", " et en arrondissant au dixième ",
            "on trouve M =" + result + " g/mol", Rule};
}

Lines Concat(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Calculation : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator("."); }

    CalculationState state;
    RecordingView view = RecordingView::WithInitialFormula();
};

TEST_F(Calculation, InitialFormulaLogsEachSlotAndTheRoundedTotal) {
    RunCalculation(state, view);
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {Cu}X 1=63.54", " calcul partiel de  M {S}  X 1=32.064",
                                " calcul partiel de  M {O}  X 4=63.9976", " calcul partiel de  M {H}  X 10=10.0797",
                                " calcul partiel de  M {O}  X 5=79.997"},
                               ClosingBlock("249.7")));
    EXPECT_EQ(view[Field::Edit9], "249.7");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(Calculation, InitialFormulaWithACommaSeparator) {
    SetDecimalSeparator(",");
    RunCalculation(state, view);
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {Cu}X 1=63,54", " calcul partiel de  M {S}  X 1=32,064",
                                " calcul partiel de  M {O}  X 4=63,9976", " calcul partiel de  M {H}  X 10=10,0797",
                                " calcul partiel de  M {O}  X 5=79,997"},
                               ClosingBlock("249,7")));
    EXPECT_EQ(view[Field::Edit9], "249,7");
}

TEST_F(Calculation, ReadsAndWritesInTheOrderTheWindowSees) {
    RunCalculation(state, view);
    const Lines expected{
        "read Edit1", "read Edit3", "read Edit5", "read Edit7", "read Edit10",                 // symbols
        "read Edit2", "read Edit4", "read Edit6", "read Edit8", "read Edit11", "read Edit12",  // counts
        "read Edit1", "read Edit2", "append  calcul partiel de  M {Cu}X 1=63.54",
        "read Edit3", "read Edit4", "append  calcul partiel de  M {S}  X 1=32.064",
        "read Edit5", "read Edit6", "append  calcul partiel de  M {O}  X 4=63.9976",
        "read Edit7", "append  calcul partiel de  M {H}  X 10=10.0797",  // a group count is not read back
        "read Edit10", "append  calcul partiel de  M {O}  X 5=79.997",
        "set Edit9=249.7", "append " + Rule, "append  en additionnant les résultats partiels ",
        "append  et en arrondissant au dixième ", "read Edit9", "append on trouve M =249.7 g/mol", "append " + Rule};
    EXPECT_EQ(view.calls, expected);
}

TEST_F(Calculation, LeavesItsVariablesAsTheLastSlotSetThem) {
    RunCalculation(state, view);
    EXPECT_EQ(state.SlotSymbols, (std::array<std::string, 5>{"Cu", "S", "O", "H", "O"}));
    EXPECT_EQ(state.SlotCounts, (std::array<std::int32_t, 5>{1, 1, 4, 2, 1}));
    EXPECT_EQ(state.GroupMultiplier, 5);
    EXPECT_EQ(state.SlotMasses, (std::array<double, 5>{63.54, 32.064, 15.9994, 1.00797, 15.9994}));
    EXPECT_TRUE(state.GroupActive);
    EXPECT_EQ(state.EffectiveCount, 5);
    EXPECT_EQ(state.EffectiveCountText, "5");
    EXPECT_EQ(state.CountAsReal, 5.0);
    EXPECT_EQ(state.PartialMassText, "79.997");
    EXPECT_NEAR(state.TotalMass, 249.6783, 1e-9);
}

TEST_F(Calculation, ResetEmptiesTheFormulaAndRestartsTheLog) {
    view.log = {"déroulement des calculs de cette masse molaire", ""};
    RunCalculation(state, view);
    const double total = state.TotalMass;
    view.calls.clear();

    ResetCalculation(state, view);
    EXPECT_EQ(view.calls, (Lines{"clear", "append  vous trouverez ici le détail des calculs ",
                                 "append effectués par l ordinateur", "set Edit1=", "set Edit3=", "set Edit5=",
                                 "set Edit7=", "set Edit10=", "set Edit2=0", "set Edit4=0", "set Edit6=0",
                                 "set Edit8=0", "set Edit9=0", "set Edit11=0", "set Edit12=0"}));
    EXPECT_EQ(view.log, (Lines{" vous trouverez ici le détail des calculs ", "effectués par l ordinateur"}));
    EXPECT_FALSE(state.GroupActive);
    EXPECT_EQ(state.SlotSymbols, (std::array<std::string, 5>{}));
    EXPECT_EQ(state.SlotMasses, (std::array<double, 5>{}));
    // A new calculation only clears what the next run does not overwrite anyway.
    EXPECT_EQ(state.SlotCounts, (std::array<std::int32_t, 5>{1, 1, 4, 2, 1}));
    EXPECT_EQ(state.GroupMultiplier, 5);
    EXPECT_EQ(state.TotalMass, total);
}

TEST_F(Calculation, RunAfterResetFindsTheEmptyEntryInEverySlot) {
    ResetCalculation(state, view);
    RunCalculation(state, view);
    EXPECT_EQ(view.log, Concat({" vous trouverez ici le détail des calculs ", "effectués par l ordinateur",
                                " calcul partiel de  M {}X 0=0", " calcul partiel de  M {}  X 0=0",
                                " calcul partiel de  M {}  X 0=0", " calcul partiel de  M {}  X 0=0",
                                " calcul partiel de  M {}  X 0=0"},
                               ClosingBlock("0.0")));
    EXPECT_EQ(view[Field::Edit9], "0.0");
}

struct GroupCase {
    const char* multiplier;
    const char* shownCount;
    const char* partialMass;
};

class GroupMultiplier : public Calculation, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupMultiplier, AppliesFromTwoOnAndOnlyToTheGroup) {
    view[Field::Edit12] = GetParam().multiplier;
    RunCalculation(state, view);
    ASSERT_GE(view.log.size(), 4u);
    EXPECT_EQ(view.log[0], " calcul partiel de  M {Cu}X 1=63.54");
    EXPECT_EQ(view.log[2], " calcul partiel de  M {O}  X 4=63.9976");
    EXPECT_EQ(view.log[3], std::string(" calcul partiel de  M {H}  X ") + GetParam().shownCount + "=" +
                               GetParam().partialMass);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, GroupMultiplier,
                         ::testing::Values(GroupCase{"1", "2", "2.01594"}, GroupCase{"0", "2", "2.01594"},
                                           GroupCase{"-3", "2", "2.01594"}, GroupCase{"2", "4", "4.03188"},
                                           GroupCase{"3", "6", "6.04782"}, GroupCase{"5", "10", "10.0797"}));

TEST_F(Calculation, CountsShowAsTypedOutsideAnActiveGroup) {
    view[Field::Edit6] = "04";
    view[Field::Edit8] = " +2";
    view[Field::Edit12] = "1";
    RunCalculation(state, view);
    EXPECT_EQ(view.log[2], " calcul partiel de  M {O}  X 04=63.9976");
    EXPECT_EQ(view.log[3], " calcul partiel de  M {H}  X  +2=2.01594");
}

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

TEST_P(BadCount, StopsTheRunBeforeAnythingIsWritten) {
    view.log = {"déroulement des calculs de cette masse molaire", ""};
    view[Field::Edit9] = "old";
    view[Field::Edit6] = GetParam();
    try {
        RunCalculation(state, view);
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.what(), "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
    EXPECT_EQ(view.log, (Lines{"déroulement des calculs de cette masse molaire", ""}));
    EXPECT_EQ(view[Field::Edit9], "old");
    for (const std::string& call : view.calls) EXPECT_EQ(call.rfind("read ", 0), 0u) << call;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadCount, ::testing::Values("abc", "", "1.5", "deux", "2147483648"));

TEST_F(Calculation, BadMultiplierStopsTheRunToo) {
    view[Field::Edit12] = "cinq";
    EXPECT_THROW(RunCalculation(state, view), EConvertError);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Calculation, FailedSlotIsReportedAndTheRunGoesOn) {
    view.appendsBeforeFailure = 2;  // the third slot's line
    RunCalculation(state, view);
    EXPECT_EQ(view.messages, Lines{"attention erreur"});
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {Cu}X 1=63.54", " calcul partiel de  M {S}  X 1=32.064",
                                " calcul partiel de  M {H}  X 10=10.0797", " calcul partiel de  M {O}  X 5=79.997"},
                               ClosingBlock("249.7")));  // the slot was added before its line failed
}

TEST_F(Calculation, GroupCountOverflowFailsThatSlotOnly) {
    view[Field::Edit8] = "2147483647";
    view[Field::Edit12] = "2";
    RunCalculation(state, view);
    EXPECT_EQ(view.messages, Lines{"attention erreur"});
    EXPECT_EQ(view.log, Concat({" calcul partiel de  M {Cu}X 1=63.54", " calcul partiel de  M {S}  X 1=32.064",
                                " calcul partiel de  M {O}  X 4=63.9976", " calcul partiel de  M {O}  X 2=31.9988"},
                               ClosingBlock("191.6")));
}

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
    ASSERT_EQ(view.log.size(), 20u);
    EXPECT_EQ(Lines(view.log.begin(), view.log.begin() + 10), Lines(view.log.begin() + 10, view.log.end()));
    EXPECT_EQ(view[Field::Edit9], "249.7");
}

}  // namespace
}  // namespace calc
