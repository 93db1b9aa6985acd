// Speed of one whole Calculation command on the default data set.
#include <benchmark/benchmark.h>

#include "calculation_cases.h"
#include "run/calculation_run.h"
#include "silent_port.h"

namespace {

void CalculationOnDefaults(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair start = gearcap::bench::defaultsAtStart(ui);
    for (auto _ : state) {
        gearcap::GearPair g = start;
        benchmark::DoNotOptimize(gearcap::runCalculation(g, ui));
        benchmark::DoNotOptimize(g.SF);
    }
}
BENCHMARK(CalculationOnDefaults);

} // namespace
