// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parse_count.h"

#include <string>

namespace calc {

namespace {

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
    // Concatenated, never formatted: the user's text must not act as a format.
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One or more decimal digits whose value is at most limit; nothing else.
bool ReadDecimal(std::string_view digits, std::uint64_t limit, std::uint64_t& value) {
    if (digits.empty()) return false;
    value = 0;
    for (const char c : digits) {
        if (!IsDecimalDigit(c)) return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) return false;  // stops long before the 64 bits could overflow
    }
    return true;
}

// One or more hexadecimal digits, at most eight of them significant.
bool ReadHexadecimal(std::string_view digits, std::uint32_t& value) {
    if (digits.empty()) return false;
    value = 0;
    int significantDigits = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        if (significantDigits > 0 || digit != 0) ++significantDigits;
        if (significantDigits > 8) return false;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return true;
}

}  // namespace

std::int32_t ParseCount(std::string_view text) {
    constexpr std::uint64_t largestPositive = 2147483647;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) ThrowNotAnInteger(text);
    const std::string_view number = text.substr(start);

    if (number[0] == '-' || number[0] == '+') {
        const bool negative = number[0] == '-';
        std::uint64_t magnitude = 0;
        if (!ReadDecimal(number.substr(1), negative ? largestPositive + 1 : largestPositive, magnitude)) {
            ThrowNotAnInteger(text);
        }
        return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                        : static_cast<std::int32_t>(magnitude);
    }

    const bool dollarOrX = number[0] == '$' || number[0] == 'x' || number[0] == 'X';
    const bool zeroX = number.size() >= 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
    if (dollarOrX || zeroX) {
        std::uint32_t bits = 0;
        if (!ReadHexadecimal(number.substr(dollarOrX ? 1 : 2), bits)) ThrowNotAnInteger(text);
        return static_cast<std::int32_t>(bits);  // the 32-bit pattern, as two's complement
    }

    std::uint64_t value = 0;
    if (!ReadDecimal(number, largestPositive, value)) ThrowNotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

}  // namespace calc
