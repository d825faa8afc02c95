// SPDX-License-Identifier: GPL-3.0-or-later
// The logs the tests expect, as the C++ tests read them: each file of this
// folder is compiled in as golden::<its name> (golden.cmake).
#pragma once

#include "golden_texts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {

// The file's lines, each ended by "\n" (golden_text.cmake accepts no other file).
inline std::vector<std::string> LinesOf(const GoldenFile& file) {
    std::vector<std::string> lines;
    for (std::string_view rest = file.text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

}  // namespace masse::testing
