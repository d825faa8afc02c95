// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts against the C and C++ libraries' own conversions, on the
// numbers a calculation meets. Each benchmark converts the whole sample set, so
// the ratios compare like with like.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_texts.h"
#include "calc/parse_count.h"

namespace {

// Never handed to benchmark::DoNotOptimize, which in this version of the
// library overwrites a double it is given (GCC places it in a general register).

// Partial masses and totals as the calculation forms them: the initial
// formula's five partials and total, an empty slot, a negative count, a
// hydrogen count of 1000 and a count near the 32-bit limit.
const std::vector<double> Masses{63.54, 32.064,  63.9976, 10.0797,        79.997, 249.6783,
                                 0.0,   -127.08, 1007.97, 5.647482366e11, 1.00797};

// Counts as typed into the count fields; decimal only, so that the baseline can read them too.
const std::vector<std::string_view> Counts{"1", "1", "4", "2", "1", "5", "12", "-2", "1000", "2147483647"};

// Ours return a std::string; the baselines build one too, so that both produce the same thing.
std::string SnprintfG6(double value) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string ToCharsG6(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

template <std::string (*Convert)(double)>
void FormatMasses(benchmark::State& state) {
    for (auto _ : state) {
        // The samples are read from the heap, so no conversion is folded at compile time.
        for (const double mass : Masses) {
            std::string text = Convert(mass);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Masses.size()));
}

void ParseCounts(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : Counts) {
            std::int32_t value = calc::ParseCount(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Counts.size()));
}

void FromCharsCounts(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : Counts) {
            std::int32_t value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Counts.size()));
}

}  // namespace

BENCHMARK(FormatMasses<calc::GeneralText>)->Name("GeneralText");
BENCHMARK(FormatMasses<calc::FixedText>)->Name("FixedText");
BENCHMARK(FormatMasses<SnprintfG6>)->Name("snprintf_g6");
BENCHMARK(FormatMasses<ToCharsG6>)->Name("to_chars_general6");
BENCHMARK(ParseCounts)->Name("ParseCount");
BENCHMARK(FromCharsCounts)->Name("from_chars");
