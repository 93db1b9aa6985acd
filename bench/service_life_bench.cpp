// Speed of the service life calculation of a 20-level spectrum, all four cases, in the
// straightforward form (a linear scan with the damage balance formed afresh at every step) and in
// the fast form, on the same spectra; the main prints the ratio of each pair.
#include <benchmark/benchmark.h>

#include "loading/service_life.h"
#include "run/service_life_stage.h"
#include "silent_port.h"
#include "support/falling_spectrum.h"

namespace {

using gearcap::SearchForm;
using gearcap::testing::FallingSpectrum;

// The spectra by benchmark argument.
const FallingSpectrum kSpectra[] = {
    {.spectrumMethod = 4, .scale = 0.1},                           // Haibach, every life infinite
    {.spectrumMethod = 4, .scale = 1.0},                           // Haibach, finite lives
    {.spectrumMethod = 3, .scale = 1.0},                           // Miner, finite lives
    {.spectrumMethod = 3, .scale = 0.3},                           // Miner, every level below the knee
    {.spectrumMethod = 4, .scale = 1.0, .lifeForGivenSF = false},  // Haibach, safety factors
    {.spectrumMethod = 3, .scale = 0.05, .lifeForGivenSF = false}, // Miner, 25 for every case
};

template <SearchForm form> void ServiceLife(benchmark::State& state) {
    gearcap::bench::SilentPort ui;
    const gearcap::GearPair start = gearcap::testing::evaluatedSpectrum(kSpectra[state.range(0)], ui);
    for (auto _ : state) {
        gearcap::GearPair g = start;
        benchmark::DoNotOptimize(gearcap::serviceLife(g, ui, form));
        benchmark::DoNotOptimize(g.LF);
    }
}

void spectra(benchmark::internal::Benchmark* b) {
    for (int spectrum = 0; spectrum < static_cast<int>(std::size(kSpectra)); ++spectrum)
        b->Arg(spectrum);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK_TEMPLATE(ServiceLife, SearchForm::Scan)->Name("ServiceLife/Scan")->Apply(spectra);
BENCHMARK_TEMPLATE(ServiceLife, SearchForm::Fast)->Name("ServiceLife/Fast")->Apply(spectra);

} // namespace
