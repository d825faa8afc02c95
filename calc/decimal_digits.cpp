#include "calc/decimal_digits.h"

#include <cmath>

#include "calc/extended_float.h"

namespace calc {

namespace {

constexpr std::uint64_t TenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t TenTo18 = 1'000'000'000'000'000'000;
constexpr int LargestExactPowerOfTen = 27;

constexpr std::uint64_t PowerOfTenInteger(int power) {
    std::uint64_t result = 1;
    for (int i = 0; i < power; ++i) result *= 10;
    return result;
}  // 5^27 < 2^64 <= 5^28

// 10^power; exact up to 10^27, which covers every value the calculation
// produces. Beyond, rounded at each step: sane digits for any other double.
ExtendedFloat PowerOfTen(int power) {
    if (power > LargestExactPowerOfTen) {
        return PowerOfTen(LargestExactPowerOfTen) * PowerOfTen(power - LargestExactPowerOfTen);
    }
    std::uint64_t fivePower = 1;
    for (int i = 0; i < power; ++i) fivePower *= 5;
    return ExtendedFloat::FromInteger(fivePower, power);
}

ExtendedFloat ScaleByPowerOfTen(ExtendedFloat x, int power) {
    return power >= 0 ? x * PowerOfTen(power) : x / PowerOfTen(-power);
}

// ⌊e × log10 2⌋ + 1, with log10 2 taken as 19728 / 65536. Right shifts of
// negative values floor since C++20.
int EstimatedDecimalExponent(int binaryExponent) { return ((binaryExponent * 19728) >> 16) + 1; }

}  // namespace

EighteenDigits ToEighteenDigits(double x) {
    if (x == 0.0) return {};
    int frexpExponent = 0;
    std::frexp(x, &frexpExponent);  // |x| = f × 2^frexpExponent, 0.5 <= f < 1
    int exponent = EstimatedDecimalExponent(frexpExponent - 1);
    const ExtendedFloat magnitude = ExtendedFloat::FromDouble(std::fabs(x));
    std::uint64_t digits = ScaleByPowerOfTen(magnitude, 18 - exponent).RoundedMagnitude();
    if (digits < TenTo17) {
        // The estimate overshoots only for a few magnitudes near 1E-205 and
        // 1E-264, which the calculation never meets.
        --exponent;
        digits = ScaleByPowerOfTen(magnitude, 18 - exponent).RoundedMagnitude();
    }
    if (digits >= TenTo18) {
        const std::uint64_t remainder = digits % 10;
        digits /= 10;
        if (remainder > 5 || (remainder == 5 && digits % 2 == 1)) ++digits;
        ++exponent;
    }
    return {digits, exponent};
}

RoundedDigits RoundToDigits(EighteenDigits value, int count) {
    const std::uint64_t placeValue = PowerOfTenInteger(18 - count);
    std::uint64_t kept = value.digits / placeValue;
    const std::uint64_t nextDigit = value.digits / (placeValue / 10) % 10;
    int exponent = value.exponent;
    if (nextDigit >= 5 && ++kept == PowerOfTenInteger(count)) {
        kept = 1;  // the carry ran out of the front
        ++exponent;
    }
    if (kept == 0) return {"", exponent};
    std::string digits = std::to_string(kept);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

}  // namespace calc
