// SPDX-License-Identifier: GPL-3.0-or-later
// The five lines that end every run's log, around the result as the result
// field shows it: spelled once, in closing_block.txt, for all the tests, the
// page's and the Windows program's included.
#pragma once

#include "closing_block_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {

inline std::vector<std::string> ClosingBlock(const std::string& result) {
    constexpr std::string_view placeholder = "{result}";
    std::vector<std::string> lines;
    std::string_view rest = ClosingBlockText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        if (const std::size_t at = line.find(placeholder); at != std::string::npos) {
            line.replace(at, placeholder.size(), result);
        }
        lines.push_back(std::move(line));
        rest.remove_prefix(end + 1);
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
