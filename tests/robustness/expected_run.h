// SPDX-License-Identifier: GPL-3.0-or-later
// What one VALIDER must do with given field texts, worked out without the
// calculation's code: the slot table, the table look-up, the group rule and
// the sum in extended precision restated from the program's description.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "element_table.h"
#include "extended_float.h"
#include "../fuzz/reference_parse_count.h"

namespace masse::robustness {

using Texts = std::array<std::string, 12>;  // Edit1 .. Edit12, 0-based

struct ExpectedSlotLine {
    std::string beforePartial;  // " calcul partiel de  M {" ... "="
    std::int32_t effectiveCount = 0;
    double mass = 0.0;
    double partial = 0.0;  // the extended product, rounded to a double
};

struct ExpectedRun {
    std::optional<std::string> conversionError;
    std::vector<ExpectedSlotLine> lines;
    int failedSlots = 0;  // group counts that leave 32 bits: a message, no line
    double total = 0.0;
};

inline ExpectedRun Expect(const Texts& texts) {
    constexpr std::array<int, 5> symbolFields{0, 2, 4, 6, 9};
    constexpr std::array<int, 6> countFields{1, 3, 5, 7, 10, 11};  // the multiplier last

    ExpectedRun run;
    std::array<std::int32_t, 6> counts{};
    for (std::size_t i = 0; i < countFields.size(); ++i) {
        const std::string& text = texts[static_cast<std::size_t>(countFields[i])];
        const std::optional<std::int32_t> count = reference::ParseCount(text);
        if (!count) {
            run.conversionError = reference::NotAnIntegerMessage(text);
            return run;
        }
        counts[i] = *count;
    }
    const std::int32_t multiplier = counts[5];

    const calc::ElementTable& table = calc::Elements();
    calc::ExtendedFloat total;
    for (std::size_t slot = 0; slot < symbolFields.size(); ++slot) {
        const std::string& symbol = texts[static_cast<std::size_t>(symbolFields[slot])];
        for (int entry = 0; entry < calc::ElementCount; ++entry) {
            if (table.ElementSymbols[entry] != symbol) continue;
            const bool grouped = slot >= 3 && multiplier >= 2;
            const std::int64_t effective = grouped ? std::int64_t{counts[slot]} * multiplier : counts[slot];
            if (effective < INT32_MIN || effective > INT32_MAX) {
                ++run.failedSlots;
                continue;
            }
            const double mass = table.ElementMasses[entry];
            const calc::ExtendedFloat product =
                calc::ExtendedFloat::FromDouble(static_cast<double>(effective)) * calc::ExtendedFloat::FromDouble(mass);
            total = calc::ExtendedFloat::FromDouble(total.ToDouble()) + product;
            const std::string shownCount =
                grouped ? std::to_string(effective) : texts[static_cast<std::size_t>(countFields[slot])];
            run.lines.push_back({" calcul partiel de  M {" + symbol + (slot == 0 ? "}X " : "}  X ") + shownCount + "=",
                                 static_cast<std::int32_t>(effective), mass, product.ToDouble()});
        }
    }
    run.total = total.ToDouble();
    return run;
}

}  // namespace masse::robustness
