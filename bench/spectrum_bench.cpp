// Speed of the Calculation command on a 20-level spectrum by Haibach with the load factors computed
// on every level: the level factors, the spectrum stage with the iterated equivalent factors, and
// the run at the equivalent loads.
#include <benchmark/benchmark.h>

#include "calculation_cases.h"
#include "run/calculation_run.h"
#include "silent_port.h"

namespace {

using gearcap::GearPair;

void CalculationOnTwentyLevelHaibachSpectrum(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const GearPair start = gearcap::bench::twentyLevelHaibach(ui);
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
