// Dynamic factor Kv by ISO 6336-1 methods B and C.
#include <cmath>
#include <gtest/gtest.h>

#include "factors/accuracy.h"
#include "factors/default_pair.h"
#include "factors/dynamic_factor.h"
#include "factors/level_factors.h"
#include "geometry/dimensions.h"
#include "run/defaults.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::RecordingPort;

// Checks the dynamic factor Kv from its parts up to the whole methods. For method B the
// coefficients, the reduced mass and the resonance speed lead to a ratio N, whose range selects
// the formula for Kv, and a separate function then limits the result; method C uses table factors
// and the line load instead. The parts are tested on a GearPair with fields set by hand, since
// they read their input from it and most leave their results there. The whole methods need a run
// around them, which runStage supplies together with a recording port.
TEST(MainResonanceLimit, NSFromTheLineLoad) {
    EXPECT_DOUBLE_EQ(mainResonanceLimit(100), 0.85);
    EXPECT_DOUBLE_EQ(mainResonanceLimit(250), 0.85);
    // Below a line load of 100 the limit is 0.5 + 0.35 sqrt(w / 100), which gives 0.675 for w =
    // 25. At 100 this reaches 0.85, so the two branches meet there without a step.
    EXPECT_DOUBLE_EQ(mainResonanceLimit(25), 0.675); // 0.5 + 0.35 * 0.5
}

TEST(KvCoefficientsB, TotalContactRatioTwoStillUsesTheFirstColumn) {
    GearPair g = defaultPair();
    RecordingPort ui;
    g.Epsilongama = 2;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 1000); });
    EXPECT_EQ(g.Cv2, 0.34);
    EXPECT_EQ(g.Cv3, 0.23);
    EXPECT_EQ(g.Cv4, 0.90);
    EXPECT_EQ(g.Cv6, 0.47);
    EXPECT_DOUBLE_EQ(g.Cv7, 0.875); // 0.125 sin(0) + 0.875
    // Just above 2 the second column applies: Cv2 = 0.57 / (2.0001 - 0.3) and Cv4 = (0.57 - 0.05 *
    // 2.0001) / (2.0001 - 1.44). Cv1 and Cv5 are the same in both columns.
    g.Epsilongama = 2.0001;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 1000); });
    EXPECT_NEAR(g.Cv2, 0.335274, 1e-6); // 0.57 / 1.7001
    EXPECT_NEAR(g.Cv4, 0.839127, 1e-6); // (0.57 - 0.100005) / 0.5601
    EXPECT_EQ(g.Cv1, 0.32);
    EXPECT_EQ(g.Cv5, 0.47);
    // The sine formula would also give 0.75 at 1.5, as 0.875 - 0.125, so Cv7 has no jump there.
    // Above 2.5 it stays at 1.
    g.Epsilongama = 1.5;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 1000); });
    EXPECT_EQ(g.Cv7, 0.75);
    g.Epsilongama = 2.6;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 1000); });
    EXPECT_EQ(g.Cv7, 1.0);
}

TEST(KvCoefficientsB, DeviationParametersFromTheGoverningDeviationsAndRunningIn) {
    GearPair g = defaultPair();
    // With a pressure angle of zero the cosine is 1, so the base pitch deviations equal the
    // entered 20 and 10 and the hand calculation stays exact.
    g.Alfat = 0;
    g.fpTByGrade = {false, false};
    // The larger deviation governs, whichever gear has it: the pitch comes from the pinion with
    // 20, the profile from the wheel with 16.
    g.fpTact = {20, 10};
    g.ffalfaTByGrade = {false, false};
    g.ffalfaTact = {8, 16};
    g.materialType = {"Eh", "Eh"};
    g.cPrime = 14;
    g.IT = {5, 6};
    g.ca = {30, 30};
    updateDeviations(g); // KvCoefficientsB reads the working deviations as they are
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 500); });
    EXPECT_DOUBLE_EQ(g.Bp, 14 * (20 - 1.5) / 500); // yp = 0.075 * 20
    EXPECT_DOUBLE_EQ(g.Bf, 14 * (16 - 1.2) / 500); // yf = 0.075 * 16
    EXPECT_EQ(g.Bk, 1.0);                          // a grade above 5: the reliefs do not count
    // Changing the grades needs no new updateDeviations call, because pitch and profile are
    // entered as measured values. The grades now matter only for letting the reliefs count: 1 - 14
    // * 30 / 500 = 0.16.
    g.IT = {5, 5};
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 500); });
    EXPECT_DOUBLE_EQ(g.Bk, 1 - 14 * 30.0 / 500); // Ca = min(30 + 0, 30 + 0)
    // The smaller relief decides, so 40 on one gear is worth nothing while the other side has 0,
    // and Bk returns to 1.
    g.ca = {40, 0};
    g.cf = {0, 0};
    testing::inRun(g, ui, [&](gearcap::Run& run) { return KvCoefficientsB(run, 1, 100); });
    EXPECT_DOUBLE_EQ(g.Bk, 1.0); // Ca = min(40, 0) = 0
}

