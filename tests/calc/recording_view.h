// SPDX-License-Identifier: GPL-3.0-or-later
// A CalculationView without a window: holds the twelve field texts, the log
// and the messages shown, as a user would see them.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calculation.h"

namespace calc::testing {

class RecordingView : public CalculationView {
public:
    // The formula the window starts with: Cu S O4 (H2 O)5, and its mass.
    static RecordingView WithInitialFormula() {
        RecordingView view;
        view.fields = {"Cu", "1", "S", "1", "O", "4", "H", "2", "249.7", "O", "1", "5"};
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

    std::array<std::string, 12> fields{};
    std::vector<std::string> log;
    std::vector<std::string> messages;
    // When n >= 0, the append after n successful ones throws, once.
    int appendsBeforeFailure = -1;
};

}  // namespace calc::testing
