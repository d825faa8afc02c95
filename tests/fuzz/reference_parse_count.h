// SPDX-License-Identifier: GPL-3.0-or-later
// A second reading of the count syntax, written for the tests only: plain and
// slow on purpose, sharing nothing with the program's own, so that the two can
// be checked against each other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace masse::reference {

inline std::string NotAnIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

inline bool AllOf(std::string_view text, std::string_view allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// The digits without their leading zeros; a lone "0" for zero.
inline std::string_view Significant(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

inline std::int64_t DigitsValue(std::string_view digits, int base) {
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * base + digit;
    }
    return value;
}

// The value, or nothing where the program must refuse the text.
inline std::optional<std::int32_t> ParseCount(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;

    std::string_view hex;
    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        hex = rest.substr(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = rest.substr(2);
    } else {
        const bool negative = rest.front() == '-';
        if (negative || rest.front() == '+') rest.remove_prefix(1);
        if (!AllOf(rest, "0123456789")) return std::nullopt;
        const std::string_view digits = Significant(rest);
        if (digits.size() > 10) return std::nullopt;
        const std::int64_t value = negative ? -DigitsValue(digits, 10) : DigitsValue(digits, 10);
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    if (!AllOf(hex, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::string_view digits = Significant(hex);
    if (digits.size() > 8) return std::nullopt;
    const std::int64_t pattern = DigitsValue(digits, 16);
    return static_cast<std::int32_t>(pattern >= 0x80000000 ? pattern - 0x100000000 : pattern);
}

}  // namespace masse::reference
