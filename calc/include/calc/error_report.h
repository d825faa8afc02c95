// SPDX-License-Identifier: GPL-3.0-or-later
// The error report an error that left a command becomes, the same in both
// editions.
#pragma once

#include <string>

namespace calc {

// The default error report's text: a full stop is added after the message
// unless it is empty or ends in a full stop or a character before it in
// ASCII (a blank, a comma, a closing bracket...). A text it has made stays as
// it is when given again.
std::string ErrorReportText(const std::string& message);

// The error report's text for the error being handled, one that left a
// command: to be called in a catch block only. It is the error's whole message:
// an EConvertError's past any NUL that would end what(), what() for another
// exception, none for anything else thrown. (Taking an exception_ptr instead
// would cost the page's transfer about 130 bytes gzip.)
std::string CaughtErrorReport();

}  // namespace calc
