// Speed of the plain Calculation of the study's 10,000 variants, each data set brought to its values
// through the field rules outside the timing and then calculated on a copy, so that the study's own
// overhead is the time of StudyOfTenThousandVariants/threads:1 over this one's.
#include <benchmark/benchmark.h>

#include "study_variants.h"

namespace {

void CalculationOfTheStudyVariants(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair base = gearcap::bench::defaultsAtStart(ui);
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    std::size_t valid = 0;
    for (auto _ : state)
        state.SetIterationTime(gearcap::bench::plainCalculationSeconds(base, plan, valid));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(*gearcap::variantCount(plan)));
    state.counters["valid"] = static_cast<double>(valid);
}
BENCHMARK(CalculationOfTheStudyVariants)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
