// Running-in allowances by material group and pitch line velocity, and the governing deviation.
#include <gtest/gtest.h>

#include "base/angles.h"
#include "factors/accuracy.h"
#include "factors/default_pair.h"
#include "factors/running_in.h"
#include "geometry/pitch_line_velocity.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::RecordingPort;

// One call of runningInAllowance: f is the deviation and expected the allowance, both in µm, and v
// is the pitch line velocity in m/s that selects the limit.
struct AllowanceCase {
    RunningIn kind;
    const char* material;
    double f;
    double v;
    double expected;
};

// Velocity bounds belong to the lower range: St at 5 m/s has no limit and gets 160 * 100 / 1000 =
// 16, 5.01 m/s caps it at 12.8, 10 m/s still does, and 10.01 m/s halves the cap to 6.4.
// Case-hardened groups have a fixed cap instead: 0.075 * 100 = 7.5 becomes 3.
TEST(RunningInAllowance, LimitsByMaterialGroupAndVelocity) {
    // SigmaHlim 1000 MPa; deviation 100 µm (ISO 6336-1 eqs. 75-80 and 50-55).
    const AllowanceCase cases[] = {
        {RunningIn::Deviation, "St", 100, 5, 16},     {RunningIn::Deviation, "V", 100, 5.01, 12.8},
        {RunningIn::Deviation, "GTS", 100, 10, 12.8}, {RunningIn::Deviation, "GGGb", 100, 10.01, 6.4},
        {RunningIn::Deviation, "St", 10, 20, 1.6},    {RunningIn::Deviation, "GG", 100, 5, 27.5},
        {RunningIn::Deviation, "GGGf", 100, 10, 22},  {RunningIn::Deviation, "GG", 100, 11, 11},
        {RunningIn::Deviation, "Eh", 100, 1, 3},      {RunningIn::Deviation, "NVc", 20, 1, 1.5},
        {RunningIn::Helix, "St", 100, 5, 32},         {RunningIn::Helix, "GGGp", 100, 10, 25.6},
        {RunningIn::Helix, "St", 100, 12, 12.8},      {RunningIn::Helix, "GG", 100, 5, 55},
        {RunningIn::Helix, "GG", 100, 8, 45},         {RunningIn::Helix, "GGGf", 100, 12, 22},
        {RunningIn::Helix, "Eh", 30, 1, 4.5},         {RunningIn::Helix, "IF", 50, 1, 6},
        {RunningIn::Deviation, "0", 100, 1, -1},      {RunningIn::Helix, "X", 100, 1, -1},
    };
    // The last argument comes back unchanged for a material outside the groups. As no allowance is
    // negative, -1 can't be mistaken for a computed one.
    for (const AllowanceCase& c : cases)
        EXPECT_NEAR(runningInAllowance(c.kind, c.material, 1000, c.f, c.v, -1), c.expected, 1e-12)
            << c.material << " f " << c.f << " v " << c.v;
}

TEST(PitchLineVelocity, SpectrumLevelsUseTheirOwnSpeed) {
    GearPair g = defaultPair();
    g.n1 = 1000;
    // The level's speed counts only once the load input is a spectrum. Until then level 3 runs at
    // n1, and kPinionSpeedLevel stays at n1 even with a spectrum.
    g.levelSpeed[3] = 3000;
    EXPECT_NEAR(velocityAtLevel(g, 3), 4.18879, 1e-5);
    g.loadInputMethod = LoadInput::Spectrum;
    EXPECT_NEAR(velocityAtLevel(g, 3), 12.56637, 1e-5);
    EXPECT_NEAR(velocityAtLevel(g, kPinionSpeedLevel), 4.18879, 1e-5);
}

// v = pi d n / 60000 m/s for d in mm and n in 1/min: 123.4 mm at 1450 1/min.
TEST(PitchLineVelocity, OfADiameterAtASpeed) {
    EXPECT_NEAR(pitchLineVelocity(123.4, 1450), 9.368753, 1e-6);
    EXPECT_EQ(pitchLineVelocity(80, 0), 0);
}

// The larger magnitude governs and keeps its sign; on a tie the wheel's value is taken. A signed
// comparison would pick 10 in both halves of this test.
TEST(PrepareRunningIn, PitchTieOfOppositeSignsSelectsTheWheel) {
    GearPair g = defaultPair();
    g.Alfat = 0; // fpb = fpT
    g.fpTByGrade = {false, false};
    g.fpTact = {10, -10};
    updateDeviations(g); // the running-in reads the working deviations as they are
    RecordingPort ui;
    testing::inRun(g, ui,
                   [&](gearcap::Run& run) { return prepareRunningIn(run, GoverningDeviation::Pitch, 1); });
    EXPECT_EQ(g.fpbPair, -10);
    // Changing fpTact alone has no effect on the result: updateDeviations has to carry it into the
    // working deviations before the next run.
    g.fpTact = {-12, 10};
    updateDeviations(g);
    testing::inRun(g, ui,
                   [&](gearcap::Run& run) { return prepareRunningIn(run, GoverningDeviation::Pitch, 1); });
    EXPECT_EQ(g.fpbPair, -12);
}

TEST(PrepareRunningIn, ProfileSetsBothGoverningValuesAndTheMeanAllowance) {
    GearPair g = defaultPair();
    g.ffalfaTByGrade = {false, false};
    g.ffalfaTact = {30, 40};
    g.materialType = {"St", "Eh"};
    g.SigmaHlim = {800, 1500};
    g.n1 = 1000; // v = 4.19 m/s: no limit for steel
    updateDeviations(g);
    RecordingPort ui;
    testing::inRun(g, ui,
                   [&](gearcap::Run& run) { return prepareRunningIn(run, GoverningDeviation::Profile, 1); });
    // fpbPair holds the governing deviation for a profile run too, so after this call it is not a
    // pitch value.
    EXPECT_EQ(g.fpbPair, 40);
    EXPECT_EQ(g.ffalfa, 40);
    EXPECT_DOUBLE_EQ(g.yalfa[1], 8); // 160 * 40 / 800
    EXPECT_DOUBLE_EQ(g.yalfa[2], 3); // 0.075 * 40 = 3
    // The mean of both gears, (8 + 3) / 2, each allowance formed with the governing 40 and not
    // with the pinion's own 30.
    EXPECT_DOUBLE_EQ(g.yalfaPair, 5.5);
    EXPECT_NEAR(g.v, 4.18879, 1e-5);
}

TEST(RunningInHelix, OtherMaterialKeepsItsPreviousValue) {
    GearPair g = defaultPair();
    g.materialType = {"Eh", "0"};
    // The wheel's 2 stands for an earlier result. Group "0" has no allowance rule, so it survives
    // and enters the mean with the pinion's 0.15 * 20 = 3: (3 + 2) / 2 = 2.5.
    g.ybeta = {0, 2};
    g.Fbetax = 20;
    runningInHelix(g, kPinionSpeedLevel);
    EXPECT_DOUBLE_EQ(g.ybeta[1], 3);
    EXPECT_DOUBLE_EQ(g.ybeta[2], 2);
    EXPECT_DOUBLE_EQ(g.ybetaPair, 2.5);
}

} // namespace
} // namespace gearcap
