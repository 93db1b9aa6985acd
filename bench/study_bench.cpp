// Speed of a study of 10,000 variants of the defaults, all of them valid, writing its CSV table to a
// file, on one thread and on more; compare its variants per second with CalculationOfTheStudyVariants
// (the same variants without the study) and with CalculationOnDefaults.
#include <benchmark/benchmark.h>

#include "study/study_execution.h"
#include "study_variants.h"

namespace {

void StudyOfTenThousandVariants(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair base = gearcap::bench::defaultsAtStart(ui);
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    const std::uint64_t total = *gearcap::variantCount(plan);
    // Kept from one study to the next, as the variants window keeps them.
    gearcap::StudyThreads threads(static_cast<int>(state.range(0)));
    std::size_t valid = 0;
    for (auto _ : state) {
        gearcap::bench::CsvToFile csv(plan);
        gearcap::StudyExecution execution(base, plan, {0, total}, false, threads, csv.sink);
        execution.deliverAll();
        csv.sink.finish();
        valid = csv.sink.summary().byState[0];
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
