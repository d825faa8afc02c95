// SPDX-License-Identifier: GPL-3.0-or-later
// Random texts for the window's fields: mostly what a pupil types, sometimes
// anything at all, from one seed so that a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "element_table.h"

namespace masse::robustness {

inline constexpr std::size_t OneMegabyte = 1 << 20;

// Every text comes from the one engine, and each draw moves it on, so replaying a failure takes
// the same seed and the same calls in the same order. The standard does not fix how its
// distributions turn engine output into numbers, so another standard library may give other texts
// for a seed.
class FieldTexts {
public:
    explicit FieldTexts(std::uint64_t seed) : random_(seed) {}

    std::string Symbol() {
        // Six draws in ten reach the default and give a plain symbol from the table.
        switch (Below(10)) {
        case 0: return "";
        case 1: return Anything();
        case 2: return " " + TableSymbol();
        case 3: {
            std::string folded = TableSymbol();
            for (char& c : folded) c = static_cast<char>(c ^ 0x20);  // "cU", "o": no such symbol
            return folded;
        }
        default: return TableSymbol();
        }
    }

    std::string Count() {
        // Cases 0 to 6 take seven draws in 24; the other 17 give a small count from -3 to 12.
        switch (Below(24)) {
        case 0: return Anything();
        case 1: return Pick({"", " ", "-", "+", "$", "0x", "1.5", "1,5", "12 ", "\t3", "-$10", "1e3", "deux"});
        case 2:
            // Both ends of the signed 32-bit range and their neighbours just outside, then
            // hexadecimal with bit 31 set, and 2^32, which needs a 33rd bit.
            return Pick({"2147483647", "-2147483648", "2147483648", "-2147483649", "$7FFFFFFF", "$80000000",
                         "$FFFFFFFF", "x100000000", "0X0000000080000000", "4294967296"});
        // In range alone, but a multiplication can leave it: 46341 squared is 2147488281, above
        // 2147483647, and twice 1073741824 is 2^31, while twice 1073741823 still fits.
        case 3: return Pick({"65536", "-65536", "46341", "1073741824", "-1073741824", "1073741823", "$10000"});
        case 4: return std::string(Below(8), ' ') + std::to_string(Between(-5, 20));
        case 5: return (Below(2) ? "+" : "-") + std::string(Below(3), '0') + std::to_string(Below(1000));
        // The digits may be none, leaving a bare prefix, or up to ten, where 32 bits hold eight.
        case 6: return Pick({"$", "x", "X", "0x", "0X"}) + Hexadecimal();
        default: return std::to_string(Between(-3, 12));
        }
    }

    // A megabyte of text that is sometimes still a valid count.
    std::string Huge() {
        switch (Below(4)) {
        case 0: return std::string(OneMegabyte, ' ') + "7";
        case 1: return std::string(OneMegabyte, '0') + "3";
        case 2: return std::string(OneMegabyte, '9');
        default: {
            std::string text;
            while (text.size() < OneMegabyte) text += Anything();
            return text;
        }
        }
    }

    // One in `n`.
    bool OneIn(int n) { return Below(n) == 0; }

private:
    // From 0 to n - 1, so `n` must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string Pick(std::initializer_list<std::string_view> choices) {
        return std::string(choices.begin()[Below(static_cast<int>(choices.size()))]);
    }

    std::string TableSymbol() { return std::string(calc::Elements().ElementSymbols[Below(calc::ElementCount)]); }

    std::string Hexadecimal() {
        std::string digits;
        // The bound 22 counts ten digits and twice six letters, and so keeps the literal's closing
        // NUL out.
        for (int length = Below(11); length > 0; --length) digits += "0123456789abcdefABCDEF"[Below(22)];
        return digits;
    }

    // Valid UTF-8 of any plane, and now and then bytes that are not UTF-8 at all. No NUL:
    // the window's texts never hold one.
    std::string Anything() {
        std::string text;
        for (int length = Below(12); length > 0; --length) {
            if (OneIn(10)) {
                // From 0x80 up, a byte standing alone is not valid UTF-8; below that it is plain
                // ASCII.
                text += static_cast<char>(Between(1, 255));
                continue;
            }
            std::uint32_t code = 0;
            // Each encoded length, one to four bytes, is equally likely; an even draw over all
            // code points would hardly ever give a short one.
            switch (Below(4)) {
            case 0: code = static_cast<std::uint32_t>(Between(1, 0x7F)); break;
            case 1: code = static_cast<std::uint32_t>(Between(0x80, 0x7FF)); break;
            case 2: code = static_cast<std::uint32_t>(Between(0x800, 0xFFFF)); break;
            default: code = static_cast<std::uint32_t>(Between(0x10000, 0x10FFFF)); break;
            }
            if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // surrogates are no characters
            AppendUtf8(text, code);
        }
        return text;
    }

    // The first byte tells the length and holds the top bits; each later byte carries six more.
    // For 0xE9, 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9.
    static void AppendUtf8(std::string& text, std::uint32_t code) {
        const auto byte = [](std::uint32_t value) {
            return static_cast<char>(value);
        };
        if (code < 0x80) {
            text += byte(code);
        } else if (code < 0x800) {
            text += byte(0xC0 | code >> 6);
            text += byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += byte(0xE0 | code >> 12);
            text += byte(0x80 | (code >> 6 & 0x3F));
            text += byte(0x80 | (code & 0x3F));
        } else {
            text += byte(0xF0 | code >> 18);
            text += byte(0x80 | (code >> 12 & 0x3F));
            text += byte(0x80 | (code >> 6 & 0x3F));
            text += byte(0x80 | (code & 0x3F));
        }
    }

    std::mt19937_64 random_;
};

}  // namespace masse::robustness
