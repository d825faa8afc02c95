// SPDX-License-Identifier: GPL-3.0-or-later
// The logs the tests expect, as the C++ tests read them: each file of this
// folder is compiled in as golden::<its name> (golden.cmake).
#pragma once

#include "golden_texts.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace masse::testing {

// The file's lines. Each ends in "\n", the last one too: a text cut short or
// emptied throws, naming its file, rather than passing for a shorter log.
inline std::vector<std::string> LinesOf(const GoldenFile& file) {
    std::string_view rest = file.text;
    if (rest.empty() || rest.back() != '\n') {
        throw std::invalid_argument(std::string(file.path) + ": empty, or its last line has lost its line break");
    }
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');  // found: the text ends in one
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return lines;
}

// The file's text, as a log's plain text holds it, once LinesOf accepts it.
inline std::string TextOf(const GoldenFile& file) {
    LinesOf(file);
    return std::string(file.text);
}

}  // namespace masse::testing
