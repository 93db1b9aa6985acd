// Speed of one whole Calculation command on the default data set; and, as the machine's own ceiling
// for a study's scaling, the same run in 1, 4, 8 and all threads side by side, each on its own data
// set, sharing nothing but the machine.
#include <benchmark/benchmark.h>

#include "calculation_cases.h"
#include "run/calculation_run.h"
#include "silent_port.h"
#include "study/study_execution.h"

namespace {

void CalculationOnDefaults(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair start = gearcap::bench::defaultsAtStart(ui);
    for (auto _ : state) {
        gearcap::GearPair g = start;
        benchmark::DoNotOptimize(gearcap::runCalculation(g, ui));
        benchmark::DoNotOptimize(g.SF);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculationOnDefaults);
BENCHMARK(CalculationOnDefaults)
    ->Name("CalculationOnDefaultsSideBySide")
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->Threads(gearcap::machineThreads())
    ->UseRealTime();

} // namespace
