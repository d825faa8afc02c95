// SPDX-License-Identifier: GPL-3.0-or-later
// The 64-bit-significand arithmetic against results worked out by hand, bit
// for bit: no hardware type is involved, so these run on every compiler and
// processor, whatever its long double is. Each row is named after the fault
// it would catch. Hexadecimal significands keep the bit patterns readable.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "decimal_digits.h"
#include "extended_float.h"
#include "uint128.h"

namespace calc {
namespace {

constexpr std::uint64_t AllOnes = ~std::uint64_t{0};
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

// The 128-bit helpers on their own, below the arithmetic built on them.

struct Uint128Case {
    const char* name;
    Uint128 result;
    Uint128 expected;
};

void ExpectRows(const std::vector<Uint128Case>& rows) {
    for (const Uint128Case& row : rows) {
        EXPECT_EQ(row.result.high, row.expected.high) << row.name;
        EXPECT_EQ(row.result.low, row.expected.low) << row.name;
    }
}

TEST(Uint128, MultiplyKeepsEveryCarryOfTheHalves) {
    ExpectRows({
        {"halves meet in the high word", Multiply(std::uint64_t{1} << 32, std::uint64_t{1} << 32), {1, 0}},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: every partial product and the middle sum carry.
        {"largest operands", Multiply(AllOnes, AllOnes), {AllOnes - 1, 1}},
        {"carry out of the low word", Multiply(AllOnes, 2), {1, AllOnes - 1}},
        {"zero", Multiply(0, AllOnes), {0, 0}},
    });
}

TEST(Uint128, AddReportsTheCarryOutOfBit127) {
    struct Case {
        const char* name;
        Uint128 a, b, sum;
        bool carry;
    };
    const Case cases[] = {
        {"low word carries into the high one", {0, AllOnes}, {0, 1}, {1, 0}, false},
        {"wraps from the high word", {AllOnes, 0}, {1, 0}, {0, 0}, true},
        {"wraps only through the low word's carry", {5, AllOnes}, {AllOnes, 1}, {5, 0}, true},
        {"both words full", {AllOnes, AllOnes}, {AllOnes, AllOnes}, {AllOnes, AllOnes - 1}, true},
        {"no carry anywhere", {1, 2}, {3, 4}, {4, 6}, false},
    };
    for (const Case& c : cases) {
        bool carry = !c.carry;
        const Uint128 sum = Add(c.a, c.b, carry);
        EXPECT_EQ(sum, c.sum) << c.name;
        EXPECT_EQ(carry, c.carry) << c.name;
    }
}

TEST(Uint128, SubtractBorrowsFromTheHighWord) {
    ExpectRows({
        {"borrow", Subtract({1, 0}, {0, 1}), {0, AllOnes}},
        {"equal operands", Subtract({7, 9}, {7, 9}), {0, 0}},
    });
}

TEST(Uint128, ShiftsAcrossTheWordBoundary) {
    const Uint128 pattern{0x0123456789ABCDEF, 0xFEDCBA9876543210};
    ExpectRows({
        {"left 0", ShiftLeft(pattern, 0), pattern},
        {"left 4", ShiftLeft(pattern, 4), {0x123456789ABCDEFF, 0xEDCBA98765432100}},
        {"left 64", ShiftLeft(pattern, 64), {0xFEDCBA9876543210, 0}},
        {"left 68", ShiftLeft(pattern, 68), {0xEDCBA98765432100, 0}},
        {"left 128", ShiftLeft(pattern, 128), {0, 0}},
        {"right 0", ShiftRight(pattern, 0), pattern},
        {"right 4", ShiftRight(pattern, 4), {0x00123456789ABCDE, 0xFFEDCBA987654321}},
        {"right 64", ShiftRight(pattern, 64), {0, 0x0123456789ABCDEF}},
        {"right 68", ShiftRight(pattern, 68), {0, 0x00123456789ABCDE}},
        {"right 127", ShiftRight({TopBit, 0}, 127), {0, 1}},
        {"right 128", ShiftRight(pattern, 128), {0, 0}},
        {"dropped by 0", LowBits(pattern, 0), {0, 0}},
        {"dropped by 4", LowBits(pattern, 4), {0, 0x0}},
        {"dropped by 8", LowBits(pattern, 8), {0, 0x10}},
        {"dropped by 64", LowBits(pattern, 64), {0, 0xFEDCBA9876543210}},
        {"dropped by 72", LowBits(pattern, 72), {0xEF, 0xFEDCBA9876543210}},
        {"dropped by 128", LowBits(pattern, 128), pattern},
    });
}

TEST(Uint128, ShiftRightRoundedTiesToEven) {
    ExpectRows({
        {"below half rounds down: 1001 >> 2", ShiftRightRounded({0, 0b1001}, 2), {0, 0b10}},
        {"above half rounds up: 1011 >> 2", ShiftRightRounded({0, 0b1011}, 2), {0, 0b11}},
        {"tie on an even value stays: 1010 >> 2", ShiftRightRounded({0, 0b1010}, 2), {0, 0b10}},
        {"tie on an odd value goes up: 1110 >> 2", ShiftRightRounded({0, 0b1110}, 2), {0, 0b100}},
        // 2^64 >> 65 is 0.5, and 3 × 2^64 >> 65 is 1.5: the half sits in the high word.
        {"tie beyond the low word, even", ShiftRightRounded({1, 0}, 65), {0, 0}},
        {"tie beyond the low word, odd", ShiftRightRounded({3, 0}, 65), {0, 2}},
        // (2^65 - 1) >> 1 = 2^64 - 0.5: odd, so up to 2^64, a carry into the high word.
        {"rounding up carries into the high word", ShiftRightRounded({1, AllOnes}, 1), {1, 0}},
        {"largest count, tie on even", ShiftRightRounded({TopBit >> 1, 0}, 127), {0, 0}},
        {"largest count, tie on odd", ShiftRightRounded({TopBit | TopBit >> 1, 0}, 127), {0, 2}},
        {"below half on an odd value stays: 1101 >> 2", ShiftRightRounded({0, 0b1101}, 2), {0, 0b11}},
    });
}

TEST(Uint128, LeadingZerosCountsBothWords) {
    EXPECT_EQ(LeadingZeros({0, 0}), 128);
    EXPECT_EQ(LeadingZeros({0, 1}), 127);
    EXPECT_EQ(LeadingZeros({1, 0}), 63);
    EXPECT_EQ(LeadingZeros({TopBit, 0}), 0);
}

// Whole operations, each result as sign, 64-bit significand and exponent:
// value = ±significand × 2^exponent, the significand's top bit set.

ExtendedFloat Integer(std::uint64_t value, int binaryExponent = 0) {
    return ExtendedFloat::FromInteger(value, binaryExponent);
}

ExtendedFloat Negated(ExtendedFloat x) {
    return x * ExtendedFloat::FromDouble(-1.0);
}

struct Bits {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

struct OperationCase {
    std::string name;
    ExtendedFloat result;
    Bits expected;
};

void PrintTo(const OperationCase& row, std::ostream* os) {
    *os << row.name;
}

class ExtendedArithmetic : public ::testing::TestWithParam<OperationCase> {};

TEST_P(ExtendedArithmetic, GivesTheExactBits) {
    const ExtendedFloat result = GetParam().result;
    const Bits& expected = GetParam().expected;
    EXPECT_EQ(result.IsNegative(), expected.negative);
    EXPECT_EQ(result.Significand(), expected.significand)
        << std::hex << result.Significand() << " instead of " << expected.significand;
    EXPECT_EQ(result.Exponent(), expected.exponent);
}

const double LightestMass = 1.00797;  // H, the lightest element of the table
const double HeaviestMass = 263.0;
constexpr std::uint64_t LightestMassSignificand = 0x81052934ACAFF800;  // its 53 bits, moved to the top

// The most negative count times the heaviest mass.
ExtendedFloat LargestPartialMass() {
    return ExtendedFloat::FromDouble(-2147483648.0) * ExtendedFloat::FromDouble(HeaviestMass);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExtendedArithmetic,
    ::testing::Values(
        // 2^63 + 0.5 lies halfway between 2^63 (even significand 0x8000…0) and
        // 2^63 + 1 (odd): it stays at 2^63.
        OperationCase{"SumTieOnEvenSignificandStays", Integer(TopBit) + Integer(1, -1), {false, TopBit, 0}},
        // (2^63 + 1) + 0.5 lies halfway between 2^63 + 1 (odd) and 2^63 + 2: up to 2^63 + 2.
        OperationCase{"SumTieOnOddSignificandGoesUp", Integer(TopBit + 1) + Integer(1, -1), {false, TopBit + 2, 0}},
        // (2^63 + 1) × 3 = 2^64 + 2^63 + 3, 65 bits: one bit, a 1, is dropped, a
        // tie; kept 2^63 + 2^62 + 1 is odd, so up to ...2, with the exponent 1.
        OperationCase{
            "ProductTieOnOddSignificandGoesUp", Integer(TopBit + 1) * Integer(3), {false, 0xC000000000000002, 1}},
        // (2^63 + 3) × 3 = 2^64 + 2^63 + 9: kept 2^63 + 2^62 + 4 is even and stays.
        OperationCase{
            "ProductTieOnEvenSignificandStays", Integer(TopBit + 3) * Integer(3), {false, 0xC000000000000004, 1}},
        // (2^64 - 1) + 1 = 2^64: the sum leaves the 128-bit frame, 1 × 2^64.
        OperationCase{"SumCarriesIntoA65thBit", Integer(AllOnes) + Integer(1), {false, TopBit, 1}},
        // (2^64 - 1) + 0.5 is a tie on the odd all-ones significand: rounding up
        // gives 2^64, which needs a 65th bit and becomes 2^63 × 2^1.
        OperationCase{"RoundingUpAllOnesCarriesIntoA65thBit", Integer(AllOnes) + Integer(1, -1), {false, TopBit, 1}},
        // 0xC000000000000003 × 0xAAAAAAAAAAAAAAA8 = 2^127 - 8: the top 64 of its
        // 127 bits are all ones and the 63 dropped ones are above half, so the
        // product rounds up to 2^127 = 2^63 × 2^64.
        OperationCase{"ProductRoundingCarriesIntoA65thBit",
                      Integer(0xC000000000000003) * Integer(0xAAAAAAAAAAAAAAA8),
                      {false, TopBit, 64}},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: 0xFF…FE is kept, the dropped 1 is far below half.
        OperationCase{"LargestProductRoundsDown", Integer(AllOnes) * Integer(AllOnes), {false, AllOnes - 1, 64}},
        OperationCase{"SumOfOppositesIsPositiveZero", Integer(5) + Negated(Integer(5)), {false, 0, 0}},
        OperationCase{"SumOfOppositesIsPositiveZeroEitherWay", Negated(Integer(5)) + Integer(5), {false, 0, 0}},
        OperationCase{"SumOfNegativeZerosIsNegativeZero",
                      ExtendedFloat::FromDouble(-0.0) + ExtendedFloat::FromDouble(-0.0),
                      {true, 0, 0}},
        OperationCase{"SumOfZerosOfEitherSignIsPositiveZero",
                      ExtendedFloat::FromDouble(-0.0) + ExtendedFloat::FromDouble(0.0),
                      {false, 0, 0}},
        // 1 - (2^-65 + 2^-128): the smaller operand's last bit falls below the
        // sum's 128-bit frame. Without it the difference would be 1 - 2^-65, a
        // tie between 1 - 2^-64 (odd) and 1 (even), giving 1; the lost bit puts it
        // just below the tie, so 1 - 2^-64 = 0xFF…FF × 2^-64.
        OperationCase{"DifferenceKeepsTheBitLostBelowTheFrame",
                      Integer(1) + Negated(Integer(TopBit + 1, -128)),
                      {false, AllOnes, -64}},
        // 2^64 / (2^64 - 1) = 1 + 2^-64 + 2^-128 + …: the 128 quotient bits end in
        // a tie (1 + 2^-64, halfway between 1 and 1 + 2^-63), the remainder is not
        // zero, and only its sticky bit rounds up to 1 + 2^-63.
        OperationCase{"QuotientStickyBitBreaksATie", Integer(1, 64) / Integer(AllOnes), {false, TopBit + 1, -63}},
        OperationCase{"QuotientThatIsExact", Integer(3, 62) / Integer(3), {false, TopBit, -1}},
        OperationCase{"QuotientSignFromEitherOperand", Negated(Integer(1)) / Integer(4), {true, TopBit, -65}},
        OperationCase{"QuotientOfZero", ExtendedFloat{} / Integer(3), {false, 0, 0}},
        // The extremes of the calculation: the lightest mass once, and the
        // heaviest 2^31 times, five times over.
        OperationCase{"LightestPartialMass",
                      ExtendedFloat::FromDouble(1) * ExtendedFloat::FromDouble(LightestMass),
                      {false, LightestMassSignificand, -63}},
        // 2147483647 × 0x1020A5269595FF = 0x81052933AAA5A596A6A01 × 2^-52 has 84
        // bits; the 20 dropped ones, 0xA6A01, are above half (0x80000): up to …597.
        OperationCase{"LargestCountTimesLightestMassRounds",
                      ExtendedFloat::FromDouble(2147483647.0) * ExtendedFloat::FromDouble(LightestMass),
                      {false, 0x81052933AAA5A597, -32}},
        // 263 × 2^31 = 0x107 × 2^31: exact, 0x107 moved to the top is 0x838…0.
        OperationCase{"LargestPartialMass", LargestPartialMass(), {true, 0x8380000000000000, -24}},
        // Five of them summed: 1315 × 2^31, 1315 = 0x523, exact.
        OperationCase{"LargestTotal",
                      LargestPartialMass() + LargestPartialMass() + LargestPartialMass() + LargestPartialMass() +
                          LargestPartialMass(),
                      {true, 0xA460000000000000, -22}}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST(ExtendedFloat, ToDoubleTiesToEven) {
    // 64 bits to 53: eleven are dropped, and 0x400 of them is half the last place.
    EXPECT_EQ(Integer(TopBit | 0x400).ToDouble(), 0x1p63) << "tie on an even significand stays";
    EXPECT_EQ(Integer(TopBit | 0xC00).ToDouble(), 0x1p63 + 0x1000) << "tie on an odd significand goes up";
    EXPECT_EQ(Integer(TopBit | 0x401).ToDouble(), 0x1p63 + 0x800) << "above the tie goes up";
    EXPECT_EQ(Integer(AllOnes).ToDouble(), 0x1p64) << "rounding up carries into a 54th bit";
    EXPECT_EQ(ExtendedFloat::FromDouble(-LightestMass).ToDouble(), -LightestMass);
}

TEST(ExtendedFloat, RoundedMagnitudeTiesToEven) {
    EXPECT_EQ(Integer(5, -1).RoundedMagnitude(), 2u);  // 2.5
    EXPECT_EQ(Integer(7, -1).RoundedMagnitude(), 4u);  // 3.5
    EXPECT_EQ(Integer(1, -1).RoundedMagnitude(), 0u);  // 0.5
    EXPECT_EQ(Integer(3, -2).RoundedMagnitude(), 1u);  // 0.75
    EXPECT_EQ(Integer(AllOnes).RoundedMagnitude(), AllOnes);
    EXPECT_EQ(Integer(1, -65).RoundedMagnitude(), 0u);
}

TEST(ExtendedFloat, BinaryExponentIsTheLeadingBitsPlace) {
    EXPECT_EQ(Integer(1).BinaryExponent(), 0);
    EXPECT_EQ(Integer(AllOnes).BinaryExponent(), 63);
    EXPECT_EQ(ExtendedFloat::FromDouble(LightestMass).BinaryExponent(), 0);
    EXPECT_EQ(ExtendedFloat::FromDouble(0x1p-1074).BinaryExponent(), -1074);
}

// The first rounding stage at the calculation's extremes, and where the
// estimate of the decimal exponent from the binary one is one too high.
TEST(EighteenDigits, AtTheCalculationsExtremes) {
    struct Case {
        double value;
        std::uint64_t digits;
        int exponent;
    };
    const Case cases[] = {
        // The double nearest 1.00797 is 1.00797000000000003261…
        {LightestMass, 100797000000000003, 1},
        {-2147483648.0 * HeaviestMass, 564788199424000000, 12},
        {-5 * 2147483648.0 * HeaviestMass, 282394099712000000, 13},
        // 2147483647 × 1.00797 rounded to a double: 2164599091.66659021…
        {2147483647.0 * LightestMass, 216459909166659021, 10},
    };
    for (const Case& c : cases) {
        const EighteenDigits digits = ToEighteenDigits(c.value);
        EXPECT_EQ(digits.digits, c.digits) << c.value;
        EXPECT_EQ(digits.exponent, c.exponent) << c.value;
    }
}

TEST(EighteenDigits, EstimateOneTooHighIsCorrected) {
    // Binary exponents -681 and -877 are the doubles' only ones where
    // ⌊e × 19728 / 65536⌋ + 1 overshoots: 2^-681 ≈ 9.97E-206.
    for (const double x : {0x1p-681, 0x1.8p-681, 0x1p-877}) {
        const EighteenDigits digits = ToEighteenDigits(x);
        EXPECT_GE(digits.digits, 100'000'000'000'000'000u) << x;
        EXPECT_LT(digits.digits, 1'000'000'000'000'000'000u) << x;
    }
    EXPECT_EQ(ToEighteenDigits(0x1p-681).exponent, -205);
    EXPECT_EQ(ToEighteenDigits(0x1p-877).exponent, -264);
}

// Where assertions are on, as in the sanitizer and fuzz builds, a broken
// precondition stops the program instead of giving wrong digits.
TEST(Preconditions, AreAsserted) {
#ifdef NDEBUG
    GTEST_SKIP() << "built without assertions";
#else
    EXPECT_DEATH_IF_SUPPORTED(Subtract({0, 1}, {1, 0}), "a >= b");
    EXPECT_DEATH_IF_SUPPORTED(ShiftRight({0, 1}, -1), "count >= 0");
    EXPECT_DEATH_IF_SUPPORTED(ShiftRightRounded({0, 1}, 0), "count >= 1");
    EXPECT_DEATH_IF_SUPPORTED(ShiftRightRounded({0, 1}, 128), "count <= 127");
    EXPECT_DEATH_IF_SUPPORTED(Integer(1) / ExtendedFloat{}, "significand_ != 0");
    EXPECT_DEATH_IF_SUPPORTED(ExtendedFloat{}.BinaryExponent(), "significand_ != 0");
    EXPECT_DEATH_IF_SUPPORTED(Integer(1, 64).RoundedMagnitude(), "exponent_ <= 0");
    EXPECT_DEATH_IF_SUPPORTED(ExtendedFloat::FromDouble(std::numeric_limits<double>::infinity()), "isfinite");
    EXPECT_DEATH_IF_SUPPORTED(ToEighteenDigits(std::numeric_limits<double>::quiet_NaN()), "isfinite");
    EXPECT_DEATH_IF_SUPPORTED(RoundToDigits({100'000'000'000'000'000, 1}, 18), "count <= 17");
    EXPECT_DEATH_IF_SUPPORTED(RoundToDigits({12345, 1}, 6), "PowersOfTen");
#endif
}

}  // namespace
}  // namespace calc
