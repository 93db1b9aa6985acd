// Speed of the plain Calculation of the study's 10,000 variants: each data set is brought to its
// values through the field rules outside the timing, then calculated on a copy, so that the study's
// own overhead is the time of StudyOfTenThousandVariants/threads:1 over this one's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "run/calculation_run.h"
#include "study/variant_evaluator.h"
#include "study_variants.h"

namespace {

// Variants prepared at a time: their data sets (8.7 KB each) stay in the core's cache, as the study's
// data set before the innermost value does.
constexpr std::uint64_t kPreparedAtATime = 50;

void CalculationOfTheStudyVariants(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair base = gearcap::bench::studyBase();
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    const std::uint64_t total = *gearcap::variantCount(plan);
    std::vector<gearcap::GearPair> prepared(kPreparedAtATime, base);
    gearcap::GearPair g = base;
    std::size_t valid = 0;
    for (auto _ : state) {
        valid = 0;
        for (std::uint64_t first = 0; first < total; first += kPreparedAtATime) {
            state.PauseTiming();
            const std::uint64_t count = std::min(kPreparedAtATime, total - first);
            for (std::uint64_t k = 0; k < count; ++k) {
                prepared[k] = base;
                gearcap::applyVariant(prepared[k], ui, plan, first + k);
            }
            state.ResumeTiming();
            for (std::uint64_t k = 0; k < count; ++k) {
                g = prepared[k];
                valid += gearcap::runCalculation(g, ui) == gearcap::RunOutcome::Results;
            }
        }
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(total));
    state.counters["valid"] = static_cast<double>(valid);
}
BENCHMARK(CalculationOfTheStudyVariants)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
