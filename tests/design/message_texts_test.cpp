// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/message_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ErrorReportCase {
    const char* name;
    std::string message;
    std::string text;
};

// Named, not dumped byte by byte, in the test's listing.
void PrintTo(const ErrorReportCase& c, std::ostream* out) {
    *out << c.name;
}

class ErrorReportTextTest : public testing::TestWithParam<ErrorReportCase> {};

TEST_P(ErrorReportTextTest, AddsAFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(masse::ErrorReportText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorReportTextTest,
    testing::Values(
        ErrorReportCase{"Letter", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        ErrorReportCase{"Digit", "slot 5", "slot 5."},
        ErrorReportCase{"FullStop", "done.", "done."},
        ErrorReportCase{"Blank", "done ", "done "},
        ErrorReportCase{"MinusBelowTheFullStop", "x-", "x-"},
        ErrorReportCase{"SlashAboveTheFullStop", "x/", "x/."},
        ErrorReportCase{"AccentedLetter", "résultat arrondi au dixième", "résultat arrondi au dixième."},
        ErrorReportCase{"NulBelowTheFullStop", std::string("'1\0", 3), std::string("'1\0", 3)},
        ErrorReportCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<ErrorReportCase>& info) { return info.param.name; });

}  // namespace
