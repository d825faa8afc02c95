// Binary floating point with a 64-bit significand, rounded to nearest with ties
// to even after every operation: the arithmetic of an x87 extended register,
// done in integers so that every compiler and processor gives the same bits.
#pragma once

#include <cstdint>

#include "calc/uint128.h"

namespace calc {

class ExtendedFloat {
public:
    constexpr ExtendedFloat() = default;  // +0

    // Exact. The value must be finite.
    static ExtendedFloat FromDouble(double value);
    // Exact: value × 2^binaryExponent.
    static ExtendedFloat FromInteger(std::uint64_t value, int binaryExponent = 0);

    // Rounded to nearest, ties to even. The result must be a normal double or zero.
    double ToDouble() const;

    // ⌊log2 |value|⌋. The value must not be zero.
    int BinaryExponent() const;

    // |value| rounded to an integer, ties to even. |value| must be below 2^64.
    std::uint64_t RoundedMagnitude() const;

    friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b);  // b must not be zero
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
