// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_steps.h"

#include <cstddef>
#include <utility>

#include "calc/error_report.h"
#include "design/window_design.h"

namespace masse::web {
namespace {

// The page's control that shows the field.
std::string FieldName(calc::Field field) {
    return EditLayouts[static_cast<std::size_t>(field)].name;
}

class StepRecorder final : public calc::CalculationView {
public:
    StepRecorder(const FieldTexts& fields, StepList& steps) : fields_(fields), steps_(steps) {}

    // Nothing on the page can change while a command runs: its boxes are
    // modal, so the copy reads what the page would.
    std::string FieldText(calc::Field field) const override { return fields_[static_cast<std::size_t>(field)]; }

    void SetFieldText(calc::Field field, const std::string& text) override {
        fields_[static_cast<std::size_t>(field)] = text;
        Record(StepKind::SetFieldText, text, FieldName(field));
    }
    void ClearLog() override { Record(StepKind::ClearLog, ""); }
    void AppendLogLine(const std::string& line) override { Record(StepKind::AppendLogLine, line); }
    void ShowMessage(const std::string& text) override { Record(StepKind::ShowMessage, text); }

    void RecordErrorReport(const std::string& text) { Record(StepKind::ShowErrorReport, text); }

private:
    void Record(StepKind kind, const std::string& text, std::string field = {}) {
        steps_.Add({kind, text, std::move(field)});
    }

    FieldTexts fields_;
    StepList& steps_;
};

}  // namespace

void RecordCommand(Command command, calc::CalculationState& state, const FieldTexts& fields, StepList& steps) {
    StepRecorder view(fields, steps);
    try {
        command(state, view);
    } catch (...) {
        view.RecordErrorReport(calc::CaughtErrorReport());
    }
}

}  // namespace masse::web
