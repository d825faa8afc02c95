// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_digits.h"

#include <array>
#include <cassert>
#include <cmath>

#include "extended_float.h"

namespace calc {

namespace {

constexpr int LargestExactPowerOfTen = 27;  // 5^27 < 2^64 <= 5^28

// base^0, base^1, … base^(Count - 1), all below 2^64.
template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf() {
    std::array<std::uint64_t, Count> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= Base;
    }
    return powers;
}

constexpr auto PowersOfTen = PowersOf<10, 19>();
constexpr auto FivePowers = PowersOf<5, LargestExactPowerOfTen + 1>();

// 10^power = 5^power × 2^power; exact up to 10^27, which covers every value the
// calculation produces. Beyond, rounded at each step: sane digits for any other double.
ExtendedFloat PowerOfTen(int power) {
    assert(power >= 0);
    if (power > LargestExactPowerOfTen) {
        return PowerOfTen(LargestExactPowerOfTen) * PowerOfTen(power - LargestExactPowerOfTen);
    }
    return ExtendedFloat::FromInteger(FivePowers[static_cast<std::size_t>(power)], power);
}

ExtendedFloat ScaleByPowerOfTen(ExtendedFloat x, int power) {
    return power >= 0 ? x * PowerOfTen(power) : x / PowerOfTen(-power);
}

// |e| up to this keeps e × 19728 within 32 bits. Over that whole range the
// estimate below is never more than one from the decimal exponent of a value
// in [2^e, 2^(e+1)) (checked binade by binade with 60-digit logarithms); it is
// one too high only for some e from -681 down, of which the doubles, whose e
// lies in [-1074, 1023], meet -681 and -877.
[[maybe_unused]] constexpr int EstimatedExponentLimit = 108'854;  // read only by the assert

// ⌊e × log10 2⌋ + 1, with log10 2 taken as 19728 / 65536; ToEighteenDigits
// corrects an estimate one off either way. Right shifts of negative values
// floor since C++20.
int EstimatedDecimalExponent(int binaryExponent) {
    assert(binaryExponent >= -EstimatedExponentLimit && binaryExponent <= EstimatedExponentLimit);
    return ((binaryExponent * 19728) >> 16) + 1;
}

}  // namespace

EighteenDigits ToEighteenDigits(double x) {
    assert(std::isfinite(x));
    if (x == 0.0) return {};
    const ExtendedFloat magnitude = ExtendedFloat::FromDouble(std::fabs(x));
    int exponent = EstimatedDecimalExponent(magnitude.BinaryExponent());
    std::uint64_t digits = ScaleByPowerOfTen(magnitude, 18 - exponent).RoundedMagnitude();
    if (digits < PowersOfTen[17]) {
        // The estimate overshoots only for a few magnitudes near 1E-205 and
        // 1E-264, which the calculation never meets.
        --exponent;
        digits = ScaleByPowerOfTen(magnitude, 18 - exponent).RoundedMagnitude();
    }
    if (digits >= PowersOfTen[18]) {
        const std::uint64_t remainder = digits % 10;
        digits /= 10;
        if (remainder > 5 || (remainder == 5 && digits % 2 == 1)) ++digits;
        ++exponent;
    }
    return {digits, exponent};
}

RoundedDigits RoundToDigits(EighteenDigits value, int count) {
    assert(count >= 0 && count <= 17);
    assert(value.digits == 0 || (value.digits >= PowersOfTen[17] && value.digits < PowersOfTen[18]));
    const std::uint64_t placeValue = PowersOfTen[static_cast<std::size_t>(18 - count)];
    std::uint64_t kept = value.digits / placeValue;
    // The next digit is 5 or more exactly when the dropped part is half a place or more.
    const bool roundUp = value.digits % placeValue >= placeValue / 2;
    int exponent = value.exponent;
    if (roundUp && ++kept == PowersOfTen[static_cast<std::size_t>(count)]) {
        kept = 1;  // the carry ran out of the front
        ++exponent;
    }
    if (kept == 0) return {"", exponent};
    while (kept % 10 == 0) kept /= 10;
    return {std::to_string(kept), exponent};
}

}  // namespace calc
