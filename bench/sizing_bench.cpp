// Speed of a sizing of about 100,000 candidate pairs on every thread of the machine, against the
// study's own rate: the default ranges (ISO 54 first choice modules 1 to 25 mm, z1 17 to 40, spur,
// bd 0.5 to 1.2) for u = 3.5 with a tolerance of 0.17 (97,440 candidates; the default 0.02 gives
// 11,280), the free centre distance and the sliding split, its table written to a file as
// gearcap-cli --size does: sorted by mass (the time of the benchmark, candidates/s its items per
// second), and in candidate order as --sort variant streams it. Within each iteration, right after
// them, the study of 10,000 variants of the defaults on the same threads writing its CSV file:
//   study_over_sizing   the study's variants per second over the streamed sizing's candidates per
//                       second (target at most 1.5)
//   sorted_over_streamed  the sizing sorted by mass over the same streamed
#include <benchmark/benchmark.h>

#include <cstdio>

#include "study/sizing_evaluator.h"
#include "study/sizing_filter.h"
#include "study/sizing_objectives.h"
#include "study/study_csv.h"
#include "study/study_execution.h"
#include "study_variants.h"

namespace {

using gearcap::bench::secondsOf;
using gearcap::bench::studySeconds;

gearcap::SizingPlan hundredThousandCandidates() {
    gearcap::SizingPlan plan;
    plan.ratio = 3.5;
    plan.tolerance = 0.17;
    return plan;
}

// The sizing into a temporary file, the lightest first when `sorted`; the candidates that ran
// through in `valid`.
double sizingSeconds(const gearcap::GearPair& base, const gearcap::SizingSpace& space,
                     gearcap::StudyThreads& threads, bool sorted, std::uint64_t& valid) {
    const gearcap::StudyLayout layout(space, gearcap::sizingRequirement({}, base));
    const gearcap::SizingVariants candidates(base, space);
    std::FILE* file = std::tmpfile();
    gearcap::CsvOptions options;
    if (sorted) options.sortBy.emplace(*layout.columnIndex("mass"), false);
    options.sortFolder = std::filesystem::temp_directory_path();
    options.sortRunBytes = gearcap::kSizingSortBytes;
    gearcap::CsvStudySink csv(layout, options, [file](std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
    gearcap::SizingFilter filter(layout, false, csv);
    const double seconds = secondsOf([&] {
        gearcap::StudyExecution execution(candidates, {0, space.size()}, false, threads, filter);
        execution.deliverAll();
        filter.finish();
        csv.finish();
    });
    std::fclose(file);
    valid = filter.summary().byState[0];
    return seconds;
}

void SizingOverStudy(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair defaults = gearcap::bench::defaultsAtStart(ui);
    const gearcap::SizingSpace space(hundredThousandCandidates());
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    const double variants = static_cast<double>(*gearcap::variantCount(plan));
    gearcap::StudyThreads threads(static_cast<int>(state.range(0)));
    double sorted = 0, streamed = 0, study = 0;
    std::uint64_t valid = 0;
    for (auto _ : state) {
        const double seconds = sizingSeconds(defaults, space, threads, true, valid);
        streamed += sizingSeconds(defaults, space, threads, false, valid);
        study += studySeconds(defaults, plan, threads);
        sorted += seconds;
        state.SetIterationTime(seconds);
    }
    const double candidates = static_cast<double>(space.size());
    const double iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(space.size()));
    state.counters["candidates"] = candidates;
    state.counters["valid"] = static_cast<double>(valid);
    state.counters["seconds"] = sorted / iterations;
    state.counters["study_per_second"] = variants * iterations / study;
    state.counters["study_over_sizing"] = (variants / study) / (candidates / streamed);
    state.counters["sorted_over_streamed"] = sorted / streamed;
}
BENCHMARK(SizingOverStudy)
    ->ArgName("threads")
    ->Arg(gearcap::machineThreads())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
