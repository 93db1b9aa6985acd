// Speed of the Calculation command on a 20-level spectrum by Haibach with the load factors computed
// on every level: the level factors, the spectrum stage with the iterated equivalent factors, and
// the run at the equivalent loads.
#include <benchmark/benchmark.h>

#include <string>

#include "dialog_rules/field_registry.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "silent_port.h"

namespace {

using gearcap::GearPair;

// The spectrum as the user enters it: torques falling from 4800 to 1000 N·m over cumulative cycles
// rising from 1e3 to 4e5, "Compute factors", then "O&k".
GearPair twentyLevelHaibach(gearcap::UserPort& ui) {
    GearPair g;
    gearcap::programStart(g, ui);
    const auto set = [&](const std::string& symbol, const std::string& value) {
        return gearcap::findFieldRule(symbol)->accept(g, ui, value).accepted;
    };
    bool entered = set("loadInputMethod", "2") && set("spectrumMethod", "4") && set("enterSpectrum", "1") &&
                   set("p", "20");
    for (int level = 1; level <= 20; ++level) {
        const std::string cell = "(" + std::to_string(level) + ")";
        entered = entered && set("spectrumX" + cell, std::to_string(1000 * level * level)) &&
                  set("spectrumY" + cell, std::to_string(5000 - 200 * level));
    }
    entered = entered && set("computeFactors", "1") && set("spectrumOk", "1");
    if (!entered) g.p = 0;
    return g;
}

void CalculationOnTwentyLevelHaibachSpectrum(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const GearPair start = twentyLevelHaibach(ui);
    GearPair check = start;
    if (start.p != 20 || start.noLevelFactors ||
        gearcap::runCalculation(check, ui) != gearcap::RunOutcome::Results ||
        check.equivalentFactorsUnsettled) {
        state.SkipWithError("the spectrum does not give a valid run with computed level factors");
        return;
    }
    for (auto _ : state) {
        GearPair g = start;
        benchmark::DoNotOptimize(gearcap::runCalculation(g, ui));
        benchmark::DoNotOptimize(g.SF);
    }
}
BENCHMARK(CalculationOnTwentyLevelHaibachSpectrum)->Unit(benchmark::kMillisecond);

} // namespace
