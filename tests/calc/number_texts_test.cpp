// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/parse_count.h"

namespace calc {
namespace {

// Sets the process-wide separator for one test and puts "." back after it.
class WithSeparator {
public:
    // Takes effect for all later formatting in the process, so the object's position in a test
    // body decides which calls see the new separator.
    explicit WithSeparator(const std::string& separator) { SetDecimalSeparator(separator); }
    // Puts back "." and not the value found at construction, so of two nested objects the inner
    // one would end the outer one's setting too. Being a destructor, it also runs when a test
    // leaves early.
    ~WithSeparator() { SetDecimalSeparator("."); }
    // A copy would have a destructor of its own and reset the separator while the first object is
    // still in scope.
    WithSeparator(const WithSeparator&) = delete;
    WithSeparator& operator=(const WithSeparator&) = delete;
};

// Texts are given with "."; each case runs with "." and with ",".
struct Formatted {
    double value;
    std::string text;
};

// Works on its own copy of the text. One without a point, such as "1E6", comes back unchanged, so
// the comma run then expects the same text as the first.
std::string WithComma(std::string text) {
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

class GeneralTextCase : public ::testing::TestWithParam<Formatted> {};

TEST_P(GeneralTextCase, WritesSixSignificantDigits) {
    // Must run before the comma object exists: this check relies on the separator being ".", which
    // every WithSeparator leaves behind.
    EXPECT_EQ(GeneralText(GetParam().value), GetParam().text);
    const WithSeparator comma(",");
    EXPECT_EQ(GeneralText(GetParam().value), WithComma(GetParam().text));
}

// Rounding comes before the choice of form: 999999.5 becomes 1000000, which needs seven digits,
// and so is written "1E6", while 123456.7 still fits as "123457". On the small side 0.0001 stays
// plain and 0.00001 turns into "1E-5". Trailing zeros go, the exponent has no plus sign or
// padding, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralTextCase,
    ::testing::Values(Formatted{63.54, "63.54"}, Formatted{4 * 15.9994, "63.9976"}, Formatted{10 * 1.00797, "10.0797"},
                      Formatted{5 * 15.9994, "79.997"}, Formatted{0.0, "0"}, Formatted{-0.0, "0"},
                      Formatted{-2 * 63.54, "-127.08"}, Formatted{123456.7, "123457"}, Formatted{1234567, "1.23457E6"},
                      Formatted{63540000, "6.354E7"}, Formatted{0.0001, "0.0001"}, Formatted{0.00001, "1E-5"},
                      Formatted{999999.5, "1E6"}, Formatted{100.0565, "100.057"}, Formatted{263, "263"},
                      Formatted{1, "1"}, Formatted{100000, "100000"}, Formatted{0.25, "0.25"},
                      Formatted{0.001234567, "0.00123457"}, Formatted{-0.00001234, "-1.234E-5"},
                      Formatted{2147483647.0 * 263, "5.64788E11"}, Formatted{-2147483648.0 * 263, "-5.64788E11"},
                      Formatted{1e300, "1E300"}, Formatted{4.9406564584124654e-324, "4.94066E-324"}));

class FixedTextCase : public ::testing::TestWithParam<Formatted> {};

TEST_P(FixedTextCase, WritesOneDecimal) {
    EXPECT_EQ(FixedText(GetParam().value), GetParam().text);
    const WithSeparator comma(",");
    EXPECT_EQ(FixedText(GetParam().value), WithComma(GetParam().text));
}

// Six significant digits still limit the result: 123456.7 gives "123457.0", its decimal being a
// filler zero. Halves go away from zero, as 0.25 to "0.3" shows, and a value that rounds to zero
// drops its minus, so -0.04 gives "0.0" but -0.06 gives "-0.1". From a million up the exponent
// form takes over, without a forced decimal; tiny values never use it.
INSTANTIATE_TEST_SUITE_P(Values, FixedTextCase,
                         ::testing::Values(Formatted{249.6783, "249.7"}, Formatted{0.0, "0.0"}, Formatted{-0.0, "0.0"},
                                           Formatted{-0.04, "0.0"}, Formatted{-0.06, "-0.1"}, Formatted{0.05, "0.1"},
                                           Formatted{0.25, "0.3"}, Formatted{99999.96, "100000.0"},
                                           Formatted{123456.7, "123457.0"}, Formatted{999999.96, "1E6"},
                                           Formatted{-1234567.8, "-1.23457E6"}, Formatted{0.04, "0.0"},
                                           Formatted{0.0001, "0.0"}, Formatted{1e-300, "0.0"}, Formatted{0.96, "1.0"},
                                           Formatted{9.96, "10.0"}, Formatted{63.54, "63.5"},
                                           Formatted{12345.67, "12345.7"}, Formatted{100000, "100000.0"},
                                           Formatted{-2.0, "-2.0"}, Formatted{1e20, "1E20"}));

TEST(NumberTexts, SeparatorMayBeAnyCharacter) {
    // This separator takes two bytes in UTF-8, so code that handles it as a single char would
    // break here.
    const WithSeparator arabic("\u066B");
    EXPECT_EQ(GeneralText(63.9976), "63\u066B9976");
    EXPECT_EQ(FixedText(249.6783), "249\u066B7");
    EXPECT_EQ(GeneralText(1234567), "1\u066B23457E6");
}

TEST(NumberTexts, NonFiniteValuesHaveATextOfTheirOwn) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The list needs one element type, so this loop compiles only while both functions have the
    // same signature.
    for (const auto format : {&GeneralText, &FixedText}) {
        EXPECT_EQ(format(infinity), "INF");
        EXPECT_EQ(format(-infinity), "-INF");
        EXPECT_EQ(format(nan), "NAN");
    }
}

TEST(NumberTexts, SeparatorFromSettingKeepsOnlyOneCharacter) {
    EXPECT_EQ(DecimalSeparatorFromSetting(","), ",");
    EXPECT_EQ(DecimalSeparatorFromSetting("."), ".");
    EXPECT_EQ(DecimalSeparatorFromSetting("\u066B"), "\u066B");
    // Characters are counted, not bytes: this one takes four bytes in UTF-8 and is kept, while
    // ",," takes two and falls back to ".".
    EXPECT_EQ(DecimalSeparatorFromSetting("\U0001D7CE"), "\U0001D7CE");
    EXPECT_EQ(DecimalSeparatorFromSetting(""), ".");
    EXPECT_EQ(DecimalSeparatorFromSetting(",,"), ".");
    EXPECT_EQ(DecimalSeparatorFromSetting("\u066B,"), ".");
}

TEST(NumberTexts, CountTextsRoundTripExactly) {
    // The lowest value is written as a subtraction because 2147483648 does not fit an int, and a
    // wider type in the list would stop its element type from being deduced.
    for (const std::int32_t value : {0, 1, -1, 7, -2, 10, 2147483647, -2147483647 - 1, 123456789, -1000000}) {
        const std::string text = CountText(value);
        EXPECT_EQ(ParseCount(text), value);
        // An exact comparison is right here, since a double holds every 32-bit integer without
        // rounding.
        EXPECT_EQ(CountTextToReal(text), static_cast<double>(value)) << text;
    }
    // The round trip alone would not fix the spelling, as ParseCount also reads texts like "+5"
    // and "007".
    EXPECT_EQ(CountText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CountText(0), "0");
    EXPECT_EQ(CountText(-5), "-5");
}

}  // namespace
}  // namespace calc
