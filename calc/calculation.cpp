// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "calc/formula.h"
#include "calc/number_texts.h"
#include "calc/parse_count.h"
#include "element_table.h"
#include "extended_float.h"

namespace calc {

constexpr int SlotCount = static_cast<int>(Slots.size());

// The member initialisers are the values the program starts with.
struct CalculationState::Variables {
    // The slot arrays share one index, the slot's 0-based position in Slots.
    std::array<std::string, SlotCount> SlotSymbols{};
    std::array<std::int32_t, SlotCount> SlotCounts{};
    std::int32_t GroupMultiplier = 0;
    std::array<double, SlotCount> SlotMasses{};
    double TotalMass = 0.0;
    // This field and those below hold the working values of the slot processed last, so each match
    // overwrites them; only TotalMass accumulates over a run.
    bool GroupActive = false;
    std::int32_t EffectiveCount = 0;
    std::string EffectiveCountText;
    double CountAsReal = 0.0;
    double PartialMass = 0.0;
    std::string PartialMassText;
};

CalculationState::CalculationState() : variables_(std::make_unique<Variables>()) {}
// Defaulted here rather than where the class is declared, because destroying or moving the owned
// Variables needs its complete type.
CalculationState::~CalculationState() = default;
// A moved-from object no longer owns any Variables, so it must not be given to ResetCalculation or
// RunCalculation, which dereference the pointer unchecked.
CalculationState::CalculationState(CalculationState&&) noexcept = default;
CalculationState& CalculationState::operator=(CalculationState&&) noexcept = default;

namespace {

const std::string RuleLine(45, '_');

// Multiplies in 64 bits, where two 32-bit factors cannot overflow, then checks the range:
// 2147483647 times 2 gives 4294967294 and throws. RunCalculation catches that and shows its
// message.
std::int32_t MultiplyCounts(std::int32_t count, std::int32_t multiplier) {
    const std::int64_t product = std::int64_t{count} * multiplier;
    if (product < std::numeric_limits<std::int32_t>::min() || product > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("count times group multiplier leaves 32 bits");
    }
    return static_cast<std::int32_t>(product);
}

// One match of a slot's symbol with table entry `entry` (0-based).
void ProcessSlot(CalculationState::Variables& state, CalculationView& view, int slot, int entry) {
    // A multiplier of 1, 0 or less leaves the group's counts as they are. With multiplier 5, a
    // group slot holding O and count 1 gets an effective count of 5, and 5 × 15.9994 gives a
    // partial mass of 79.997.
    state.GroupActive = slot >= static_cast<int>(FirstGroupSlot) && state.GroupMultiplier >= 2;
    // An overflow throws here, before the slot's mass, the total or the log is touched, so the
    // slot then adds nothing to the result.
    state.EffectiveCount =
        state.GroupActive ? MultiplyCounts(state.SlotCounts[slot], state.GroupMultiplier) : state.SlotCounts[slot];
    state.EffectiveCountText = CountText(state.EffectiveCount);
    state.CountAsReal = CountTextToReal(state.EffectiveCountText);
    state.SlotMasses[slot] = Elements().ElementMasses[entry];

    // The product and the running sum keep a 64-bit significand until stored.
    const ExtendedFloat product =
        ExtendedFloat::FromDouble(state.CountAsReal) * ExtendedFloat::FromDouble(state.SlotMasses[slot]);
    // Adds the unrounded product, not PartialMass, which has already been rounded to a double. The
    // total itself is rounded to a double after each slot.
    state.TotalMass = (ExtendedFloat::FromDouble(state.TotalMass) + product).ToDouble();
    state.PartialMass = product.ToDouble();
    state.PartialMassText = GeneralText(state.PartialMass);

    const Slot& fields = Slots[slot];
    std::string line = " calcul partiel de  M {" + view.FieldText(fields.symbol);
    line += slot == 0 ? "}X " : "}  X ";
    // A group count shows multiplied; any other count as it was typed ("04" stays "04").
    line += state.GroupActive ? state.EffectiveCountText : view.FieldText(fields.count);
    line += "=" + state.PartialMassText;
    view.AppendLogLine(line);
}

}  // namespace

void ResetCalculation(CalculationState& calculation, CalculationView& view) {
    CalculationState::Variables& state = *calculation.variables_;
    view.ClearLog();
    view.AppendLogLine(" vous trouverez ici le détail des calculs ");
    view.AppendLogLine("effectués par l ordinateur");
    for (const Slot& fields : Slots) view.SetFieldText(fields.symbol, "");
    // Every other field, counts, multiplier and result alike, in the fields' order.
    for (std::size_t i = 0; i < FieldCount; ++i) {
        // The cast relies on the Field values running from 0 to FieldCount - 1.
        const auto field = static_cast<Field>(i);
        if (!IsSymbol(field)) view.SetFieldText(field, CountText(0));
    }
    // The counts, multiplier and total keep their old values here; RunCalculation sets all of them
    // again before using them.
    state.GroupActive = false;
    state.SlotSymbols.fill("");
    state.SlotMasses.fill(0.0);
}

void RunCalculation(CalculationState& calculation, CalculationView& view) {
    CalculationState::Variables& state = *calculation.variables_;
    // All inputs are read before any slot is processed. These reads stand outside the try below,
    // so an exception from one of them would end the run.
    for (int slot = 0; slot < SlotCount; ++slot) state.SlotSymbols[slot] = view.FieldText(Slots[slot].symbol);
    for (int slot = 0; slot < SlotCount; ++slot) state.SlotCounts[slot] = ParseCount(view.FieldText(Slots[slot].count));
    state.GroupMultiplier = ParseCount(view.FieldText(Multiplier));

    state.TotalMass = 0.0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A symbol found nowhere in the table adds nothing and says nothing.
        const std::optional<int> entry = FindElement(state.SlotSymbols[slot]);
        if (!entry) continue;
        try {
            ProcessSlot(state, view, slot, *entry);
        } catch (...) {
            // Whatever the slot had already done stands; the run goes on.
            view.ShowMessage("attention erreur");
        }
    }

    view.SetFieldText(Result, FixedText(state.TotalMass));
    view.AppendLogLine(RuleLine);
    view.AppendLogLine(" en additionnant les résultats partiels ");
    view.AppendLogLine(" et en arrondissant au dixième ");
    // Reads the result back from the view, so the field must be set first; the log then repeats
    // the text the view returns.
    view.AppendLogLine("on trouve M =" + view.FieldText(Result) + " g/mol");
    view.AppendLogLine(RuleLine);
}

}  // namespace calc
