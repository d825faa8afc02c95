// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/parse_count.h"

namespace calc {
namespace {

// Pins the count syntax from both sides, with one table of texts and their values and one of texts
// that must throw EConvertError. GoogleTest runs every entry as a test of its own, which the test
// body reads through GetParam. Together the tables give the rules: blanks may only lead, a sign
// goes with decimal digits only, and the result must fit 32 bits.
struct Accepted {
    std::string text;
    std::int32_t value;
};

class ParseCountAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseCountAccepts, ReadsTheValue) {
    EXPECT_EQ(ParseCount(GetParam().text), GetParam().value);
}

// Hexadecimal digits give a 32-bit pattern read as signed: $FFFFFFFF is 4294967295 - 4294967296 =
// -1. Leading zeros do not count towards the length.
INSTANTIATE_TEST_SUITE_P(Texts, ParseCountAccepts,
                         ::testing::Values(Accepted{"0", 0}, Accepted{"007", 7}, Accepted{"+5", 5}, Accepted{"-5", -5},
                                           Accepted{"-0", 0}, Accepted{" 12", 12}, Accepted{"   -3", -3},
                                           Accepted{"$1A", 26}, Accepted{"x1A", 26}, Accepted{"X1a", 26},
                                           Accepted{"0x1A", 26}, Accepted{"0X1a", 26}, Accepted{" $10", 16},
                                           Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", INT32_MIN},
                                           Accepted{"+2147483647", 2147483647},
                                           Accepted{"0000000000002147483647", 2147483647}, Accepted{"-00000000001", -1},
                                           Accepted{"$FFFFFFFF", -1}, Accepted{"$80000000", INT32_MIN},
                                           Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$00000000FFFFFFFF", -1},
                                           Accepted{"$0", 0}, Accepted{"0x0", 0}));

class ParseCountRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(ParseCountRejects, NamesTheTextAsTyped) {
    const std::string& text = GetParam();
    try {
        ParseCount(text);
        // Reached only if ParseCount returned, as a throw leaves the block before it.
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
    }
}

// The last two texts carry a length because a const char* would end at their NUL. An octal escape
// takes at most three digits, so the 2 after \000 is a character of its own.
INSTANTIATE_TEST_SUITE_P(Texts, ParseCountRejects,
                         ::testing::Values("", " ", "   ", "12 ", "1 2", "12a", "1.5", "1,5", "1e3", "2147483648",
                                           "-2147483649", "99999999999999999999999", "-$10", "+$10", "$100000000", "$",
                                           "x", "0x", "-", "+", "- 5", "+-5", "--5", "\t12", "12\t", "\n1", "deux",
                                           "abc", "$G", "0x1G", "1x", "00x1", "−5", "%s%s%n", "'", "１",
                                           std::string("1\0002", 3), std::string("\0", 1)));

}  // namespace
}  // namespace calc