// Cv1..Cv7 of eg <= 2 with Bp = 1, Bf = 0.5, Bk = 1: K = 0.49, Kres = 2.39, Ksup = 1.455.
GearPair rangePair() {
    GearPair g = defaultPair();
    // The sums behind the expected values are K = 0.32 * 1 + 0.34 * 0.5 = 0.49, Kres = 0.49 + 0.90
    // + 1 = 2.39 and Ksup = 0.47 * 1 + 0.47 * 0.5 + 0.75 = 1.455. Changing any input here changes
    // the table of cases below.
    g.Cv1 = 0.32, g.Cv2 = 0.34, g.Cv3 = 0.23, g.Cv4 = 0.90, g.Cv5 = 0.47, g.Cv6 = 0.47, g.Cv7 = 0.75;
    g.Bp = 1, g.Bf = 0.5, g.Bk = 1;
    g.NS = 0.85;
    return g;
}

TEST(KvOfResonanceRatio, FourRanges) {
    const GearPair g = rangePair();
    struct Case {
        double N;
        double Kv;
    } cases[] = {
        {0.5, 0.5 * (0.49 + 0.23) + 1},        // subcritical
        {0.85, 0.85 * 0.72 + 1},               // N = NS is still subcritical
        {1.0, 2.39},                           // main resonance
        {1.15, 2.39},                          // main resonance at its upper bound
        {1.325, 1.455 + (2.39 - 1.455) * 0.5}, // intermediate, half-way
        {1.5, 1.455},                          // both formulas give Ksup
        {2.0, 1.455},                          // supercritical
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KvOfResonanceRatio(g, c.N), c.Kv, 1e-12) << c.N;
}

TEST(KvUpperLimitB, TwoOutsideTheResonanceRanges) {
    // 2.3 lies above the limit, so each call shows whether the cut applies. The bounds are treated
    // differently: N = 1.5 is already limited, but N = NS is not, although KvOfResonanceRatio
    // still uses its subcritical formula there.
    EXPECT_EQ(KvUpperLimitB(2.3, 1.6, 0.85), 2.0); // supercritical
    EXPECT_EQ(KvUpperLimitB(2.3, 1.5, 0.85), 2.0);
    EXPECT_EQ(KvUpperLimitB(2.3, 0.5, 0.85), 2.0);  // subcritical
    EXPECT_EQ(KvUpperLimitB(2.3, 0.85, 0.85), 2.3); // N = NS is not limited
    EXPECT_EQ(KvUpperLimitB(2.3, 1.0, 0.85), 2.3);  // main resonance
    EXPECT_EQ(KvUpperLimitB(2.3, 1.4, 0.85), 2.3);  // intermediate
}

TEST(ReducedMass, FullGearsByTheIsoFormula) {
    GearPair g = defaultPair();
    // Solid bodies have no bore term, so only the mean diameter (88 + 70) / 2 = 79, the base
    // diameter 75.175 and u squared = 4 enter the formula.
    g.fullPinion = g.fullWheel = true;
    reducedMass(g);
    // (pi/8) (79/75.175)^2 79^2 / (1/7.83e-6 + 1/(7.83e-6 * 4)), hand calculation.
    EXPECT_NEAR(g.mred, 0.0169539, 1e-7);
}

