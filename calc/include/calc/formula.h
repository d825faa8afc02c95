// SPDX-License-Identifier: GPL-3.0-or-later
// The formula's shape, stated once: which of the window's fields hold the
// symbols and which their counts, the group of the last slots and its
// multiplier, and where the result goes. The window's design binds a control
// to each field by these names; design/window_design.py reads this file for
// the page's reading order and narrow layout, and the header it generates
// checks, through the compiler, that it read what the compiler reads. Keep to
// the plain forms below (one `Field::` name per field, no expressions).
#pragma once

#include <array>
#include <cstddef>

namespace calc {

// The window's twelve fields, by their names.
enum class Field { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12 };

inline constexpr std::size_t FieldCount = static_cast<std::size_t>(Field::Edit12) + 1;

// One element of the formula: its symbol and its count of entities.
struct Slot {
    Field symbol;
    Field count;
};

// The slots in reading order, left to right.
inline constexpr std::array<Slot, 5> Slots{{
    {Field::Edit1, Field::Edit2},
    {Field::Edit3, Field::Edit4},
    {Field::Edit5, Field::Edit6},
    {Field::Edit7, Field::Edit8},
    {Field::Edit10, Field::Edit11},
}};

// The slots from this one (counted from 0) to the last are the group written
// in parentheses; the multiplier, written after it, multiplies their counts.
inline constexpr std::size_t FirstGroupSlot = 3;
inline constexpr Field Multiplier = Field::Edit12;

// Where the molar mass is written.
inline constexpr Field Result = Field::Edit9;

constexpr bool IsSymbol(Field field) {
    for (const Slot& slot : Slots) {
        if (slot.symbol == field) return true;
    }
    return false;
}

}  // namespace calc
