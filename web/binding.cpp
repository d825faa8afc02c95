// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as the web page calls it. A page cannot wait for a dialog in
// the middle of a call, so a command runs to its end against a copy of the
// fields and hands back what it did, in order: field texts set, the log
// cleared or a line appended, message boxes. The page plays these back,
// waiting for each box to be closed before it applies what came after it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <string>

#include "calc/calculation.h"
#include "calc/number_texts.h"
#include "calc/parse_count.h"
#include "design/message_texts.h"

namespace {

using emscripten::val;

// The program's one calculation state, for the page's whole life.
calc::CalculationState& State() {
    static calc::CalculationState state;
    return state;
}

std::string FieldName(calc::Field field) { return "Edit" + std::to_string(static_cast<int>(field) + 1); }

class RecordingView final : public calc::CalculationView {
public:
    // fieldTexts: the texts of Edit1 to Edit12 when the command starts.
    explicit RecordingView(const val& fieldTexts) : steps_(val::array()) {
        for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i] = fieldTexts[i].as<std::string>();
    }

    // Nothing on the page can change while a command runs: its boxes are
    // modal, so the copy reads what the page would.
    std::string FieldText(calc::Field field) const override { return fields_[static_cast<std::size_t>(field)]; }

    void SetFieldText(calc::Field field, const std::string& text) override {
        fields_[static_cast<std::size_t>(field)] = text;
        Record("set", text, FieldName(field));
    }
    void ClearLog() override { Record("clear", ""); }
    void AppendLogLine(const std::string& line) override { Record("append", line); }
    void ShowMessage(const std::string& text) override { Record("message", text); }

    // An error that left the command, for the default error report.
    void RecordError(const std::string& message) { Record("error", masse::ErrorReportText(message)); }

    const val& Steps() const { return steps_; }

private:
    void Record(const char* kind, const std::string& text, const std::string& field = {}) {
        val step = val::object();
        step.set("kind", kind);
        step.set("text", text);
        if (!field.empty()) step.set("field", field);
        steps_.call<void>("push", step);
    }

    std::array<std::string, 12> fields_;
    val steps_;
};

template <void (*Command)(calc::CalculationState&, calc::CalculationView&)>
val RunCommand(const val& fieldTexts) {
    RecordingView view(fieldTexts);
    try {
        Command(State(), view);
    } catch (const calc::EConvertError& error) {
        view.RecordError(error.Message());
    } catch (const std::exception& error) {
        view.RecordError(error.what());
    } catch (...) {
        view.RecordError("");
    }
    return view.Steps();
}

void SetDecimalSeparator(const std::string& setting) {
    calc::SetDecimalSeparator(calc::DecimalSeparatorFromSetting(setting));
}

std::string AboutText() {
    return masse::AboutText("Emscripten " + std::to_string(__EMSCRIPTEN_major__) + "." +
                            std::to_string(__EMSCRIPTEN_minor__) + "." + std::to_string(__EMSCRIPTEN_tiny__) +
                            " (Clang " + std::to_string(__clang_major__) + "." + std::to_string(__clang_minor__) +
                            "." + std::to_string(__clang_patchlevel__) + ")");
}

}  // namespace

EMSCRIPTEN_BINDINGS(masse_molaire) {
    emscripten::function("resetCalculation", &RunCommand<calc::ResetCalculation>);
    emscripten::function("runCalculation", &RunCommand<calc::RunCalculation>);
    emscripten::function("setDecimalSeparator", &SetDecimalSeparator);
    emscripten::function("aboutText", &AboutText);
}
