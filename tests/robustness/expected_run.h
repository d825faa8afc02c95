// SPDX-License-Identifier: GPL-3.0-or-later
// What one VALIDER must do with given field texts, worked out without the
// calculation's code: the table look-up, the group rule and the sum in
// extended precision restated from the program's description, on the
// formula's shape as the core states it (calc/formula.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/formula.h"
#include "element_table.h"
#include "extended_float.h"
#include "../fuzz/reference_parse_count.h"

namespace masse::robustness {

using Texts = std::array<std::string, calc::FieldCount>;  // indexed by calc::Field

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
    const auto text = [&texts](calc::Field field) -> const std::string& {
        return texts[static_cast<std::size_t>(field)];
    };
    // The slots' counts in reading order, the multiplier last.
    constexpr std::size_t countCount = calc::Slots.size() + 1;
    std::array<calc::Field, countCount> countFields{};
    for (std::size_t slot = 0; slot < calc::Slots.size(); ++slot) countFields[slot] = calc::Slots[slot].count;
    countFields.back() = calc::Multiplier;

    ExpectedRun run;
    std::array<std::int32_t, countCount> counts{};
    for (std::size_t i = 0; i < countFields.size(); ++i) {
        const std::optional<std::int32_t> count = reference::ParseCount(text(countFields[i]));
        if (!count) {
            run.conversionError = reference::NotAnIntegerMessage(text(countFields[i]));
            return run;
        }
        counts[i] = *count;
    }
    const std::int32_t multiplier = counts.back();

    const calc::ElementTable& table = calc::Elements();
    calc::ExtendedFloat total;
    for (std::size_t slot = 0; slot < calc::Slots.size(); ++slot) {
        const std::string& symbol = text(calc::Slots[slot].symbol);
        for (int entry = 0; entry < calc::ElementCount; ++entry) {
            if (table.ElementSymbols[entry] != symbol) continue;
            const bool grouped = slot >= calc::FirstGroupSlot && multiplier >= 2;
            const std::int64_t effective = grouped ? std::int64_t{counts[slot]} * multiplier : counts[slot];
            if (effective < INT32_MIN || effective > INT32_MAX) {
                ++run.failedSlots;
                continue;
            }
            const double mass = table.ElementMasses[entry];
            const calc::ExtendedFloat product =
                calc::ExtendedFloat::FromDouble(static_cast<double>(effective)) * calc::ExtendedFloat::FromDouble(mass);
            total = calc::ExtendedFloat::FromDouble(total.ToDouble()) + product;
            const std::string shownCount = grouped ? std::to_string(effective) : text(calc::Slots[slot].count);
            run.lines.push_back({" calcul partiel de  M {" + symbol + (slot == 0 ? "}X " : "}  X ") + shownCount + "=",
                                 static_cast<std::int32_t>(effective), mass, product.ToDouble()});
        }
    }
    run.total = total.ToDouble();
    return run;
}

}  // namespace masse::robustness
