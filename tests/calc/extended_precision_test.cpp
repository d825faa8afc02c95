// SPDX-License-Identifier: GPL-3.0-or-later
// The integer emulation of the 64-bit significand must give the same bits as
// x86-64's 80-bit long double, which is what the number texts were defined on.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "decimal_digits.h"
#include "element_table.h"
#include "extended_float.h"

namespace calc {
namespace {

// Compares ExtendedFloat and ToEighteenDigits with the same steps done in long double, on random
// counts and masses, arbitrary operands, boundary values and a wide spread of magnitudes.
// HardwareEighteenDigits is the reference for the digits, and ExpectSameDigits sets the two side
// by side. The comparison means something only where long double has a 64-bit significand, so the
// fixture skips its tests elsewhere.
constexpr bool HasExtendedLongDouble = LDBL_MANT_DIG == 64;

constexpr int Draws = 1'000'000;

// The first rounding stage computed directly on the hardware's 80-bit type.
EighteenDigits HardwareEighteenDigits(double x) {
    // Zero has no leading digit to scale to 18 places, so it returns before the exponent is
    // estimated.
    if (x == 0.0) return {};
    int frexpExponent = 0;
    std::frexp(x, &frexpExponent);
    // 19728 / 65536 is close to log10(2), which turns the binary exponent into a decimal one. For
    // 63.54 frexp gives 6: 5 × 19728 >> 16 is 1, plus 1 makes two digits before the point, and the
    // power becomes 10^16.
    int exponent = (((frexpExponent - 1) * 19728) >> 16) + 1;
    long double power = 1.0L;
    for (int i = 0; i < 18 - exponent; ++i) power *= 10.0L;  // exact up to 10^27
    long double scaled = std::nearbyintl(std::fabs(static_cast<long double>(x)) * power);
    // The estimate can be one too low, which leaves 19 digits. For 15.9994 it is 1, so scaling by
    // 10^17 gives about 1.59994E18; dividing by ten and raising the exponent to 2 restores 18
    // digits.
    if (scaled >= 1e18L) {
        scaled = std::nearbyintl(scaled / 10.0L);
        ++exponent;
    }
    return {static_cast<std::uint64_t>(scaled), exponent};
}

// A count as pupils type them, now and then one near the 32-bit limits.
std::int32_t DrawCount(std::mt19937_64& random) {
    switch (random() % 4) {
    case 0: return static_cast<std::int32_t>(random() % 20);
    case 1: return static_cast<std::int32_t>(random() % 2001) - 1000;
    case 2: return static_cast<std::int32_t>(random() % 2000001) - 1000000;
    // Keeps the low 32 bits of the draw, so the whole range of either sign can occur, the limits
    // included.
    default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
    }
}

double DrawMass(std::mt19937_64& random) {
    return Elements().ElementMasses[random() % ElementCount];
}

// Values the calculation formats: partial masses and totals of five of them.
std::vector<double> CalculationMagnitudes(std::mt19937_64& random, int count) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    // The size is tested only between groups of five products and their total, so the result can
    // exceed count: 1,000,000 asked for gives 1,000,002.
    while (static_cast<int>(values.size()) < count) {
        long double total = 0.0L;
        for (int slot = 0; slot < 5; ++slot) {
            const long double product = static_cast<long double>(DrawCount(random)) * DrawMass(random);
            values.push_back(static_cast<double>(product));
            // The product enters the sum at full width, but the running total is narrowed to
            // double after each slot, as in the product and sum test below.
            total = static_cast<double>(total + product);
        }
        values.push_back(static_cast<double>(total));
    }
    return values;
}

// Ties and values a hair from them, powers of ten and the edges of the forms.
std::vector<double> BoundaryValues() {
    std::vector<double> values{0.25,     0.05, 0.15, 100.0565, 999999.5, 99999.95, 99999.96, 999999.96,
                               249.6783, 0.04, 0.06, 1.00797,  15.9994,  63.54,    12.01175, 83.3};
    for (double power = 1e-8; power < 1e17; power *= 10) values.push_back(power);
    // The size is taken once, before the loop, because each pass appends two values; testing the
    // growing size would never end. Indexing also survives the reallocation that would invalidate
    // an iterator.
    for (std::size_t i = 0, n = values.size(); i < n; ++i) {
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], 1e300));
    }
    // Halves of the 18th digit: x.5 at every magnitude, exactly representable.
    for (std::uint64_t digits = 100'000'000'000'000'005; digits < 1'000'000'000'000'000'000; digits = digits * 3 + 5) {
        values.push_back(static_cast<double>(digits) / 1024.0);
    }
    return values;
}

