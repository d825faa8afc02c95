// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_steps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/parse_count.h"
#include "../calc/recording_view.h"
#include "../closing_block.h"
#include "../golden/golden.h"

namespace masse::web {

// A failed comparison names each step's parts rather than its bytes.
void PrintTo(const CommandStep& step, std::ostream* out) {
    *out << "{kind " << static_cast<int>(step.kind) << ", " << ::testing::PrintToString(step.text) << ", field \""
         << step.field << "\"}";
}

namespace {

using calc::Field;
using masse::testing::LinesOf;
using Steps = std::vector<CommandStep>;
namespace golden = masse::testing::golden;

// Takes the field first, as the expected lists read best, while the step itself stores kind, text,
// field. The parts that a kind of step has no use for are left as empty strings by the builders
// below.
CommandStep Set(const char* field, std::string text) {
    return {StepKind::SetFieldText, std::move(text), field};
}
CommandStep Clear() {
    return {StepKind::ClearLog, "", ""};
}
CommandStep Append(std::string line) {
    return {StepKind::AppendLogLine, std::move(line), ""};
}
CommandStep Message(std::string text) {
    return {StepKind::ShowMessage, std::move(text), ""};
}
// The text is the finished report, with its full stop where one is expected, not the bare message
// of the exception.
CommandStep ErrorReport(std::string text) {
    return {StepKind::ShowErrorReport, std::move(text), ""};
}

// Puts hand-written steps and those made from a log into one list, in the order given. The
// elements of an initializer list are const, so the steps are copied.
Steps Join(std::initializer_list<Steps> parts) {
    Steps steps;
    for (const Steps& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// One append step for each line of the expected log, in the log's order.
Steps Appends(const masse::testing::GoldenFile& log) {
    Steps steps;
    for (std::string& line : LinesOf(log)) steps.push_back(Append(std::move(line)));
    return steps;
}

// A run's steps: the log's lines, with the result set just before the closing block.
Steps RunSteps(const masse::testing::GoldenFile& log, const std::string& result) {
    // The place is counted back from the end, so the log must have at least as many lines as the
    // closing block. With 10 lines and a block of 3, the result goes in at index 7 and the list
    // ends up with 11 steps.
    Steps steps = Appends(log);
    const auto closing = static_cast<std::ptrdiff_t>(masse::testing::ClosingBlock(result).size());
    steps.insert(steps.end() - closing, Set("Edit9", result));
    return steps;
}

// The window's first formula with `text` in `field`.
FieldTexts InitialFormulaWith(Field field, std::string text) {
    // A copy of the opening texts with one replaced. The enum's value is the index, so the array
    // must keep the order of Field.
    FieldTexts fields = calc::testing::RecordingView::WithInitialFormula().fields;
    fields[static_cast<std::size_t>(field)] = std::move(text);
    return fields;
}

// One row: the texts the command finds in the fields, and every step it should leave. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct StepsCase {
    std::string name;
    Command command;
    FieldTexts fields;
    Steps expected;
};

// Named in the test's name rather than dumped as bytes.
void PrintTo(const StepsCase& stepsCase, std::ostream* out) {
    *out << stepsCase.name;
}

class CommandSteps : public ::testing::TestWithParam<StepsCase> {};

// Keeps a copy of each step as it arrives, so the list can be compared once the command is over.
struct StepVector final : StepList {
    void Add(const CommandStep& step) override { steps.push_back(step); }

    Steps steps;
};

// Each case starts from a new calculation state. Comparing whole lists checks the order as well,
// and that no step is missing or added. A command that throws must not let the exception out of
// RecordCommand: its report is the last step expected.
TEST_P(CommandSteps, AreWhatTheCommandDidInOrder) {
    calc::CalculationState state;
    StepVector recorded;
    RecordCommand(GetParam().command, state, GetParam().fields, recorded);
    EXPECT_EQ(recorded.steps, GetParam().expected);
}

// Writes a field before throwing: the step already taken must stay in the list, ahead of the
// report.
void ThrowRuntimeError(calc::CalculationState&, calc::CalculationView& view) {
    view.SetFieldText(Field::Edit1, "H");
    throw std::runtime_error("écriture refusée");
}

// The message already ends in a full stop, and the report must not gain a second one. Its expected
// text is the same as for the message without one.
void ThrowRuntimeErrorWithFullStop(calc::CalculationState&, calc::CalculationView& view) {
    view.ClearLog();
    throw std::runtime_error("écriture refusée.");
}

// Shows a box before failing, so the message and the error report must come out as two separate
// steps, in that order.
void ThrowConversionError(calc::CalculationState&, calc::CalculationView& view) {
    view.SetFieldText(Field::Edit12, "2");
    view.ShowMessage("avant l'erreur");
    throw calc::EConvertError("texte illisible");
}

// An int has no message to give, so the report expected after the log line has an empty text.
void ThrowNonException(calc::CalculationState&, calc::CalculationView& view) {
    view.AppendLogLine("ligne");
    throw 42;
}

// The first cases run the real commands, against stored logs where they write one; the last four
// use the throwing functions above, whose field texts do not matter. A bad count expects the
// report alone: no line is logged and no field is set before it.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandSteps,
    ::testing::Values(
        StepsCase{"Reset", calc::ResetCalculation, calc::testing::RecordingView::WithInitialFormula().fields,
                  Join({{Clear()},
                        Appends(golden::reset),
                        {Set("Edit1", ""), Set("Edit3", ""), Set("Edit5", ""), Set("Edit7", ""), Set("Edit10", ""),
                         Set("Edit2", "0"), Set("Edit4", "0"), Set("Edit6", "0"), Set("Edit8", "0"), Set("Edit9", "0"),
                         Set("Edit11", "0"), Set("Edit12", "0")}})},
        // The closing line reads the result back from the copy, as set, not as it was.
        StepsCase{"Run", calc::RunCalculation, InitialFormulaWith(Field::Edit9, "ancien"),
                  RunSteps(golden::initial_formula, "249.7")},
        StepsCase{"RunWithAFailedSlot", calc::RunCalculation,
                  [] {
                      // Two fields differ from the opening formula and the helper changes only
                      // one, so a lambda called on the spot sets the second. Edit8 holds the
                      // largest 32-bit signed integer, the count that makes its slot fail.
                      FieldTexts fields = InitialFormulaWith(Field::Edit8, "2147483647");
                      fields[static_cast<std::size_t>(Field::Edit12)] = "2";
                      return fields;
                  }(),
                  [] {
                      // The failed slot does not end the run: the log goes on to its closing block
                      // with 191.6 as the result. Index 3, counted from the front, makes the
                      // message the fourth step, after steps 0, 1 and 2.
                      Steps steps = RunSteps(golden::overflow_multiplier_2, "191.6");
                      // The box comes after the lines of the three slots before the failed one.
                      steps.insert(steps.begin() + 3, Message("attention erreur"));
                      return steps;
                  }()},
        StepsCase{"RunWithABadCount",
                  calc::RunCalculation,
                  InitialFormulaWith(Field::Edit6, "deux"),
                  {ErrorReport("'deux' is not a valid integer value.")}},
        // The report names the text whole, past a NUL that would end what().
        StepsCase{"RunWithANulInACount",
                  calc::RunCalculation,
                  InitialFormulaWith(Field::Edit2, std::string("1") + '\0' + "2"),
                  {ErrorReport(std::string("'1") + '\0' + "2' is not a valid integer value.")}},
        StepsCase{"ConversionErrorAfterWriting",
                  ThrowConversionError,
                  {},
                  {Set("Edit12", "2"), Message("avant l'erreur"), ErrorReport("texte illisible.")}},
        StepsCase{
            "OtherErrorAfterWriting", ThrowRuntimeError, {}, {Set("Edit1", "H"), ErrorReport("écriture refusée.")}},
        StepsCase{
            "ErrorEndingInAFullStop", ThrowRuntimeErrorWithFullStop, {}, {Clear(), ErrorReport("écriture refusée.")}},
        StepsCase{"NonExceptionAfterWriting", ThrowNonException, {}, {Append("ligne"), ErrorReport("")}}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace masse::web
