// SPDX-License-Identifier: GPL-3.0-or-later
// The bits of one trivially copyable value read as another type: std::bit_cast,
// which some standard libraries still lack (the one WebAssembly builds use).
#pragma once

#include <cstring>
#include <type_traits>

namespace calc {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace calc
