// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/error_report.h"

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>

#include "calc/parse_count.h"

namespace {

// Checks how an error becomes report text: ErrorReportText adds a full stop when the last
// character sorts above it, and CaughtErrorReport applies the same ending to the exception being
// handled. Each has its own row type and parameterised test, and the row names become test names.
// Exceptions are stored in the rows as pointers and rethrown, because CaughtErrorReport takes no
// argument and has to be called inside a catch block.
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
    EXPECT_EQ(calc::ErrorReportText(GetParam().message), GetParam().text);
    // A finished text stays as it is.
    EXPECT_EQ(calc::ErrorReportText(GetParam().text), GetParam().text);
}

// The rule compares character codes: "/" is just above the full stop and gets one, "-" is just
// below and doesn't, nor do a blank or a NUL. The explicit length 3 keeps the final NUL, which a
// plain C string would lose.
INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorReportTextTest,
    testing::Values(ErrorReportCase{"Letter", "'abc' is not a valid integer value",
                                    "'abc' is not a valid integer value."},
                    ErrorReportCase{"Digit", "slot 5", "slot 5."}, ErrorReportCase{"FullStop", "done.", "done."},
                    ErrorReportCase{"Blank", "done ", "done "}, ErrorReportCase{"MinusBelowTheFullStop", "x-", "x-"},
                    ErrorReportCase{"SlashAboveTheFullStop", "x/", "x/."},
                    ErrorReportCase{"AccentedLetter", "résultat arrondi au dixième", "résultat arrondi au dixième."},
                    ErrorReportCase{"NulBelowTheFullStop", std::string("'1\0", 3), std::string("'1\0", 3)},
                    ErrorReportCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<ErrorReportCase>& info) { return info.param.name; });

// Thrown by a command; the error report both editions show for it.
struct ErrorCase {
    const char* name;
    // Holds any thrown type, so an integer and an unrelated class fit the same row as the standard
    // exceptions.
    std::exception_ptr error;
    std::string report;
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CaughtErrorReportTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CaughtErrorReportTest, IsTheErrorReportOfTheWholeMessage) {
    try {
        std::rethrow_exception(GetParam().error);
    } catch (...) {
        EXPECT_EQ(calc::CaughtErrorReport(), GetParam().report);
    }
}

// Not a standard exception, though it has a message.
struct Unrelated {
    // Has the same signature as the standard what() but no common base, so the expected empty
    // report shows that the type decides, not the member.
    const char* what() const { return "ignored"; }
};

// The NUL is added as a separate character because "\02" inside a literal would be read as one
// octal escape. Its row expects the text after the NUL as well, which reading the message as a C
// string would cut off.
INSTANTIATE_TEST_SUITE_P(
    Errors, CaughtErrorReportTest,
    testing::Values(
        ErrorCase{"BadCount", std::make_exception_ptr(calc::EConvertError("'deux' is not a valid integer value")),
                  "'deux' is not a valid integer value."},
        ErrorCase{
            "BadCountWithANul",
            std::make_exception_ptr(calc::EConvertError(std::string("'1") + '\0' + "2' is not a valid integer value")),
            std::string("'1") + '\0' + "2' is not a valid integer value."},
        ErrorCase{"ConversionErrorEndingInAFullStop", std::make_exception_ptr(calc::EConvertError("illisible.")),
                  "illisible."},
        ErrorCase{"StandardException", std::make_exception_ptr(std::runtime_error("écriture refusée")),
                  "écriture refusée."},
        ErrorCase{"StandardExceptionEndingInABlank", std::make_exception_ptr(std::logic_error("refusée ")), "refusée "},
        ErrorCase{"Integer", std::make_exception_ptr(42), ""},
        ErrorCase{"UnrelatedClass", std::make_exception_ptr(Unrelated()), ""}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
