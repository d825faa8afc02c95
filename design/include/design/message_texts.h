// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the message boxes that both editions write the same way, and
// the box an error that left a command becomes in both.
#pragma once

#include <string>

namespace masse {

// The program's two kinds of box: the simple message (the about box,
// "attention erreur"), without an icon, and the error report, with the stop
// icon. Both are captioned with the application's title and have one OK.
enum class BoxKind { SimpleMessage, ErrorReport };

struct BoxMessage {
    BoxKind kind;
    std::string text;

    bool operator==(const BoxMessage&) const = default;
};

// The default error report's text: a full stop is added after the message
// unless it is empty or ends in a full stop or a character before it in
// ASCII (a blank, a comma, a closing bracket...). A text it has made stays as
// it is when given again.
std::string ErrorReportText(const std::string& message);

// The box for the error being handled, one that left a command: to be called
// in a catch block only. It is the error report of the error's whole message:
// an EConvertError's past any NUL that would end what(), what() for another
// exception, none for anything else thrown. (Taking an exception_ptr instead
// would cost the page's transfer about 130 bytes gzip.)
BoxMessage CaughtErrorReport();

// The about box: "réalisé avec ", the tools the edition was built with, and
// what the program is for.
std::string AboutText(const std::string& tools);

}  // namespace masse
