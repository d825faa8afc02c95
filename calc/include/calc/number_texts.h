// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of numbers: the counts and masses the calculation writes, and the
// decimal separator they use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The process-wide decimal separator used by GeneralText and FixedText: one
// character, UTF-8 encoded. "." until set.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

// The separator to use for a locale's decimal-separator setting: the setting
// itself when it is exactly one character, "." otherwise.
std::string DecimalSeparatorFromSetting(std::string_view setting);

// Decimal digits with a leading "-" when negative.
std::string CountText(std::int32_t value);

// Reads back a text made by CountText; exact for every 32-bit value.
double CountTextToReal(std::string_view text);

// Six significant digits, no trailing zeros; scientific ("1.23457E6") outside 1E-4 .. 999999.5.
std::string GeneralText(double value);

// One decimal ("249.7"); values that round to 1E6 or more as GeneralText writes them.
std::string FixedText(double value);

}  // namespace calc