TEST(ReducedMass, RimOfTheWheelReducesItsShare) {
    GearPair g = defaultPair();
    g.fullPinion = true;
    g.fullWheel = false;
    // A rim 55 thick inside the root diameter 150 leaves an inner diameter of 40, and 159 is the
    // mean of 168 and 150. The wheel's share is then multiplied by 1 - q2^4, about 0.996.
    g.sR[2] = 55; // q2 = (150 - 110) / 159
    reducedMass(g);
    const double q2 = 40.0 / 159;
    const double r = 7830e-9;
    const double expected = 3.14159265358979 / 8 * std::pow(79 / g.db[1], 2) * 79 * 79 /
                            (1 / r + 1 / ((1 - std::pow(q2, 4)) * r * 4));
    EXPECT_NEAR(g.mred, expected, 1e-9);
}

TEST(ReducedMass, FromTheMomentsOfInertia) {
    GearPair g = defaultPair();
    g.isoMred = false;
    g.directJ = true;
    g.J = {600, 9600};
    g.faceWidth = {60, 60};
    // Round base diameters give the radii 40 and 80. The moments are first divided by the face
    // width 60, which gives 10 and 160, and each is then multiplied by the square of the other
    // gear's radius.
    g.db = {80, 160};
    reducedMass(g);
    // j1 = 10, j2 = 160: 1600 / (10 * 6400 + 160 * 1600)
    EXPECT_DOUBLE_EQ(g.mred, 1600.0 / 320000);
}

TEST(KvFactorsC, RowOfTheWorseGradeWithGradesBelowThreeAsThree) {
    GearPair g = defaultPair();
    g.vzu = 0.2;
    g.IT = {5, 6};
    // The second argument selects the helical values when true and the spur values when false.
    // Only K2 depends on this alone; K1 also changes with the grade, here 6 as the worse of 5 and
    // 6.
    KvFactorsC(g, true);
    EXPECT_EQ(g.K1, 13.3);
    EXPECT_EQ(g.K2, 0.0087);
    EXPECT_EQ(g.K3, 2.0);
    KvFactorsC(g, false);
    EXPECT_EQ(g.K1, 14.9);
    EXPECT_EQ(g.K2, 0.0193);
    g.IT = {1, 2};
    KvFactorsC(g, true);
    EXPECT_EQ(g.K1, 1.9);
    g.IT = {11, 4};
    // Up to vzu = 0.2 the factor K3 is fixed at 2.0; above that it falls as 2.071 - 0.357 vzu,
    // which gives 1.714 here.
    g.vzu = 1;
    KvFactorsC(g, false);
    EXPECT_EQ(g.K1, 102.6);
    EXPECT_DOUBLE_EQ(g.K3, 2.071 - 0.357);
}

