// SPDX-License-Identifier: GPL-3.0-or-later
// The molar-mass calculation: its state, the view it works through, and the
// two operations behind the window's buttons.
#pragma once

#include <memory>
#include <string>

#include "calc/formula.h"

namespace calc {

// What the calculation needs from the window. Texts are UTF-8.
class CalculationView {
public:
    virtual ~CalculationView() = default;

    virtual std::string FieldText(Field field) const = 0;
    virtual void SetFieldText(Field field, const std::string& text) = 0;
    virtual void ClearLog() = 0;
    virtual void AppendLogLine(const std::string& line) = 0;
    // Modal: returns once the user has dismissed the box.
    virtual void ShowMessage(const std::string& text) = 0;
};

// The calculation's variables, which only the two operations below see. The
// program keeps exactly one, for its whole lifetime; a new one holds the
// values the program starts with.
class CalculationState {
public:
    CalculationState();
    ~CalculationState();
    CalculationState(CalculationState&&) noexcept;
    CalculationState& operator=(CalculationState&&) noexcept;

    struct Variables;  // calculation.cpp

private:
    friend void ResetCalculation(CalculationState& state, CalculationView& view);
    friend void RunCalculation(CalculationState& state, CalculationView& view);

    std::unique_ptr<Variables> variables_;
};

// "commencer un calcul de masse molaire": empties the formula and restarts the log.
void ResetCalculation(CalculationState& state, CalculationView& view);

// "VALIDER": computes the formula's molar mass, logging each partial mass.
// Throws EConvertError (parse_count.h), before writing anything, when a count is not an integer.
void RunCalculation(CalculationState& state, CalculationView& view);

}  // namespace calc
