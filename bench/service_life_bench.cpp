// Speed of the service life searches of a 20-level spectrum, all four cases, in the straightforward
// form (a linear scan with the damage balance formed afresh at every step) and in the fast form, on
// the same spectra. The stresses of the pair, which the service life refreshes once before its
// searches and which are the same for both forms, stand outside the timed loop. Each scan is
// registered next to its fast form; the main reports the median ratio of their repetitions.
#include <benchmark/benchmark.h>

#include <string>

#include "loading/service_life.h"
#include "run/service_life_stage.h"
#include "silent_port.h"
#include "support/falling_spectrum.h"

namespace {

using gearcap::SearchForm;
using gearcap::testing::FallingSpectrum;

// The spectra by benchmark argument.
const FallingSpectrum kSpectra[] = {
    {.spectrumMethod = gearcap::SpectrumMethod::Haibach, .scale = 0.1}, // Haibach, every life infinite
    {.spectrumMethod = gearcap::SpectrumMethod::Haibach, .scale = 1.0}, // Haibach, finite lives
    {.spectrumMethod = gearcap::SpectrumMethod::Miner, .scale = 1.0},   // Miner, finite lives
    {.spectrumMethod = gearcap::SpectrumMethod::Miner, .scale = 0.3},   // Miner, every level below the knee
    {.spectrumMethod = gearcap::SpectrumMethod::Haibach,
     .scale = 1.0,
     .lifeForGivenSF = false}, // Haibach, safety factors
    {.spectrumMethod = gearcap::SpectrumMethod::Miner,
     .scale = 0.05,
     .lifeForGivenSF = false}, // Miner, a light spectrum
};

void ServiceLife(benchmark::State& state, SearchForm form, const FallingSpectrum& spectrum) {
    gearcap::bench::SilentPort ui;
    // The spectrum stage ran the service life once: the pair's stresses and factors are in place.
    const gearcap::GearPair start = gearcap::testing::evaluatedSpectrum(spectrum, ui);
    gearcap::GearPair g = start;
    for (auto _ : state) {
        g.SFreq = start.SFreq;
        g.SHreq = start.SHreq;
        g.LF = start.LF;
        g.LH = start.LH;
        benchmark::DoNotOptimize(gearcap::searchServiceLife(g, form));
        benchmark::DoNotOptimize(g.LF);
        benchmark::DoNotOptimize(g.SFreq);
    }
}

// ServiceLife/Scan/k and ServiceLife/Fast/k, one after the other for each spectrum k.
const bool kRegistered = [] {
    for (int k = 0; k < static_cast<int>(std::size(kSpectra)); ++k)
        for (SearchForm form : {SearchForm::Scan, SearchForm::Fast})
            benchmark::RegisterBenchmark(("ServiceLife/" +
                                          std::string(form == SearchForm::Scan ? "Scan/" : "Fast/") +
                                          std::to_string(k))
                                             .c_str(),
                                         ServiceLife, form, kSpectra[k])
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
