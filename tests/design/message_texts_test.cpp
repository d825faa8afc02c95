// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/message_texts.h"

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/parse_count.h"

namespace masse {

// A failed comparison shows the box's parts.
void PrintTo(const BoxMessage& box, std::ostream* out) {
    *out << "{kind " << static_cast<int>(box.kind) << ", " << ::testing::PrintToString(box.text) << "}";
}

}  // namespace masse

namespace {

struct ErrorReportCase {
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // A std::string and not a const char*, so that a message can hold a NUL.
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
    // The window's box is handed the finished text and makes it again.
    EXPECT_EQ(masse::ErrorReportText(GetParam().text), GetParam().text);
}

// The last character's code decides, with the full stop's 46 as the limit: "slot 5" ends in 53 and
// gains a stop, "x/" ends in 47 and gains one too, while "x-" ends in 45 and stays as it is. A
// message that ends in a full stop gets no second one, and an empty one stays empty.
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

// Thrown by a command; the boxes both editions show for it.
struct ErrorCase {
    const char* name;
    // A pointer of this type can hold any thrown object, so one table covers conversion errors,
    // standard exceptions, an int and an unrelated class.
    std::exception_ptr error;
    masse::BoxMessage box;
};

// GoogleTest finds this function through its argument's type, so it has to stay in the same
// namespace as ErrorCase.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.name;
}

class CaughtErrorReportTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CaughtErrorReportTest, IsTheErrorReportOfTheWholeMessage) {
    try {
        // Needs a non-null pointer, which make_exception_ptr gives for every entry of the table.
        std::rethrow_exception(GetParam().error);
    } catch (...) {
        // CaughtErrorReport takes no argument and works from the exception being handled, so it
        // has to be called inside the handler.
        EXPECT_EQ(masse::CaughtErrorReport(), GetParam().box);
    }
}

// Not a standard exception, though it has a message.
struct Unrelated {
    // Having a what() is not enough: the expected report for this class is empty, so this text
    // must not show up in it.
    const char* what() const { return "ignored"; }
};

// Takes the finished text, full stop included, and does not call ErrorReportText, so the expected
// boxes don't depend on the function that adds the stop.
masse::BoxMessage Report(std::string text) {
    return {masse::BoxKind::ErrorReport, std::move(text)};
}

// In the NUL case the text after the NUL must survive, which fails if the message is read as a C
// string: that would stop at "'1". The NUL is added as a char for the same reason. The int and the
// unrelated class still give an error report, with an empty text and no full stop.
INSTANTIATE_TEST_SUITE_P(
    Errors, CaughtErrorReportTest,
    testing::Values(ErrorCase{"BadCount",
                              std::make_exception_ptr(calc::EConvertError("'deux' is not a valid integer value")),
                              Report("'deux' is not a valid integer value.")},
                    ErrorCase{"BadCountWithANul",
                              std::make_exception_ptr(calc::EConvertError(std::string("'1") + '\0' +
                                                                          "2' is not a valid integer value")),
                              Report(std::string("'1") + '\0' + "2' is not a valid integer value.")},
                    ErrorCase{"ConversionErrorEndingInAFullStop",
                              std::make_exception_ptr(calc::EConvertError("illisible.")), Report("illisible.")},
                    ErrorCase{"StandardException", std::make_exception_ptr(std::runtime_error("écriture refusée")),
                              Report("écriture refusée.")},
                    ErrorCase{"StandardExceptionEndingInABlank", std::make_exception_ptr(std::logic_error("refusée ")),
                              Report("refusée ")},
                    ErrorCase{"Integer", std::make_exception_ptr(42), Report("")},
                    ErrorCase{"UnrelatedClass", std::make_exception_ptr(Unrelated()), Report("")}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
