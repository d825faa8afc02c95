// SPDX-License-Identifier: GPL-3.0-or-later
// One VALIDER on given field texts, checked against what it must do: either
// it stops at the first bad count having written nothing, or it logs exactly
// the found slots and a result that their partial masses explain. Shared by
// the property test and the fuzz target.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/number_texts.h"
#include "calc/parse_count.h"
#include "design/window_design.h"
#include "expected_run.h"
#include "../calc/recording_view.h"
#include "../closing_block.h"

namespace masse::robustness {

namespace check {

// Texts in a report are cut: a field may hold a megabyte.
inline std::string Shorter(const std::string& text) {
    return text.size() <= 120 ? text : text.substr(0, 120) + "...";
}

inline std::string Differ(const std::string& what, const std::string& got, const std::string& expected) {
    return what + ": got \"" + Shorter(got) + "\", expected \"" + Shorter(expected) + "\"";
}

// The value a number text shows, read back; "." is the separator in these checks.
inline double Shown(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

inline std::optional<std::string> SlotLine(const std::string& line, const ExpectedSlotLine& expected) {
    if (!line.starts_with(expected.beforePartial)) return Differ("slot line", line, expected.beforePartial + "...");
    const std::string partialText = line.substr(expected.beforePartial.size());
    if (partialText != calc::GeneralText(expected.partial)) {
        return Differ("partial mass", partialText, calc::GeneralText(expected.partial));
    }
    // Below 2^11 the product of a count and a 53-bit mass fits in 64 bits:
    // the extended product is exact and double arithmetic gives it too.
    if (std::abs(expected.effectiveCount) <= 2048 &&
        partialText != calc::GeneralText(expected.effectiveCount * expected.mass)) {
        return Differ("partial mass in doubles", partialText,
                      calc::GeneralText(expected.effectiveCount * expected.mass));
    }
    // Six significant digits are within 5E-5 of the value, relatively.
    if (std::fabs(Shown(partialText) - expected.partial) > std::fabs(expected.partial) * 5.0001e-5) {
        return Differ("partial mass read back", partialText, std::to_string(expected.partial));
    }
    return std::nullopt;
}

inline std::optional<std::string> Result(const std::string& result, double total) {
    if (result != calc::FixedText(total)) return Differ("result", result, calc::FixedText(total));
    // One decimal up to five integer digits; six digits round to an integer.
    const double tolerance = std::fabs(total) < 1e5 ? 0.05 : 0.5;
    if (std::fabs(total) < 999999.0 && std::fabs(Shown(result) - total) > tolerance + 1e-9) {
        return Differ("result read back", result, std::to_string(total));
    }
    return std::nullopt;
}

}  // namespace check

// Runs once on these texts, over a log and a result left by earlier work.
// Returns what went wrong, or nothing.
inline std::optional<std::string> CheckRun(calc::CalculationState& state, const Texts& texts) {
    using check::Differ;
    calc::testing::RecordingView view;
    view.fields = texts;
    view.log = {masse::Memo1FirstLine, ""};
    const std::vector<std::string> logBefore = view.log;
    const ExpectedRun expected = Expect(texts);

    if (expected.conversionError) {
        try {
            calc::RunCalculation(state, view);
            return "no conversion error; expected " + check::Shorter(*expected.conversionError);
        } catch (const calc::EConvertError& error) {
            if (error.Message() != *expected.conversionError) {
                return Differ("conversion error", error.Message(), *expected.conversionError);
            }
        }
        if (view.log != logBefore) return "a failed run changed the log";
        if (view.fields[8] != texts[8]) return Differ("result after a failed run", view.fields[8], texts[8]);
        if (!view.messages.empty()) return "a failed run showed " + view.messages.front();
        return std::nullopt;
    }

    calc::RunCalculation(state, view);
    if (view.messages != std::vector<std::string>(static_cast<std::size_t>(expected.failedSlots), "attention erreur")) {
        return std::to_string(view.messages.size()) + " messages, expected " + std::to_string(expected.failedSlots) +
               " \"attention erreur\"";
    }
    if (view.log.size() != logBefore.size() + expected.lines.size() + 5) {
        return std::to_string(view.log.size() - logBefore.size()) + " lines appended, expected " +
               std::to_string(expected.lines.size() + 5);
    }
    if (!std::equal(logBefore.begin(), logBefore.end(), view.log.begin())) return "the earlier log changed";
    for (std::size_t i = 0; i < expected.lines.size(); ++i) {
        if (auto problem = check::SlotLine(view.log[logBefore.size() + i], expected.lines[i])) return problem;
    }

    const std::string result = view.fields[8];
    if (auto problem = check::Result(result, expected.total)) return problem;
    const std::vector<std::string> closing(view.log.end() - 5, view.log.end());
    const std::vector<std::string> expectedClosing = masse::testing::ClosingBlock(result);
    for (std::size_t i = 0; i < closing.size(); ++i) {
        if (closing[i] != expectedClosing[i]) return Differ("closing line", closing[i], expectedClosing[i]);
    }
    return std::nullopt;
}

}  // namespace masse::robustness
