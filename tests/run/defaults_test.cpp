// The data set at program start and after a change of gearing.
#include <algorithm>
#include <gtest/gtest.h>
#include <type_traits>

#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

TEST(Defaults, ProgramStartHoldsTheDefaultsOfExternalGearing) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    EXPECT_EQ(g.gearingType, Gearing::External);
    EXPECT_EQ(g.z[1], 20);
    EXPECT_EQ(g.z[2], 40);
    EXPECT_DOUBLE_EQ(g.Alfan, 0.3490658503988659);
    EXPECT_EQ(g.RofPStar[2], 0.38);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(g.KHbetaGiven);
    EXPECT_TRUE(g.noLevelFactors);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_EQ(g.ZLref[2], 2.0);
    EXPECT_EQ(g.sRmin[1], 4.5);
    // The spectrum dialog's start values replace the reset's spectrum at creation.
    EXPECT_EQ(g.spectrumY[1], 4000);
    EXPECT_EQ(g.levelSpeed[5], 1000);
    EXPECT_EQ(g.levelSpeed[6], 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(Defaults, InternalGearingResetsEveryInputButKeepsDialogStartValues) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.mn = 7;
    g.SigmaHlim[1] = 1000;
    g.SFreq[1] = 1.4;
    g.lifeForGivenSF = false;
    g.KvLevel[3] = 1.7;
    g.gearingType = Gearing::Internal;
    resetToDefaults(g, ui);
    EXPECT_EQ(g.gearingType, Gearing::Internal);
    EXPECT_EQ(g.z[2], -40);
    EXPECT_EQ(g.RofPStar[2], 0);
    EXPECT_EQ(g.RofPStar[1], 0.38);
    EXPECT_EQ(g.mn, 4);
    EXPECT_EQ(g.SigmaHlim[1], 1500);
    EXPECT_EQ(g.KvLevel[3], 1.0);
    EXPECT_EQ(g.zn[2], -40);
    // Untouched by the reset: the service life dialog's values and the level speeds.
    EXPECT_EQ(g.SFreq[1], 1.4);
    EXPECT_FALSE(g.lifeForGivenSF);
    EXPECT_EQ(g.levelSpeed[1], 1000);
    // The reset brings back its own spectrum.
    EXPECT_EQ(g.spectrumY[1], 7000);
}

TEST(Defaults, EveryFieldHasADistinctSymbol) {
    GearPair g;
    std::vector<std::string> names;
    GearPair::fields(g, [&](std::string_view name, const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        std::string symbol(name);
        if constexpr (requires { value[2]; } && !std::is_same_v<Value, std::string>) {
            // Per-gear and per-level fields appear once per kind of index.
            symbol += std::is_same_v<Value, Levels<double, SpectrumOrder>> ? "(i)" : "";
            symbol += std::is_same_v<Value, PerGear<Levels<double, RisingOrder>>> ? "(k)" : "";
        }
        names.push_back(symbol);
    });
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

} // namespace
} // namespace gearcap
