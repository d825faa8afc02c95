// SPDX-License-Identifier: GPL-3.0-or-later
// What a command did to the page, as steps in the order it did them. A page
// cannot wait for a dialog in the middle of a call, so a command runs to its
// end against a copy of the fields and its steps are kept; the page plays them
// back, waiting for each box to be closed before it applies what came after
// it. Plain C++, so that the native tests check what the page is given.
#pragma once

#include <array>
#include <string>

#include "calc/calculation.h"

namespace masse::web {

enum class StepKind { SetFieldText, ClearLog, AppendLogLine, ShowMessage, ShowErrorReport };

struct CommandStep {
    StepKind kind;
    std::string text;   // the field's new text, the log line or the box's text
    std::string field;  // the field's name, "Edit1" to "Edit12", when the step sets one

    bool operator==(const CommandStep&) const = default;
};

// The fields' texts, in calc::Field's order, when the command starts.
using FieldTexts = std::array<std::string, calc::FieldCount>;

using Command = void (*)(calc::CalculationState&, calc::CalculationView&);

// Where a command's steps go, each as it is taken: the page's array, or the
// tests' vector. A vector's code in the WebAssembly would cost the page about
// 0.8 KB gzip, which its transfer budget lacks.
class StepList {
public:
    virtual void Add(const CommandStep& step) = 0;

protected:
    ~StepList() = default;
};

// Runs `command` to its end against a copy of `fields`, adding each step it
// takes to `steps`. An error that leaves it ends the steps with the box the
// window shows for it too (calc::CaughtErrorReport, calc/error_report.h); the
// steps before it stand.
void RecordCommand(Command command, calc::CalculationState& state, const FieldTexts& fields, StepList& steps);

}  // namespace masse::web
