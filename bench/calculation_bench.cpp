// SPDX-License-Identifier: GPL-3.0-or-later
// One VALIDER on the window's initial formula, without a window, against five
// "%.6g" conversions: the least any calculation that writes five partial
// masses must spend.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/calculation.h"

namespace {

// Gives the initial formula's texts and discards everything written.
class SilentView : public calc::CalculationView {
public:
    std::string FieldText(calc::Field field) const override { return fields_[static_cast<std::size_t>(field)]; }
    void SetFieldText(calc::Field, const std::string&) override {}
    void ClearLog() override {}
    void AppendLogLine(const std::string&) override {}
    void ShowMessage(const std::string&) override {}

private:
    std::array<std::string, 12> fields_{"Cu", "1", "S", "1", "O", "4", "H", "2", "249.7", "O", "1", "5"};
};

void RunCalculationOnInitialFormula(benchmark::State& benchState) {
    calc::CalculationState state;
    SilentView view;
    // The calculation lives in another library: the compiler cannot drop the call.
    for (auto _ : benchState) calc::RunCalculation(state, view);
}

// On the heap, so that no conversion is folded at compile time; never given to
// benchmark::DoNotOptimize, which in this version of the library overwrites a double.
const std::vector<double> Partials{63.54, 32.064, 63.9976, 10.0797, 79.997};

void FiveSnprintfG6(benchmark::State& benchState) {
    char buffer[32];
    for (auto _ : benchState) {
        for (const double partial : Partials) {
            std::snprintf(buffer, sizeof buffer, "%.6g", partial);
            benchmark::DoNotOptimize(buffer);
        }
    }
}

}  // namespace

BENCHMARK(RunCalculationOnInitialFormula)->Name("RunCalculation");
BENCHMARK(FiveSnprintfG6)->Name("five_snprintf_g6");
