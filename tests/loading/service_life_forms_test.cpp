// The fast form of the service life searches gives the same bits as the straightforward scan, on a
// table of spectra of the default pair: Miner and Haibach, both questions, with and without pitting
// permissible, 1 to 20 levels and load scales from lives beyond every limit to levels above the
// static limit.
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "loading/service_life.h"
#include "run/service_life_stage.h"
#include "support/falling_spectrum.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::FallingSpectrum;

constexpr int kLevelCounts[] = {1, 2, 3, 5, 10, 15, 20};
// Of the falling torques scale·4000·(1 − 0.04(i − 1)) N·m.
constexpr double kLoadScales[] = {0.05, 0.3, 0.7, 1.0, 1.6, 2.5};

std::vector<FallingSpectrum> spectra() {
    std::vector<FallingSpectrum> table;
    for (SpectrumMethod method : {SpectrumMethod::Miner, SpectrumMethod::Haibach})
        for (bool lifeForGivenSF : {true, false})
            for (bool pitting : {false, true})
                for (int p : kLevelCounts)
                    for (double scale : kLoadScales)
                        table.push_back({method, p, scale, pitting, lifeForGivenSF});
    return table;
}

std::string name(const ::testing::TestParamInfo<FallingSpectrum>& info) {
    const FallingSpectrum& s = info.param;
    std::string scale = std::to_string(static_cast<int>(s.scale * 100));
    return std::string(s.spectrumMethod == SpectrumMethod::Miner ? "Miner" : "Haibach") +
           (s.lifeForGivenSF ? "Lives" : "SafetyFactors") + (s.pitting ? "Pitting" : "") + "_p" +
           std::to_string(s.p) + "_scale" + scale;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class ServiceLifeForms : public ::testing::TestWithParam<FallingSpectrum> {};

TEST_P(ServiceLifeForms, FastFormGivesTheScansLivesAndSafetyFactors) {
    const FallingSpectrum& s = GetParam();
    testing::RecordingPort ui;
    const GearPair start = testing::evaluatedSpectrum(s, ui);
    for (auto& m : ui.messages)
        ADD_FAILURE() << m.text;
    ASSERT_TRUE(start.serviceLifeOn);
    GearPair scanned = start;
    GearPair fast = start;
    ASSERT_TRUE(testing::runStage(scanned, ui,
                                  [&](gearcap::Run& run) { return serviceLife(run, SearchForm::Scan); }));
    ASSERT_TRUE(
        testing::runStage(fast, ui, [&](gearcap::Run& run) { return serviceLife(run, SearchForm::Fast); }));
    for (int gear : {1, 2}) {
        EXPECT_TRUE(sameBits(fast.LF[gear], scanned.LF[gear])) << "LF" << gear << " " << fast.LF[gear];
        EXPECT_TRUE(sameBits(fast.LH[gear], scanned.LH[gear])) << "LH" << gear << " " << fast.LH[gear];
        EXPECT_TRUE(sameBits(fast.SFreq[gear], scanned.SFreq[gear]))
            << "SF" << gear << " " << fast.SFreq[gear];
        EXPECT_TRUE(sameBits(fast.SHreq[gear], scanned.SHreq[gear]))
            << "SH" << gear << " " << fast.SHreq[gear];
    }
    const double lives[] = {fast.LF[1], fast.LH[1], fast.LF[2], fast.LH[2]};
    const double factors[] = {fast.SFreq[1], fast.SHreq[1], fast.SFreq[2], fast.SHreq[2]};
    for (double value : s.lifeForGivenSF ? lives : factors) {
        EXPECT_GT(value, 0);
        EXPECT_LE(value, s.lifeForGivenSF ? kInfiniteLife : kNoSafetyFactor);
    }
}

INSTANTIATE_TEST_SUITE_P(Spectra, ServiceLifeForms, ::testing::ValuesIn(spectra()), name);

// The table reaches the searches' ends: infinite lives, safety factors of 25, and finite values of
// both.
TEST(ServiceLifeFormsTable, ReachesEveryKindOfResult) {
    bool infinite = false, finiteLife = false, twentyFive = false, finiteFactor = false;
    for (const FallingSpectrum& s : spectra()) {
        if (s.p != 5) continue;
        testing::RecordingPort ui;
        GearPair g = testing::evaluatedSpectrum(s, ui);
        for (double L : {g.LF[1], g.LH[1], g.LF[2], g.LH[2]})
            if (s.lifeForGivenSF) (L == kInfiniteLife ? infinite : finiteLife) = true;
        for (double S : {g.SFreq[1], g.SHreq[1], g.SFreq[2], g.SHreq[2]})
            if (!s.lifeForGivenSF) (S == kNoSafetyFactor ? twentyFive : finiteFactor) = true;
    }
    EXPECT_TRUE(infinite && finiteLife && twentyFive && finiteFactor);
}

} // namespace
} // namespace gearcap