class ExtendedPrecision : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running at all.
        if (!HasExtendedLongDouble) GTEST_SKIP() << "long double has no 64-bit significand here";
    }
    // The fixture is built anew for each test, so each one starts from the same seed and its draws
    // don't depend on which tests ran before.
    std::mt19937_64 random{20261215};
};

TEST_F(ExtendedPrecision, ProductsAndSumsMatchTheHardware) {
    double total = 0.0;
    for (int i = 0; i < Draws; ++i) {
        // Restarts the total every five products, the number of slots in a calculation.
        if (i % 5 == 0) total = 0.0;
        const double count = DrawCount(random);
        const double mass = DrawMass(random);
        const long double hardwareProduct = static_cast<long double>(count) * mass;
        // The sum is rounded twice, first to 64 bits and then to double. The emulation has to
        // reproduce both steps, since a single rounding can give a different last bit.
        const double hardwareTotal = static_cast<double>(total + hardwareProduct);

        const ExtendedFloat product = ExtendedFloat::FromDouble(count) * ExtendedFloat::FromDouble(mass);
        const double emulatedTotal = (ExtendedFloat::FromDouble(total) + product).ToDouble();
        ASSERT_EQ(product.ToDouble(), static_cast<double>(hardwareProduct)) << count << " × " << mass;
        ASSERT_EQ(emulatedTotal, hardwareTotal) << total << " + " << count << " × " << mass;
        total = hardwareTotal;
    }
}

TEST_F(ExtendedPrecision, ArithmeticOnArbitraryOperandsMatchesTheHardware) {
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    // Operands can differ by up to 160 binary places, so sums range from full overlap to one term
    // lying far below the other's last bit. Mantissas start at 1, so the divisor b is never zero.
    std::uniform_int_distribution<int> exponent(-80, 80);
    for (int i = 0; i < Draws; ++i) {
        const double a = std::ldexp(mantissa(random), exponent(random)) * (random() % 2 ? 1 : -1);
        const double b = std::ldexp(mantissa(random), exponent(random)) * (random() % 2 ? 1 : -1);
        const ExtendedFloat x = ExtendedFloat::FromDouble(a);
        const ExtendedFloat y = ExtendedFloat::FromDouble(b);
        // Widened before any arithmetic, so that each intermediate result is rounded to 64 bits,
        // as in ExtendedFloat, and not to 53.
        const long double wideA = a, wideB = b;
        // Sums and quotients of rounded products exercise every path of the rounding.
        const ExtendedFloat sum = x * y + (x + y);
        const long double wideSum = wideA * wideB + (wideA + wideB);
        ASSERT_EQ(sum.ToDouble(), static_cast<double>(wideSum)) << a << ", " << b;
        ASSERT_EQ((x / y).ToDouble(), static_cast<double>(wideA / wideB)) << a << " / " << b;
        ASSERT_EQ((x * y + x).ToDouble(), static_cast<double>(wideA * wideB + wideA)) << a << ", " << b;
    }
}

// A failed ASSERT returns from this helper only, so the calling loop goes on to the remaining
// values.
void ExpectSameDigits(double x) {
    const EighteenDigits emulated = ToEighteenDigits(x);
    const EighteenDigits hardware = HardwareEighteenDigits(x);
    ASSERT_EQ(emulated.digits, hardware.digits) << x;
    ASSERT_EQ(emulated.exponent, hardware.exponent) << x;
}

TEST_F(ExtendedPrecision, EighteenDigitsMatchTheHardwareOnCalculationValues) {
    for (const double x : CalculationMagnitudes(random, Draws)) ExpectSameDigits(x);
}

TEST_F(ExtendedPrecision, EighteenDigitsMatchTheHardwareOnBoundaries) {
    for (const double x : BoundaryValues()) ExpectSameDigits(x);
}

TEST_F(ExtendedPrecision, EighteenDigitsMatchTheHardwareAcrossMagnitudes) {
    // The bounds keep the reference exact: near 10^-8.9 the scaling power is at most 10^27, the
    // last one the hardware type holds without rounding, and below 10^18 it never has to be less
    // than 1.
    std::uniform_real_distribution<double> decimalExponent(-8.9, 17.9);
    for (int i = 0; i < Draws; ++i) ExpectSameDigits(std::pow(10.0, decimalExponent(random)));
}

}  // namespace
}  // namespace calc
