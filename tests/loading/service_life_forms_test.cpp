// The fast form of the service life searches gives the same bits as the straightforward scan, on
// spectra of the default pair with finite and infinite lives, Miner and Haibach, with and without
// pitting permissible, for both questions.
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

#include "loading/service_life.h"
#include "run/service_life_stage.h"
#include "support/falling_spectrum.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

struct SpectrumCase {
    const char* name;
    int spectrumMethod;
    int p;
    double loadScale; // of the falling torques
    bool pitting;
    bool lifeForGivenSF;
    // Which of LF1, LH1, LF2, LH2 are infinite (life question only).
    bool infinite[4];
};

const SpectrumCase kCases[] = {
    {"HaibachFinite", 4, 20, 1.0, false, true, {false, false, false, false}},
    {"HaibachBendingInfinite", 4, 4, 0.3, false, true, {true, false, true, false}},
    {"HaibachAllInfinite", 4, 3, 0.05, false, true, {true, true, true, true}},
    {"MinerFinite", 3, 20, 1.0, false, true, {false, false, false, false}},
    {"MinerBelowKneeInfinite", 3, 5, 0.3, false, true, {true, true, true, true}},
    {"MinerPitting", 3, 12, 1.0, true, true, {false, false, false, false}},
    {"HaibachPitting", 4, 12, 0.8, true, true, {false, false, false, false}},
    {"HaibachSafetyFactors", 4, 20, 1.0, false, false, {}},
    {"MinerSafetyFactors", 3, 8, 0.6, true, false, {}},
    {"LightSafetyFactors", 3, 6, 0.05, false, false, {}},
};

GearPair evaluated(const SpectrumCase& c) {
    testing::RecordingPort ui;
    GearPair g =
        testing::evaluatedSpectrum({c.spectrumMethod, c.p, c.loadScale, c.pitting, c.lifeForGivenSF}, ui);
    for (auto& m : ui.messages)
        ADD_FAILURE() << c.name << ": " << m.text;
    return g;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class ServiceLifeForms : public ::testing::TestWithParam<SpectrumCase> {};

TEST_P(ServiceLifeForms, FastFormGivesTheScansLivesAndSafetyFactors) {
    const SpectrumCase& c = GetParam();
    const GearPair start = evaluated(c);
    ASSERT_TRUE(start.serviceLifeOn);
    testing::RecordingPort ui;
    GearPair scanned = start;
    GearPair fast = start;
    ASSERT_TRUE(serviceLife(scanned, ui, SearchForm::Scan));
    ASSERT_TRUE(serviceLife(fast, ui, SearchForm::Fast));
    for (int gear : {1, 2}) {
        EXPECT_TRUE(sameBits(fast.LF[gear], scanned.LF[gear])) << "LF" << gear;
        EXPECT_TRUE(sameBits(fast.LH[gear], scanned.LH[gear])) << "LH" << gear;
        EXPECT_TRUE(sameBits(fast.SFreq[gear], scanned.SFreq[gear])) << "SF" << gear;
        EXPECT_TRUE(sameBits(fast.SHreq[gear], scanned.SHreq[gear])) << "SH" << gear;
    }
    if (c.lifeForGivenSF) {
        const double lives[] = {fast.LF[1], fast.LH[1], fast.LF[2], fast.LH[2]};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(lives[k] == kInfiniteLife, c.infinite[k]) << "life " << k << " = " << lives[k];
            EXPECT_GT(lives[k], 0);
        }
    } else {
        for (double S : {fast.SFreq[1], fast.SHreq[1], fast.SFreq[2], fast.SHreq[2]}) {
            EXPECT_GT(S, 0);
            EXPECT_LE(S, 25);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spectra, ServiceLifeForms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpectrumCase>& info) { return info.param.name; });

} // namespace
} // namespace gearcap
