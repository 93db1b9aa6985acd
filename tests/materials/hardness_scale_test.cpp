// Hardness scale conversions, the Rockwell refusal and the Ok normalization.
#include <gtest/gtest.h>

#include "materials/hardness_scale.h"
#include "materials/material_dialog_state.h"
#include "materials/material_kinds.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// One conversion and its result. The name becomes the suffix of the generated test's name, so it
// must be unique and hold only letters and digits.
struct ConversionCase {
    const char* name;
    double hardness;
    std::string_view from;
    std::string_view to;
    double expected; // the polynomial evaluated by hand
};

// Needs no GearPair, because convertHardness works on a bare value and two scale names.
class HardnessConversion : public ::testing::TestWithParam<ConversionCase> {};

// The tolerance is absolute, so the expected values need at least six correct decimals.
TEST_P(HardnessConversion, FollowsItsPolynomial) {
    const ConversionCase& c = GetParam();
    EXPECT_NEAR(convertHardness(c.hardness, c.from, c.to), c.expected, 1e-6);
}

// Each pair of scales has its own polynomial per direction. SameScale pins the case without one:
// 412 HV must come back as 412.
INSTANTIATE_TEST_SUITE_P(
    Scales, HardnessConversion,
    ::testing::Values(
        ConversionCase{"VickersToBrinell", 300, "HV", "HWB", 285.175366584},
        ConversionCase{"BrinellToVickers", 200, "HWB", "HV", 210.369627978},
        // 9.9e-8·300³ − 2.55662e-4·300² + 0.254147387·300 − 26.843784715
        ConversionCase{"VickersToRockwell", 300, "HV", "HRC", 29.063851385},
        // 2.401e-6·30⁵ − 3.95121e-4·30⁴ + 0.026580742·30³ − 0.778436769·30² + 15.503948072·30 + 81.389189479
        ConversionCase{"RockwellToVickers", 30, "HRC", "HV", 301.890864},
        // 0.00012181678·30⁴ − 0.01624575005·30³ + 0.91689952105·30² − 16.86038473457·30 + 307.761043736
        ConversionCase{"RockwellToBrinell", 30, "HRC", "HWB", 287.195411},
        // −6.9e-10·200⁴ + 1.37956e-6·200³ − 0.00113320704·200² + 0.51375909042·200 − 52.10181441927
        ConversionCase{"BrinellToRockwell", 200, "HWB", "HRC", 15.254202},
        ConversionCase{"SameScale", 412, "HV", "HV", 412}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

// Every test gets a fresh pair with the program's defaults, among them the Eh pinion that the Ok
// test relies on.
class HardnessScale : public ::testing::Test {
  protected:
    void SetUp() override { programStart(g, ui); }
    testing::RecordingPort ui;
    GearPair g;
};

TEST_F(HardnessScale, ThroughHardenedGearGoesToRockwellAndBack) {
    chooseMaterialKind(g, 1, 5); // "V", Vickers
    g.hardness[1] = 300;
    ASSERT_TRUE(changeHardnessScale(g, 1, "HRC"));
    EXPECT_NEAR(g.hardness[1], 29.063851385, 1e-6);
    EXPECT_EQ(g.hardnessUnit[1], "HRC");
    EXPECT_EQ(hardnessLabel(g, 1), "HRC1");
    ASSERT_TRUE(changeHardnessScale(g, 1, "HV"));
    EXPECT_NEAR(g.hardness[1], 294.872378, 1e-5); // the Rockwell polynomial at 29.0639
    EXPECT_EQ(hardnessLabel(g, 1), "HV1");
}

// A refusal is reported by the return value alone, and it must leave unit, value and label as they
// were.
TEST_F(HardnessScale, RockwellIsRefusedForABrinellKindOnBrinell) {
    chooseMaterialKind(g, 2, 0); // "St", Brinell 110
    ASSERT_EQ(g.hardnessUnit[2], "HWB");
    EXPECT_FALSE(changeHardnessScale(g, 2, "HRC"));
    EXPECT_EQ(g.hardnessUnit[2], "HWB");
    EXPECT_EQ(g.hardness[2], 110);
    EXPECT_EQ(hardnessLabel(g, 2), "HB2");
}

// The polynomial gives 0.099 − 2.557 + 25.415 − 26.844 ≈ −3.89 here. The change is still accepted,
// with the value clamped to 0, so the original 100 HV cannot be recovered by changing back.
TEST_F(HardnessScale, ValuesBelowTheRockwellScaleBecomeZero) {
    chooseMaterialKind(g, 1, 5);
    g.hardness[1] = 100; // about −3.9 HRC
    ASSERT_TRUE(changeHardnessScale(g, 1, "HRC"));
    EXPECT_EQ(g.hardness[1], 0);
}

TEST_F(HardnessScale, OkTurnsHardenedKindsToVickersAndBrinellKindsToBrinell) {
    // The unit is written directly, without changeHardnessScale, so that the gear enters
    // normalizeHardness on a scale foreign to its kind.
    g.hardnessUnit[1] = "HWB"; // Eh pinion held in Brinell
    g.hardness[1] = 200;
    g.coreHardness[1] = 100;
    chooseMaterialKind(g, 2, 4); // GG wheel
    g.hardnessUnit[2] = "HV";
    g.hardness[2] = 300;
    normalizeHardness(g, 1);
    normalizeHardness(g, 2);
    EXPECT_EQ(g.hardnessUnit[1], "HV");
    EXPECT_NEAR(g.hardness[1], 210.369627978, 1e-6);
    // The core hardness shares the gear's unit and must be converted along with the surface value,
    // on the same straight line: 100 HWB gives about 105.14 HV.
    EXPECT_NEAR(g.coreHardness[1], 1.05225683991 * 100 - 0.08174000417, 1e-9);
    EXPECT_EQ(g.hardnessUnit[2], "HWB");
    EXPECT_NEAR(g.hardness[2], 285.175366584, 1e-6);
}

TEST_F(HardnessScale, OkConvertsARockwellValueOfABrinellKind) {
    chooseMaterialKind(g, 1, 5); // V on Vickers may go to Rockwell ...
    g.hardnessUnit[1] = "HRC";
    g.hardness[1] = 30;
    // Only the type string changes, after the unit is already HRC, which gets round the refusal
    // that a Brinell kind meets in changeHardnessScale.
    g.materialType[1] = "GTS"; // ... and a Brinell kind holding HRC is converted, not relabelled
    normalizeHardness(g, 1);
    EXPECT_EQ(g.hardnessUnit[1], "HWB");
    EXPECT_NEAR(g.hardness[1], 287.195411, 1e-5);
}

} // namespace
} // namespace gearcap
