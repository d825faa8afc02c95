// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal unsigned 128-bit integer: just what the extended arithmetic needs,
// written portably because not every compiler has a 128-bit type.
#pragma once

#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>

namespace calc {

struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Member order makes the defaulted comparison numeric: high, then low.
    friend constexpr auto operator<=>(const Uint128&, const Uint128&) = default;
};

constexpr Uint128 Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// Sum modulo 2^128; carry tells whether it wrapped.
constexpr Uint128 Add(Uint128 a, Uint128 b, bool& carry) {
    const std::uint64_t low = a.low + b.low;
    const std::uint64_t lowCarry = low < a.low ? 1 : 0;
    const std::uint64_t high = a.high + b.high + lowCarry;
    carry = high < a.high || (high == a.high && lowCarry != 0);
    return {high, low};
}

// a - b for a >= b.
constexpr Uint128 Subtract(Uint128 a, Uint128 b) {
    assert(a >= b);
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// The shifts take any count from 0 on; from 128 on nothing is left.
constexpr Uint128 ShiftLeft(Uint128 a, int count) {
    assert(count >= 0);
    if (count == 0) return a;
    if (count >= 128) return {};
    if (count >= 64) return {a.low << (count - 64), 0};
    return {(a.high << count) | (a.low >> (64 - count)), a.low << count};
}

constexpr Uint128 ShiftRight(Uint128 a, int count) {
    assert(count >= 0);
    if (count == 0) return a;
    if (count >= 128) return {};
    if (count >= 64) return {0, a.high >> (count - 64)};
    return {a.high >> count, (a.low >> count) | (a.high << (64 - count))};
}

// The bits that ShiftRight(a, count) drops; count from 0 on.
constexpr Uint128 LowBits(Uint128 a, int count) {
    assert(count >= 0);
    if (count >= 128) return a;
    if (count >= 64) return {a.high & ((std::uint64_t{1} << (count - 64)) - 1), a.low};
    return {0, a.low & ((std::uint64_t{1} << count) - 1)};
}

// a >> count, rounded to nearest with ties to even; count from 1 to 127.
constexpr Uint128 ShiftRightRounded(Uint128 a, int count) {
    assert(count >= 1 && count <= 127);
    const Uint128 kept = ShiftRight(a, count);
    const Uint128 dropped = LowBits(a, count);
    const Uint128 half = ShiftLeft(Uint128{0, 1}, count - 1);
    if (dropped < half || (dropped == half && (kept.low & 1) == 0)) return kept;
    bool carry = false;  // stays false: kept is below 2^127
    return Add(kept, Uint128{0, 1}, carry);
}

constexpr int LeadingZeros(Uint128 a) {
    return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

}  // namespace calc
