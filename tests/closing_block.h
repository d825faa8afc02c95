// SPDX-License-Identifier: GPL-3.0-or-later
// The five lines that end every run's log, around the result as the result
// field shows it: spelled once, in golden/closing_block.txt, for the C++ tests
// and the page's.
#pragma once

#include "golden/golden.h"

#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {

inline std::vector<std::string> ClosingBlock(const std::string& result) {
    constexpr std::string_view placeholder = "{result}";
    std::vector<std::string> lines = LinesOf(golden::closing_block);
    for (std::string& line : lines) {
        if (const std::size_t at = line.find(placeholder); at != std::string::npos) {
            line.replace(at, placeholder.size(), result);
        }
    }
    return lines;
}

// The same block as the log's plain text holds it, each line ended by "\n".
inline std::string ClosingText(const std::string& result) {
    std::string text;
    for (const std::string& line : ClosingBlock(result)) text += line + '\n';
    return text;
}

}  // namespace masse::testing
