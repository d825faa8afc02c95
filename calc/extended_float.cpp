// SPDX-License-Identifier: GPL-3.0-or-later
#include "extended_float.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "bit_cast.h"

namespace calc {

namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 52;  // of a normal double
constexpr std::uint64_t FractionMask = HiddenBit - 1;

}  // namespace

// With at least two guard bits between the kept bits and a folded-in lost bit,
// the folded bit decides ties exactly as the lost bits would have.
ExtendedFloat ExtendedFloat::Round(bool negative, Uint128 magnitude, int binaryExponent) {
    ExtendedFloat result;
    if (magnitude == Uint128{}) {
        result.negative_ = negative;
        return result;
    }
    const int leadingBit = 127 - LeadingZeros(magnitude);
    if (leadingBit <= 63) {
        const int shift = 63 - leadingBit;
        result.significand_ = magnitude.low << shift;
        result.exponent_ = binaryExponent - shift;
    } else {
        const int shift = leadingBit - 63;
        const Uint128 rounded = ShiftRightRounded(magnitude, shift);
        // Rounding up from all ones carries into a 65th bit: 2^64, one place higher.
        const bool carried = rounded.high != 0;
        result.significand_ = carried ? TopBit : rounded.low;
        result.exponent_ = binaryExponent + shift + (carried ? 1 : 0);
    }
    result.negative_ = negative;
    return result;
}

ExtendedFloat ExtendedFloat::FromDouble(double value) {
    assert(std::isfinite(value));
    const auto bits = BitCast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & FractionMask;
    ExtendedFloat result;
    result.negative_ = (bits >> 63) != 0;
    if (biasedExponent == 0) {  // zero or subnormal: fraction × 2^-1074
        if (fraction == 0) return result;
        const int shift = std::countl_zero(fraction);
        result.significand_ = fraction << shift;
        result.exponent_ = -1074 - shift;
        return result;
    }
    result.significand_ = (fraction | HiddenBit) << 11;
    result.exponent_ = biasedExponent - 1075 - 11;
    return result;
}

ExtendedFloat ExtendedFloat::FromInteger(std::uint64_t value, int binaryExponent) {
    return Round(false, Uint128{0, value}, binaryExponent);
}

double ExtendedFloat::ToDouble() const {
    if (significand_ == 0) return negative_ ? -0.0 : 0.0;
    constexpr int droppedBits = 64 - 53;
    std::uint64_t kept = ShiftRightRounded(Uint128{0, significand_}, droppedBits).low;
    int exponent = exponent_ + droppedBits;
    if (kept > (FractionMask | HiddenBit)) {  // rounded up to 2^53
        kept >>= 1;
        ++exponent;
    }
    const int biasedExponent = exponent + 1075;
    if (biasedExponent < 1 || biasedExponent > 2046) {
        // Beyond the normal range, which the calculation never leaves: let the
        // library saturate to infinity or round again to a subnormal.
        const double magnitude = std::ldexp(static_cast<double>(kept), exponent);
        return negative_ ? -magnitude : magnitude;
    }
    const std::uint64_t sign = negative_ ? std::uint64_t{1} << 63 : 0;
    return BitCast<double>(sign | static_cast<std::uint64_t>(biasedExponent) << 52 | (kept & FractionMask));
}

int ExtendedFloat::BinaryExponent() const {
    assert(significand_ != 0);
    return exponent_ + 63;
}

std::uint64_t ExtendedFloat::RoundedMagnitude() const {
    assert(significand_ == 0 || exponent_ <= 0);
    if (significand_ == 0 || exponent_ < -64) return 0;  // below 0.5
    if (exponent_ >= 0) return significand_ << exponent_;
    return ShiftRightRounded(Uint128{0, significand_}, -exponent_).low;
}

ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) {
    return ExtendedFloat::Round(a.negative_ != b.negative_, Multiply(a.significand_, b.significand_),
                                a.exponent_ + b.exponent_);
}

ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) {
    assert(b.significand_ != 0);
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0) return ExtendedFloat::Round(negative, {}, 0);
    // Long division of a.significand × 2^127 by b.significand, one quotient bit
    // at a time: 127 or 128 quotient bits leave ample guard bits for rounding.
    const std::uint64_t divisor = b.significand_;
    std::uint64_t remainder = a.significand_;
    bool remainderOverflow = false;  // the bit shifted out of the remainder's top
    Uint128 quotient;
    for (int bit = 0; bit < 128; ++bit) {
        quotient = ShiftLeft(quotient, 1);
        if (remainderOverflow || remainder >= divisor) {
            remainder -= divisor;
            quotient.low |= 1;
        }
        remainderOverflow = (remainder & TopBit) != 0;
        remainder <<= 1;
    }
    if (remainderOverflow || remainder != 0) quotient.low |= 1;
    return ExtendedFloat::Round(negative, quotient, a.exponent_ - b.exponent_ - 127);
}

ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) {
    if (a.significand_ == 0 && b.significand_ == 0) {
        return ExtendedFloat::Round(a.negative_ && b.negative_, {}, 0);
    }
    if (a.significand_ == 0) return b;
    if (b.significand_ == 0) return a;

    const bool aIsLarger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
    const ExtendedFloat& larger = aIsLarger ? a : b;
    const ExtendedFloat& smaller = aIsLarger ? b : a;

    // Both in a 128-bit frame with the larger one in the upper half; what the
    // smaller one loses below the frame is folded into its lowest bit.
    const Uint128 largeBits{larger.significand_, 0};
    const int distance = larger.exponent_ - smaller.exponent_;
    Uint128 smallBits = ShiftRight(Uint128{smaller.significand_, 0}, distance);
    if (LowBits(Uint128{smaller.significand_, 0}, distance) != Uint128{}) smallBits.low |= 1;
    const int frameExponent = larger.exponent_ - 64;

    if (larger.negative_ != smaller.negative_) {
        // x + (-x) is +0 when rounding to nearest.
        const Uint128 difference = Subtract(largeBits, smallBits);
        return ExtendedFloat::Round(difference == Uint128{} ? false : larger.negative_, difference, frameExponent);
    }
    bool carry = false;
    Uint128 sum = Add(largeBits, smallBits, carry);
    if (!carry) return ExtendedFloat::Round(larger.negative_, sum, frameExponent);
    const std::uint64_t lostBit = sum.low & 1;
    sum = ShiftRight(sum, 1);
    sum.high |= TopBit;
    sum.low |= lostBit;
    return ExtendedFloat::Round(larger.negative_, sum, frameExponent + 1);
}

}  // namespace calc
