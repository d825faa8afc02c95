// SPDX-License-Identifier: GPL-3.0-or-later
#include "golden.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {
namespace {

struct LinesCase {
    const char* name;
    std::string_view text;
    std::optional<std::vector<std::string>> lines;  // none: the text is refused
};

// Named, not dumped byte by byte, in the test's listing.
void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << c.name;
}

class GoldenLines : public ::testing::TestWithParam<LinesCase> {};

// A text that lost its end must be refused, not read short nor looped on.
TEST_P(GoldenLines, AreEachEndedByALineBreak) {
    const GoldenFile file{"tests/golden/case.txt", GetParam().text};
    if (GetParam().lines) {
        EXPECT_EQ(LinesOf(file), *GetParam().lines);
        EXPECT_EQ(TextOf(file), GetParam().text);
        return;
    }
    try {
        LinesOf(file);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "tests/golden/case.txt: empty, or its last line has lost its line break");
    }
    EXPECT_THROW(TextOf(file), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GoldenLines,
    ::testing::Values(LinesCase{"TwoLines", "a\nb\n", std::vector<std::string>{"a", "b"}},
                      LinesCase{"BlanksKept", " a \n\n b\n", std::vector<std::string>{" a ", "", " b"}},
                      LinesCase{"OneEmptyLine", "\n", std::vector<std::string>{""}},
                      LinesCase{"LastLineBreakLost", "a\nb", std::nullopt}, LinesCase{"NoLineBreak", "a", std::nullopt},
                      LinesCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace masse::testing
