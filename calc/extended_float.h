// SPDX-License-Identifier: GPL-3.0-or-later
// Binary floating point with a 64-bit significand, rounded to nearest with ties
// to even after every operation: the arithmetic of an x87 extended register,
// done in integers so that every compiler and processor gives the same bits.
#pragma once

#include <cstdint>

#include "uint128.h"

namespace calc {

class ExtendedFloat {
public:
    constexpr ExtendedFloat() = default;  // +0

    // Exact. The value must be finite (asserted).
    static ExtendedFloat FromDouble(double value);
    // Exact: value × 2^binaryExponent.
    static ExtendedFloat FromInteger(std::uint64_t value, int binaryExponent = 0);

    // Rounded to nearest, ties to even, where the result is a normal double or
    // zero, as every value of the calculation is. Beyond that range the result
    // saturates to infinity or is rounded a second time, to a subnormal.
    double ToDouble() const;

    // ⌊log2 |value|⌋. The value must not be zero (asserted).
    int BinaryExponent() const;

    // |value| rounded to an integer, ties to even. |value| must be below 2^64 (asserted).
    std::uint64_t RoundedMagnitude() const;

    // The significand as stored (top bit set, or 0 for zero) and the exponent
    // that scales it: value = ±significand × 2^exponent.
    std::uint64_t Significand() const { return significand_; }
    int Exponent() const { return exponent_; }
    bool IsNegative() const { return negative_; }

    friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b);  // b must not be zero (asserted)
    friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b);

private:
    // Rounds magnitude × 2^binaryExponent to 64 significant bits. Bits already
    // lost below the magnitude must be folded into its lowest bit.
    static ExtendedFloat Round(bool negative, Uint128 magnitude, int binaryExponent);

    bool negative_ = false;
    std::uint64_t significand_ = 0;  // top bit set, unless the value is zero
    int exponent_ = 0;               // value = significand × 2^exponent
};

}  // namespace calc
