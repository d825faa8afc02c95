// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/message_texts.h"

#include <exception>

#include "calc/parse_count.h"
#include "design/window_design.h"

namespace masse {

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
    } catch (const calc::EConvertError& error) {
        message = error.Message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        // Nothing to name: the report is empty.
    }
    return ErrorReportText(message);
}

std::string AboutText(const std::string& tools) {
    return AboutTextBefore + tools + AboutTextAfter;
}

}  // namespace masse
