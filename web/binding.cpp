// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as the web page calls it: each command hands back the
// steps it took (command_steps.h), declared here as the page sees them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>

#include "calc/calculation.h"
#include "calc/number_texts.h"
#include "command_steps.h"
#include "design/message_texts.h"

namespace {

using emscripten::val;
using masse::web::CommandStep;
using masse::web::FieldTexts;
using masse::web::StepKind;

// The program's one calculation state, for the page's whole life.
calc::CalculationState& State() {
    static calc::CalculationState state;
    return state;
}

// The steps as the page receives them: an array of CommandStep objects.
class PageSteps final : public masse::web::StepList {
public:
    void Add(const CommandStep& step) override { array.call<void>("push", step); }

    val array = val::array();
};

template <void (*Command)(calc::CalculationState&, calc::CalculationView&)>
val RecordedSteps(const val& fieldTexts) {
    FieldTexts fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = fieldTexts[i].as<std::string>();
    PageSteps steps;
    masse::web::RecordCommand(Command, State(), fields, steps);
    return steps.array;
}

void SetDecimalSeparator(const std::string& setting) {
    calc::SetDecimalSeparator(calc::DecimalSeparatorFromSetting(setting));
}

std::string PageAboutText() {
    return masse::AboutText("Emscripten " + std::to_string(__EMSCRIPTEN_major__) + "." +
                                std::to_string(__EMSCRIPTEN_minor__) + "." + std::to_string(__EMSCRIPTEN_tiny__) +
                                " (Clang " + std::to_string(__clang_major__) + "." + std::to_string(__clang_minor__) +
                                "." + std::to_string(__clang_patchlevel__) + ")",
                            MASSE_NOTICES_WHERE);
}

}  // namespace

EMSCRIPTEN_BINDINGS(masse_molaire) {
    emscripten::enum_<StepKind>("StepKind")
        .value("SetFieldText", StepKind::SetFieldText)
        .value("ClearLog", StepKind::ClearLog)
        .value("AppendLogLine", StepKind::AppendLogLine)
        .value("ShowMessage", StepKind::ShowMessage)
        .value("ShowErrorReport", StepKind::ShowErrorReport);
    emscripten::value_object<CommandStep>("CommandStep")
        .field("kind", &CommandStep::kind)
        .field("text", &CommandStep::text)
        .field("field", &CommandStep::field);
    emscripten::function("resetCalculation", &RecordedSteps<calc::ResetCalculation>);
    emscripten::function("runCalculation", &RecordedSteps<calc::RunCalculation>);
    emscripten::function("setDecimalSeparator", &SetDecimalSeparator);
    emscripten::function("aboutText", &PageAboutText);
}
