// The study the study benchmarks time: 10,000 variants of the defaults varying z1, mn, x1 and Beta
// (ten values each, Beta fastest), all of them valid; the same variants calculated plainly; and the
// timing of work and of a study writing its CSV file.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "calculation_cases.h"
#include "run/calculation_run.h"
#include "silent_port.h"
#include "study/study_csv.h"
#include "study/study_execution.h"
#include "study/study_plan.h"
#include "study/study_support.h"
#include "study/variant_evaluator.h"

namespace gearcap::bench {

// A study's CSV table written to a temporary file of its own, removed at the end.
struct CsvToFile {
    explicit CsvToFile(const StudyPlan& plan)
        : layout(plan, {}), file(std::tmpfile()), sink(layout, {}, [this](std::string_view bytes) {
              return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
          }) {}
    ~CsvToFile() { std::fclose(file); }
    CsvToFile(const CsvToFile&) = delete;
    CsvToFile& operator=(const CsvToFile&) = delete;

    StudyLayout layout;
    std::FILE* file;
    CsvStudySink sink;
};

// The seconds `work` takes.
template <class Work> double secondsOf(Work&& work) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline StudyPlan tenThousandVariants() {
    return testing::planOf({"z1=18:27:1", "mn=4:8.5:0.5", "x1=0:0.45:0.05", "Beta=0:18:2"});
}

// What the plain Calculation of a variant takes in the timing.
enum class PlainWork {
    Calculation,             // the Calculation command alone
    InnermostAndCalculation, // the field rule of the innermost varied value, then the Calculation
};

// The plain Calculation of every variant of `plan`: the data sets are brought to their values
// through the field rules, 50 at a time (8.7 KB each, so that they stay in the core's cache as the
// study's data set before the innermost value does), untimed; then each is calculated on a copy,
// with the innermost value applied on that copy inside the timing when `work` says so.
// The seconds spent in the timing, and in `valid` the runs that ended with results.
inline double plainCalculationSeconds(const GearPair& base, const StudyPlan& plan, std::size_t& valid,
                                      PlainWork work = PlainWork::Calculation) {
    using Clock = std::chrono::steady_clock;
    constexpr std::uint64_t kPreparedAtATime = 50;
    SilentPort ui;
    const std::uint64_t total = *variantCount(plan);
    const std::size_t innermost = plan.variations.size() - 1;
    const bool innermostTimed = work == PlainWork::InnermostAndCalculation;
    std::vector<GearPair> prepared(kPreparedAtATime, base);
    std::vector<std::size_t> positions(plan.variations.size());
    std::vector<std::size_t> innermostPosition(kPreparedAtATime);
    GearPair g = base;
    Clock::duration timed{};
    valid = 0;
    for (std::uint64_t first = 0; first < total; first += kPreparedAtATime) {
        const std::uint64_t count = std::min(kPreparedAtATime, total - first);
        for (std::uint64_t k = 0; k < count; ++k) {
            prepared[k] = base;
            fillValuePositions(plan, first + k, positions);
            innermostPosition[k] = positions[innermost];
            for (std::size_t v = 0; v < positions.size(); ++v)
                if (v != innermost || !innermostTimed)
                    plan.variations[v].rule->accept(prepared[k], ui, plan.variations[v].values[positions[v]]);
        }
        const Clock::time_point start = Clock::now();
        for (std::uint64_t k = 0; k < count; ++k) {
            g = prepared[k];
            if (innermostTimed) {
                const Variation& last = plan.variations[innermost];
                last.rule->accept(g, ui, last.values[innermostPosition[k]]);
            }
            valid += runCalculation(g, ui) == RunOutcome::Results;
        }
        timed += Clock::now() - start;
    }
    return std::chrono::duration<double>(timed).count();
}

// A study writing its CSV table to a temporary file, as gearcap-cli --csv FILE does: its seconds.
inline double studySeconds(const GearPair& base, const StudyPlan& plan, StudyThreads& threads) {
    CsvToFile csv(plan);
    return secondsOf([&] {
        StudyExecution execution(base, plan, {0, *variantCount(plan)}, false, threads, csv.sink);
        execution.deliverAll();
        csv.sink.finish();
    });
}

} // namespace gearcap::bench
