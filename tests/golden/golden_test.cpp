// SPDX-License-Identifier: GPL-3.0-or-later
#include "golden.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {
namespace {

struct LinesCase {
    const char* name;
    std::string_view text;
    std::vector<std::string> lines;
};

// Named, not dumped byte by byte, in the test's listing.
void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << c.name;
}

class GoldenLines : public ::testing::TestWithParam<LinesCase> {};

// Each line as written, blanks and empty lines kept; a text that lost its
// end, which the configuration refuses, is still read, not looped on.
TEST_P(GoldenLines, AreTheFileSLinesAsWritten) {
    EXPECT_EQ(LinesOf(GoldenFile{"tests/golden/case.txt", GetParam().text}), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, GoldenLines,
                         ::testing::Values(LinesCase{"TwoLines", "a\nb\n", {"a", "b"}},
                                           LinesCase{"BlanksKept", " a \n\n b\n", {" a ", "", " b"}},
                                           LinesCase{"OneEmptyLine", "\n", {""}},
                                           LinesCase{"LastLineBreakLost", "a\nb", {"a", "b"}}),
                         [](const ::testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace masse::testing
