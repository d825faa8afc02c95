// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the twelve field texts, one per line (missing ones empty):
// one VALIDER must do what run_check.h says, whatever the texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "../robustness/run_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    masse::robustness::Texts texts;
    for (std::string& text : texts) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    calc::CalculationState state;
    if (const std::optional<std::string> problem = masse::robustness::CheckRun(state, texts)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        std::abort();
    }
    return 0;
}
