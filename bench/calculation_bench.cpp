// Speed of one whole Calculation command on the default data set.
#include <benchmark/benchmark.h>

#include "core/calculation_run.h"
#include "core/defaults.h"

namespace {

class SilentPort : public gearcap::UserPort {
public:
    void message(std::string_view, gearcap::Caption) override {}
    bool confirm(std::string_view) override { return true; }
    void openDialog(gearcap::DialogId, std::string_view) override {}
    void focusMainCommand(gearcap::MainCommand) override {}
};

void CalculationOnDefaults(benchmark::State& state) {
    SilentPort ui;
    gearcap::GearPair start;
    gearcap::programStart(start, ui);
    for (auto _ : state) {
        gearcap::GearPair g = start;
        benchmark::DoNotOptimize(gearcap::runCalculation(g, ui));
        benchmark::DoNotOptimize(g.SF);
    }
}
BENCHMARK(CalculationOnDefaults);

} // namespace
