// SPDX-License-Identifier: GPL-3.0-or-later
// The five lines that end every run's log, around the result as the result
// field shows it: spelled once for all the tests.
#pragma once

#include <string>
#include <vector>

namespace masse::testing {

inline std::vector<std::string> ClosingBlock(const std::string& result) {
    const std::string rule(45, '_');
    return {rule, " en additionnant les résultats partiels ", " et en arrondissant au dixième ",
            "on trouve M =" + result + " g/mol", rule};
}

// The same block as the log's plain text holds it, each line ended by "\n".
inline std::string ClosingText(const std::string& result) {
    std::string text;
    for (const std::string& line : ClosingBlock(result)) text += line + '\n';
    return text;
}

}  // namespace masse::testing