TEST(KvMethodC, DefaultSpurPair) {
    GearPair g = defaultPair();
    // With d1 = 80 this speed gives v = pi * 80 * 1000 / 60000 = 4.18879 m/s, and with z1 = 20 and
    // u = 2 vzu = v * 20 / 100 * sqrt(4 / 5) = 0.749314.
    g.n1 = 1000;
    g.Ftjm = 62500;
    g.KA = 1;
    RecordingPort ui;
    testing::runStage(g, ui, KvMethodC);
    // v = 4.18879, vzu = 0.749314, K3 = 1.803495, w = 1041.67: (39.1 / w + 0.0193) vzu K3 + 1.
    EXPECT_NEAR(g.vzu, 0.7493136, 1e-6);
    EXPECT_NEAR(g.Kv, 1.0768072, 1e-6);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(KvMethodC, HalfOverlapLiesHalfWayBetweenSpurAndHelical) {
    GearPair g = defaultPair();
    g.n1 = 1000;
    g.Ftjm = 62500;
    // An overlap ratio between 0 and 1 interpolates between the two results: 1.0768072 - 0.5 *
    // (1.0768072 - 1.0569040) = 1.0668556.
    g.Epsilonbeta = 0.5;
    RecordingPort ui;
    testing::runStage(g, ui, KvMethodC);
    // spur 1.0768072, helical (34.8 / w + 0.0087) vzu K3 + 1 = 1.0569040.
    EXPECT_NEAR(g.Kv, 1.0668556, 1e-6);
    EXPECT_EQ(g.K1, 39.1); // the spur values stay
}

TEST(KvMethodC, SmallLineLoadCountsAsOneHundred) {
    GearPair g = defaultPair();
    g.n1 = 1000;
    // Dividing by the true 10 would raise Kv to about 6.31; with the floor of 100 it is about
    // 1.554.
    g.Ftjm = 600; // w = 10
    RecordingPort ui;
    testing::runStage(g, ui, KvMethodC);
    EXPECT_NEAR(g.Kv, (39.1 / 100 + 0.0193) * 0.7493136 * 1.8034951 + 1, 1e-6);
}

TEST(KvMethodC, DirectKvIsKept) {
    GearPair g = defaultPair();
    g.Ftjm = 62500;
    g.directKv = true;
    g.Kv = 1.8;
    RecordingPort ui;
    testing::runStage(g, ui, KvMethodC);
    EXPECT_EQ(g.Kv, 1.8);
}

TEST(KvMethodB, ZeroReducedMassStopsTheRunNamingMred) {
    GearPair g = defaultPair();
    g.isoMred = false;
    g.directJ = true;
    // Zero moments of inertia make the reduced mass zero, and the resonance speed divides by it.
    // The run has to stop before Kv is written, which the preset 1.3 shows by staying unchanged.
    g.J = {0, 0};
    g.Kv = 1.3;
    RecordingPort ui;
    testing::runStage(g, ui, KvMethodB);
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("mred"), std::string::npos);
    EXPECT_EQ(g.Kv, 1.3);
}

// nE1 = 30000 / (pi z1) sqrt(cgamaalfa / mred) (ISO 6336-1 eq. 6): z1 = 23, 17.3 N/(mm µm), 0.0142 kg/mm.
TEST(ResonanceSpeed, OfThePinion) {
    GearPair g;
    g.z[1] = 23;
    g.cgamaalfa = 17.3;
    g.mred = 0.0142;
    EXPECT_NEAR(resonanceSpeed(g), 14491.803124, 1e-6);
}

// The program's default pair with its face widths, 62.5 kN at 6000 1/min, near the resonance.
GearPair pairNearResonance() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    // programStart leaves the common face width b at 0, so it has to be derived from the two gears
    // before a line load can be formed.
    faceWidths(g);
    g.Ftjm = 62500;
    g.n1 = 6000;
    return g;
}

// The pair and a spectrum level share one body of method B: a level at the pair's force Ftjm KA and
// speed n1 has the pair's Kv, nE1 and NS, away from 1.
TEST(KvMethodB, ALevelAtThePairsForceAndSpeedHasThePairsKv) {
    GearPair pair = pairNearResonance();
    RecordingPort ui;
    ASSERT_TRUE(testing::runStage(pair, ui, KvMethodB));
    GearPair level = pairNearResonance();
    level.loadInputMethod = LoadInput::Spectrum;
    // The level's force already contains the application factor, while the pair multiplies Ftjm by
    // KA itself. Leaving KA out here would compare two different loads whenever it is not 1.
    level.FtLevel[1] = level.Ftjm * level.KA;
    level.levelSpeed[1] = level.n1;
    ASSERT_TRUE(testing::runStage(level, ui, [](gearcap::Run& run) { return KvOfLevelB(run, 1); }));
    // Without this bound the equality below could also hold if both paths merely returned 1.
    EXPECT_GT(pair.Kv, 1.05);
    EXPECT_DOUBLE_EQ(level.KvLevel[1], pair.Kv);
    EXPECT_DOUBLE_EQ(level.nE1, pair.nE1);
    EXPECT_DOUBLE_EQ(level.NS, pair.NS);
}

} // namespace
} // namespace gearcap
