// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a count text: ParseCount must agree with the reference reading,
// value for value, and refuse with exactly the message that names the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/parse_count.h"
#include "reference_parse_count.h"

namespace {

[[noreturn]] void Disagree(std::string_view text, const std::string& ours, const std::string& expected) {
    std::fprintf(stderr, "ParseCount(\"%.*s\"): got %s, expected %s\n", static_cast<int>(text.size()), text.data(),
                 ours.c_str(), expected.c_str());
    std::abort();
}

std::string Describe(const std::optional<std::int32_t>& value) {
    return value ? std::to_string(*value) : "a conversion error";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = masse::reference::ParseCount(text);
    std::optional<std::int32_t> ours;
    try {
        ours = calc::ParseCount(text);
    } catch (const calc::EConvertError& error) {
        const std::string message = masse::reference::NotAnIntegerMessage(text);
        if (error.Message() != message) Disagree(text, "the message " + error.Message(), message);
    }
    if (ours != expected) Disagree(text, Describe(ours), Describe(expected));
    return 0;
}
