// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a count as the user typed it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// A text that does not hold what was asked for, e.g. a count that is not an integer.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

    // The whole message. what() is a C string, which a NUL typed into the text would end.
    const std::string& Message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;  // shared: copying an exception must not throw
};

// A signed 32-bit integer as typed: leading spaces, then a decimal number with
// an optional sign, or a hexadecimal one after "$", "x", "X", "0x" or "0X".
// Throws EConvertError naming the text otherwise.
std::int32_t ParseCount(std::string_view text);

}  // namespace calc
