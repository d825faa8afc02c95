// SPDX-License-Identifier: GPL-3.0-or-later
// A CalculationView without a window: holds the twelve field texts, the log
// and the messages shown, as a user would see them.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "design/window_design.h"

namespace calc::testing {

class RecordingView : public CalculationView {
public:
    // The formula the window starts with, as the design gives it: Cu S O4 (H2 O)5, and its mass.
    static RecordingView WithInitialFormula() {
        RecordingView view;
        for (std::size_t i = 0; i < FieldCount; ++i) view.fields[i] = masse::EditLayouts[i].text;
        return view;
    }

    std::string& operator[](Field field) { return fields[static_cast<std::size_t>(field)]; }

    std::string FieldText(Field field) const override { return fields[static_cast<std::size_t>(field)]; }
    void SetFieldText(Field field, const std::string& text) override { fields[static_cast<std::size_t>(field)] = text; }
    void ClearLog() override { log.clear(); }
    void AppendLogLine(const std::string& line) override {
        if (appendsBeforeFailure == 0) {
            appendsBeforeFailure = -1;
            throw std::runtime_error("append failed");
        }
        if (appendsBeforeFailure > 0) --appendsBeforeFailure;
        log.push_back(line);
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::array<std::string, FieldCount> fields{};
    std::vector<std::string> log;
    std::vector<std::string> messages;
    // When n >= 0, the append after n successful ones throws, once.
    int appendsBeforeFailure = -1;
};

}  // namespace calc::testing
