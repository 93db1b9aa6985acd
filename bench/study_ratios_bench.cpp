// The study's speed as ratios formed within each iteration, of work run one right after the other,
// so that both sides see the machine at the same speed (it drifts by a third over seconds here):
//   StudyOverPlainCalculation  a study on 1 thread writing its CSV table to a temporary file, over
//                              the plain Calculation of the same variants
//                              (over_plain), over the same with the field rule of the innermost
//                              value, which recomputes the geometry as its dialog does, on each
//                              (over_rule_and_plain), and over as many Calculations of the defaults
//                              (over_defaults)
//   StudyScaling/threads:N     the study's rate on N threads over N times its rate on 1 thread, both
//                              writing their CSV tables to temporary files
//                              (per_thread); the same of as many Calculations of the defaults shared
//                              out to the same threads, without a study (machine, the ceiling: it
//                              holds what the machine costs, such as waking its threads); and the
//                              one over the other (of_ceiling)
#include <benchmark/benchmark.h>

#include <atomic>

#include "calculation_cases.h"
#include "study/study_execution.h"
#include "study_variants.h"

namespace {

using gearcap::bench::secondsOf;
using gearcap::bench::studySeconds;

// `runs` Calculations of the defaults on this thread, each on a fresh copy as CalculationOnDefaults.
void calculateDefaults(const gearcap::GearPair& start, int runs) {
    gearcap::bench::SilentPort ui;
    for (int k = 0; k < runs; ++k) {
        gearcap::GearPair g = start;
        benchmark::DoNotOptimize(gearcap::runCalculation(g, ui));
        benchmark::DoNotOptimize(g.SF);
    }
}

// `total` Calculations of the defaults on `used` threads at once, which take them 50 at a time as a
// study takes its blocks.
double defaultsSeconds(const gearcap::GearPair& start, gearcap::StudyThreads& threads, std::size_t used,
                       int total) {
    constexpr int kBlock = 50;
    std::atomic<int> next{0};
    return secondsOf([&] {
        threads.start(
            [&](std::size_t) {
                for (int first = next.fetch_add(kBlock); first < total; first = next.fetch_add(kBlock))
                    calculateDefaults(start, std::min(kBlock, total - first));
            },
            used);
        threads.wait();
    });
}

void StudyOverPlainCalculation(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair defaults = gearcap::bench::defaultsAtStart(ui);
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    const int total = static_cast<int>(*gearcap::variantCount(plan));
    gearcap::StudyThreads one(1);
    double study = 0, plain = 0, ruleAndPlain = 0, onDefaults = 0;
    std::size_t valid = 0;
    for (auto _ : state) {
        const double seconds = studySeconds(defaults, plan, one);
        plain += gearcap::bench::plainCalculationSeconds(defaults, plan, valid);
        ruleAndPlain += gearcap::bench::plainCalculationSeconds(
            defaults, plan, valid, gearcap::bench::PlainWork::InnermostAndCalculation);
        onDefaults += secondsOf([&] { calculateDefaults(defaults, total); });
        study += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * total);
    state.counters["over_plain"] = study / plain;
    state.counters["over_rule_and_plain"] = study / ruleAndPlain;
    state.counters["over_defaults"] = study / onDefaults;
}
BENCHMARK(StudyOverPlainCalculation)->UseManualTime()->Unit(benchmark::kMillisecond);

void StudyScaling(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair defaults = gearcap::bench::defaultsAtStart(ui);
    const gearcap::StudyPlan plan = gearcap::bench::tenThousandVariants();
    const auto threads = static_cast<std::size_t>(state.range(0));
    const int total = static_cast<int>(*gearcap::variantCount(plan));
    gearcap::StudyThreads one(1);
    gearcap::StudyThreads many(static_cast<int>(threads));
    double studyOne = 0, studyMany = 0, defaultsOne = 0, defaultsMany = 0;
    for (auto _ : state) {
        studyOne += studySeconds(defaults, plan, one);
        const double seconds = studySeconds(defaults, plan, many);
        defaultsOne += defaultsSeconds(defaults, one, 1, total);
        defaultsMany += defaultsSeconds(defaults, many, threads, total);
        studyMany += seconds;
        state.SetIterationTime(seconds);
    }
    const double perThread = studyOne / (static_cast<double>(threads) * studyMany);
    const double machine = defaultsOne / (static_cast<double>(threads) * defaultsMany);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(*gearcap::variantCount(plan)));
    state.counters["per_thread"] = perThread;
    state.counters["machine"] = machine;
    state.counters["of_ceiling"] = perThread / machine;
}
BENCHMARK(StudyScaling)
    ->ArgName("threads")
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(gearcap::machineThreads())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
