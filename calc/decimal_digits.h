// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal digits of a double, rounded in the two stages that the
// program's number texts have always used: first to 18 significant digits in
// extended precision, then, on that digit string, half away from zero.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// |x| ≈ 0.d1 d2 … d18 × 10^exponent, the 18 digits held as one integer in
// [10^17, 10^18); zero (of either sign) is 0 with exponent 0.
struct EighteenDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// x must be finite (asserted).
EighteenDigits ToEighteenDigits(double x);

// 0.digits × 10^exponent, with no trailing zeros; no digits means zero.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

// Keeps count digits (0 to 17, asserted) of the 18, adding one in the last
// kept place when the next digit is 5 or more. value must be as
// ToEighteenDigits gives it: digits in [10^17, 10^18), or zero (asserted).
RoundedDigits RoundToDigits(EighteenDigits value, int count);

}  // namespace calc
