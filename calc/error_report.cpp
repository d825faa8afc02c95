// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/error_report.h"

#include <exception>

#include "calc/parse_count.h"

namespace calc {

std::string ErrorReportText(const std::string& message) {
    // Any byte of a multi-byte UTF-8 character counts as a letter.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

std::string CaughtErrorReport() {
    std::string message;
    try {
        throw;
    } catch (const EConvertError& error) {
        message = error.Message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Nothing to name: the report is empty.
    }
    return ErrorReportText(message);
}

}  // namespace calc
