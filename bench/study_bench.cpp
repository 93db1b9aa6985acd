// Speed of a study of 10,000 variants of the defaults (z1, mn, x1 and Beta, ten values each),
// all of them valid, on one thread and on more; compare its variants per second with CalculationOnDefaults.
#include <benchmark/benchmark.h>

#include "run/defaults.h"
#include "silent_port.h"
#include "study/study_execution.h"

namespace {

gearcap::StudyPlan tenThousandVariants() {
    gearcap::StudyPlan plan;
    for (const char* text : {"z1=18:27:1", "mn=4:8.5:0.5", "x1=0:0.45:0.05", "Beta=0:18:2"})
        plan.variations.push_back(std::get<gearcap::Variation>(gearcap::parseVariation(text)));
    return plan;
}

void StudyOfTenThousandVariants(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    gearcap::GearPair base;
    gearcap::programStart(base, ui);
    const gearcap::StudyPlan plan = tenThousandVariants();
    const std::uint64_t total = *gearcap::variantCount(plan);
    std::size_t valid = 0;
    for (auto _ : state) {
        gearcap::StudyExecution execution(base, plan, {0, total}, false, static_cast<int>(state.range(0)));
        const std::vector<gearcap::VariantRow> rows = execution.rows();
        valid = 0;
        for (const gearcap::VariantRow& row : rows)
            valid += row.state == gearcap::VariantState::Valid;
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(total));
    state.counters["valid"] = static_cast<double>(valid);
}
// Threads: 1, then every thread of the machine (and steps between on a larger machine).
BENCHMARK(StudyOfTenThousandVariants)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(gearcap::machineThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
