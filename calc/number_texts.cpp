// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "decimal_digits.h"

namespace calc {

namespace {

// Significant digits kept by GeneralText, the cap on them in FixedText, and the largest exponent
// written without "E".
constexpr int Precision = 6;

// A function-local static, so the separator exists from the first call on, whichever function asks
// first. DecimalSeparator hands out a reference to this same string, so a later
// SetDecimalSeparator shows through it.
std::string& SeparatorStorage() {
    static std::string separator = ".";
    return separator;
}

// A text for the values the calculation never produces, so that they cannot crash anything.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The digits' first count characters, "0" standing in for missing ones.
void AppendLeadingDigits(std::string& text, const std::string& digits, int count) {
    const auto wanted = static_cast<std::size_t>(count);
    text.append(digits, 0, wanted);
    if (digits.size() < wanted) text.append(wanted - digits.size(), '0');
}

// The value is 0.DIGITS × 10^exponent: digits "2497" with exponent 3 is 249.7. No digits means
// zero, written without a sign.
std::string WriteGeneral(bool negative, const RoundedDigits& value) {
    const std::string& digits = value.digits;
    const int exponent = value.exponent;
    if (digits.empty()) return "0";
    std::string text;
    if (negative) text += '-';
    // The scientific exponent is one less, as one digit stands before the separator: "123457" with
    // exponent 7 gives "1.23457E6". At the low end, "1" with exponent -3 is still "0.0001", and
    // exponent -4 gives "1E-5".
    if (exponent > Precision || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1) text.append(DecimalSeparator()).append(digits, 1);
        text += 'E';
        if (exponent - 1 < 0) text += '-';
        text += std::to_string(std::abs(exponent - 1));
    } else if (exponent >= 1) {
        AppendLeadingDigits(text, digits, exponent);
        if (digits.size() > static_cast<std::size_t>(exponent)) {
            text.append(DecimalSeparator()).append(digits, static_cast<std::size_t>(exponent));
        }
    } else {
        text.append(1, '0').append(DecimalSeparator()).append(static_cast<std::size_t>(-exponent), '0').append(digits);
    }
    return text;
}

}  // namespace

const std::string& DecimalSeparator() {
    return SeparatorStorage();
}

void SetDecimalSeparator(std::string separator) {
    SeparatorStorage() = std::move(separator);
}

std::string DecimalSeparatorFromSetting(std::string_view setting) {
    if (setting.empty()) return ".";
    // Length of the first UTF-8 sequence, from its lead byte.
    const auto lead = static_cast<unsigned char>(setting[0]);
    // The setting must be as long as its lead byte announces, so "," passes, while two characters
    // or a cut-off sequence fall back to ".".
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return setting.size() == length ? std::string(setting) : ".";
}

std::string CountText(std::int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Does no checking: anything but an optional "-" and digits gives a meaningless number. The 64-bit
// sum is needed because 2147483648 is reached before the sign is applied.
double CountTextToReal(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    std::int64_t value = 0;
    for (const char digit : text) value = value * 10 + (digit - '0');
    return static_cast<double>(negative ? -value : value);  // |value| <= 2^31: exact
}

std::string GeneralText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const RoundedDigits rounded = RoundToDigits(ToEighteenDigits(value), Precision);
    return WriteGeneral(value < 0, rounded);
}

std::string FixedText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const EighteenDigits digits = ToEighteenDigits(value);
    // 249.7 has exponent 3, so 4 digits reach its first decimal. A negative count means a
    // magnitude below 0.01, which can't round up to 0.1.
    const int count = digits.exponent + 1;  // one decimal
    const RoundedDigits rounded =
        count < 0 ? RoundedDigits{"", digits.exponent} : RoundToDigits(digits, std::min(count, Precision));
    // The sign is decided after rounding, so that -0.01 gives "0.0" and not "-0.0".
    const bool negative = value < 0 && !rounded.digits.empty();
    // Tested on the rounded exponent, since rounding can carry: 999999.7 becomes 1000000 and is
    // written "1E6".
    if (rounded.exponent > Precision) return WriteGeneral(negative, rounded);

    std::string text;
    if (negative) text += '-';
    if (rounded.exponent <= 0) {
        text += '0';
    } else {
        AppendLeadingDigits(text, rounded.digits, rounded.exponent);
    }
    text += DecimalSeparator();
    const auto decimalPlace = static_cast<std::size_t>(rounded.exponent);
    // The sign test comes first because a negative exponent wraps to a huge index. Past the digits
    // the decimal is "0": 123456.7, capped at six digits, gives "123457.0".
    text += rounded.exponent >= 0 && decimalPlace < rounded.digits.size() ? rounded.digits[decimalPlace] : '0';
    return text;
}

}  // namespace calc
