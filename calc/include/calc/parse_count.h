// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a count as the user typed it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace calc {

// A text that does not hold what was asked for, e.g. a count that is not an integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signed 32-bit integer as typed: leading spaces, then a decimal number with
// an optional sign, or a hexadecimal one after "$", "x", "X", "0x" or "0X".
// Throws EConvertError naming the text otherwise.
std::int32_t ParseCount(std::string_view text);

}  // namespace calc
