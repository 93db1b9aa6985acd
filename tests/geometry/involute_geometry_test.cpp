// Geometry of the pair from its inputs: the default pairs, a shifted and a helical pair, the annulus
// with its cutter, the tip thicknesses and the root radius limit.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

#include "geometry/involute_geometry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

class PairGeometry : public ::testing::Test {
  protected:
    void start(Gearing gearingType) {
        programStart(g, ui);
        if (gearingType == Gearing::Internal) {
            g.gearingType = Gearing::Internal;
            resetToDefaults(g, ui);
        }
    }
    void recompute() {
        g.xs = g.x[1] + g.x[2];
        workingAngle(g, ui);
        fullGeometry(g, ui);
    }
    testing::RecordingPort ui;
    GearPair g;
};

// z 20/40, mn 4, 20 deg, no shift: a = 3 * 40, d = mn z, db = d cos 20 deg, df = d - 2.5 mn,
// da = 2 (aw - 0.25 mn) - df of the mate.
TEST_F(PairGeometry, DefaultExternalPair) {
    start(Gearing::External);
    EXPECT_NEAR(g.a, 120, 1e-12);
    EXPECT_NEAR(g.aw, 120, 1e-8);
    EXPECT_NEAR(g.Alfawt, g.Alfat, 1e-9);
    EXPECT_NEAR(g.d[1], 80, 1e-12);
    EXPECT_NEAR(g.d[2], 160, 1e-12);
    EXPECT_NEAR(g.db[1], 75.175, 5e-4);
    EXPECT_NEAR(g.db[1], 75.17540966287267, 1e-9);
    EXPECT_NEAR(g.dw[2], 160, 1e-8);
    EXPECT_NEAR(g.df[1], 70, 1e-12);
    EXPECT_NEAR(g.df[2], 150, 1e-12);
    EXPECT_NEAR(g.da[1], 88, 1e-8);
    EXPECT_NEAR(g.da[2], 168, 1e-8);
    EXPECT_NEAR(g.hFfPStar[1], 1.25 - (1 - std::sin(g.Alfan)) * 0.38, 1e-15);
    EXPECT_NEAR(g.hFfP[2], 4 * g.hFfPStar[2], 1e-15);
    EXPECT_NEAR(g.xlim, -1.2284837437917193, 1e-12);
    // da (pi mn / 2 / d + inv 20 deg - inv alpha_a), alpha_a = arccos(db / da), by hand.
    EXPECT_NEAR(g.san[1], 2.7795199382849716, 1e-9);
    EXPECT_NEAR(g.san[2], 3.0426579260565414, 1e-9);
    EXPECT_TRUE(ui.messages.empty());
}

// The reset brings the shift sum back with the shifts, so that the default pair follows.
TEST_F(PairGeometry, ResetAfterAShiftedPairGivesTheDefaultPair) {
    start(Gearing::External);
    g.x[1] = 0.5;
    recompute();
    g.gearingType = Gearing::Internal;
    resetToDefaults(g, ui);
    EXPECT_EQ(g.xs, 0);
    EXPECT_NEAR(g.aw, -40, 1e-8);
    EXPECT_EQ(g.u, -2);
    g.gearingType = Gearing::External;
    resetToDefaults(g, ui);
    EXPECT_NEAR(g.aw, 120, 1e-8);
    EXPECT_NEAR(g.da[1], 88, 1e-8);
    EXPECT_EQ(g.u, 2);
}

// The annulus z2 = -40 is cut by the cutter z0 = 25: hFfP2* = 1.25, da0 = (12.5 + 1.25) 2 mn = 110,
// Alfaw0 = Alfat, a0 = (25 - 40) mn / 2 = -30, df2 = 2 a0 - da0 = -170.
TEST_F(PairGeometry, DefaultInternalPairTakesTheRootOfTheAnnulusFromTheCutter) {
    start(Gearing::Internal);
    EXPECT_EQ(g.z[2], -40);
    EXPECT_EQ(g.z0, 25);
    EXPECT_NEAR(g.a, -40, 1e-12);
    EXPECT_NEAR(g.aw, -40, 1e-8);
    EXPECT_NEAR(g.d[2], -160, 1e-12);
    EXPECT_NEAR(g.db[2], -150.35081932574535, 1e-9);
    EXPECT_NEAR(g.dw[2], -160, 1e-8);
    EXPECT_NEAR(g.hFfPStar[2], 1.25, 1e-15);
    EXPECT_NEAR(g.d0, 100, 1e-12);
    EXPECT_NEAR(g.da0, 110, 1e-12);
    EXPECT_NEAR(g.Alfaw0, g.Alfat, 1e-9);
    EXPECT_NEAR(g.a0, -30, 1e-8);
    EXPECT_NEAR(g.df[2], -170, 1e-8);
    EXPECT_NEAR(g.df[2], 2 * g.a0 - g.da0, 1e-12);
    EXPECT_NEAR(g.df[1], 70, 1e-12);
    EXPECT_NEAR(g.da[1], 88, 1e-8);
    EXPECT_NEAR(g.da[2], -152, 1e-8);
    EXPECT_NEAR(g.xlim, 0.4094945812639064, 1e-12);
    EXPECT_TRUE(ui.messages.empty());
}

// x1 = 0.5, x2 = 0.2: inv(Alfawt) = tan 20 deg 1.4 / 60 + inv 20 deg gives Alfawt = 23.110052 deg,
// aw = 120 cos 20 deg / cos Alfawt; df1 = 80 - 8 (1.25 - 0.5), df2 = 160 - 8 (1.25 - 0.2).
TEST_F(PairGeometry, ShiftedPairMovesTheCentreDistanceAndTheDiameters) {
    start(Gearing::External);
    g.x[1] = 0.5;
    g.x[2] = 0.2;
    recompute();
    EXPECT_NEAR(g.Alfawt, 0.40334649654043814, 1e-9);
    EXPECT_NEAR(g.aw, 122.60156496740932, 1e-7);
    EXPECT_NEAR(g.a, 120, 1e-12);
    EXPECT_NEAR(g.dw[1], 2 * g.aw / 3, 1e-9);
    EXPECT_NEAR(g.df[1], 74, 1e-12);
    EXPECT_NEAR(g.df[2], 151.6, 1e-12);
    EXPECT_NEAR(g.da[1], 91.60312993481864, 1e-7);
    EXPECT_NEAR(g.da[2], 169.20312993481863, 1e-7);
    EXPECT_NEAR(g.xs, 0.7, 1e-15);
}

// Beta = 15 deg: Alfat = arctan(tan 20 deg / cos 15 deg) = 20.646896 deg, Betab = 14.076095 deg,
// zn1 = 20 / (cos^2 Betab cos Beta) = 22.007282, a = 240 / (2 cos 15 deg).
TEST_F(PairGeometry, HelicalPair) {
    start(Gearing::External);
    g.Beta = degToRad(15);
    recompute();
    virtualNumbersOfTeeth(g);
    EXPECT_NEAR(g.Alfat, 0.36035632401741163, 1e-14);
    EXPECT_NEAR(g.Betab, 0.24567421093290998, 1e-14);
    EXPECT_NEAR(g.zn[1], 22.007282371133982, 1e-11);
    EXPECT_NEAR(g.zn[2], 2 * g.zn[1], 1e-11);
    EXPECT_NEAR(g.a, 124.23314164920997, 1e-11);
    EXPECT_NEAR(g.aw, g.a, 1e-7);
    EXPECT_NEAR(g.d[1], 82.82209443280664, 1e-11);
}

TEST_F(PairGeometry, GivenTipDiametersAreKept) {
    start(Gearing::External);
    g.da[1] = 87.5;
    g.daGiven[1] = true;
    g.x[2] = 0.3;
    recompute();
    EXPECT_EQ(g.da[1], 87.5);
    EXPECT_NEAR(g.da[2], 2 * (g.aw - 1) - g.df[1], 1e-12);
}

// With x1 + x2 on the wrong side of xlim the working angle is not solved: the message with xlim
// (7:5 cut to 10 characters), Alfawt kept, aw from the kept angle.
TEST_F(PairGeometry, ShiftSumBelowTheCriticalSumHasNoWorkingAngle) {
    start(Gearing::External);
    const double Alfawt = g.Alfawt;
    g.x[1] = -0.7;
    g.x[2] = -0.6;
    g.xs = -1.3;
    workingAngle(g, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].text,
        "There is no solution - the sum of shifting coefficients x1+x2 is less than critical  -1.22848");
    EXPECT_EQ(g.Alfawt, Alfawt);
    EXPECT_NEAR(g.aw, 120, 1e-8);
    EXPECT_FALSE(g.awGiven);
}

TEST_F(PairGeometry, CriticalSumOfAHugePairIsCutToTenCharacters) {
    start(Gearing::External);
    g.z[1] = 60000;
    g.z[2] = 40000;
    g.x[1] = -3000;
    g.x[2] = 0;
    g.xs = -3000;
    workingAngle(g, ui);
    // xlim = -100000 inv 20 deg / (2 tan 20 deg) = -2047.47290...
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].text,
        "There is no solution - the sum of shifting coefficients x1+x2 is less than critical  -2047.4729");
}

TEST_F(PairGeometry, InternalShiftSumAboveTheCriticalSumHasNoWorkingAngle) {
    start(Gearing::Internal);
    g.x[1] = 0.5;
    g.xs = 0.5;
    workingAngle(g, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "There is no solution - the sum of shifting coefficients x1+x2 is less than critical  0.40949");
}

struct CutterCase {
    double z2;
    double z0Before;
    double z0After;
};

class CutterTeeth : public ::testing::TestWithParam<CutterCase> {};

TEST_P(CutterTeeth, FollowTheAnnulusWhenTheCutterIsNotSmaller) {
    EXPECT_EQ(cutterTeethForAnnulus(GetParam().z2, GetParam().z0Before), GetParam().z0After);
}

INSTANTIATE_TEST_SUITE_P(Table, CutterTeeth,
                         ::testing::Values(CutterCase{-40, 25, 25}, // annulus larger than the cutter
                                           CutterCase{-26, 25, 25}, //
                                           CutterCase{-25, 25, 18}, // |z2| = z0: < 30 wins
                                           CutterCase{-24, 25, 15}, // < 25
                                           CutterCase{-20, 25, 15}, // 20 is not below 20
                                           CutterCase{-19, 25, 13}, // < 20
                                           CutterCase{-17, 25, 10}, // < 18
                                           CutterCase{-14, 25, 12}, // < 15: |z2| - 2
                                           CutterCase{-6, 25, 4},   //
                                           CutterCase{-48, 60, 30}, // < 50
                                           CutterCase{-44, 60, 25}, // < 45
                                           CutterCase{-39, 40, 23}, // < 40
                                           CutterCase{-34, 40, 20}, // < 35
                                           CutterCase{-50, 60, 60}, // from 50 on z0 is kept
                                           CutterCase{-80, 90, 90}));

// rho_max = (pi/4 - tan 20 deg 1.25) cos 20 deg / (1 - sin 20 deg) = 0.471911.
TEST_F(PairGeometry, RootRadiusAboveTheLargestIsWarnedAndClamped) {
    start(Gearing::External);
    EXPECT_NEAR(largestRootRadius(g, ui, 1), 0.47191061582906163, 1e-14);
    g.RofPStar[1] = 0.5;
    limitRootRadius(g, ui, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Pinion root rounding radius (proportion size) must be from 0 to 0.4719\r");
    EXPECT_EQ(ui.messages[0].caption, Caption::Warning);
    EXPECT_NEAR(g.RofPStar[1], 0.47191061582906163, 1e-14);
}

TEST_F(PairGeometry, RootRadiusWithinTheMarginIsClampedSilently) {
    start(Gearing::External);
    g.RofPStar[2] = 0.4725;
    limitRootRadius(g, ui, 2);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(g.RofPStar[2], 0.47191061582906163, 1e-14);
    g.RofPStar[2] = 0.38;
    limitRootRadius(g, ui, 2);
    EXPECT_EQ(g.RofPStar[2], 0.38);
}

TEST_F(PairGeometry, WheelRootRadiusLimitUsesThePinionRack) {
    start(Gearing::External);
    g.haPStar[1] = 1.2; // (pi/4 - tan 20 deg 1.45) cos 20 deg / (1 - sin 20 deg) = 0.367950
    g.RofPStar[2] = 0.45;
    limitRootRadius(g, ui, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Wheel root rounding radius (proportion size) must be from 0 to 0.3679\r");
}

// With haP2* + caP2* = 2.6 no root radius fits: rho_max = (pi/4 - tan 20 deg 2.6) cos 20 deg /
// (1 - sin 20 deg) = -0.2298; the radius becomes 0, not the negative largest no field would take.
TEST_F(PairGeometry, NoRootRadiusFitsARackTooDeep) {
    start(Gearing::External);
    g.haPStar[2] = 2.35;
    EXPECT_NEAR(largestRootRadius(g, ui, 1), -0.229824, 1e-6);
    g.RofPStar[1] = 0.38;
    limitRootRadius(g, ui, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(g.RofPStar[1], 0);
}

// The combined recomputation shares the trigonometry of the pair's angles between its two steps:
// it must leave the data set bit for bit and the messages one for one as the two steps computed
// each on its own, also where the tangent of an angle is refused at each use.
struct RecomputeCase {
    const char* name;
    Gearing gearing;
    double Beta; // rad
    double x1;
    double x2;
    bool givenTip;          // da1 given, kept
    std::size_t messages;   // said at least, by either
    double Alfan = kPi / 9; // rad, 20 deg
};

class CombinedRecompute : public ::testing::TestWithParam<RecomputeCase> {};

// The bytes of a field, so that two data sets compare bit for bit (NaN and -0 included).
template <class T> std::string bytesOf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_trivially_copyable_v<T>) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
        std::string bytes;
        for (int gear : {1, 2})
            bytes += bytesOf(value[gear]) + '|';
        return bytes;
    }
}

// The fields of `g` whose bits differ from those of `other`.
std::vector<std::string> fieldsDiffering(const GearPair& g, const GearPair& other) {
    std::vector<std::string> mine, theirs, differing;
    const auto collect = [](std::vector<std::string>& into) {
        return [&into](std::string_view, const auto& value) { into.push_back(bytesOf(value)); };
    };
    GearPair::fields(g, collect(mine));
    GearPair::fields(other, collect(theirs));
    std::vector<std::string> names;
    GearPair::fields(g, [&names](std::string_view name, const auto&) { names.emplace_back(name); });
    for (std::size_t k = 0; k < names.size(); ++k)
        if (mine[k] != theirs[k]) differing.push_back(names[k]);
    return differing;
}

TEST_P(CombinedRecompute, EqualsWorkingAngleThenFullGeometry) {
    const RecomputeCase& c = GetParam();
    testing::RecordingPort startUi;
    GearPair start;
    programStart(start, startUi);
    if (c.gearing == Gearing::Internal) {
        start.gearingType = Gearing::Internal;
        resetToDefaults(start, startUi);
    }
    start.Alfan = c.Alfan;
    start.Beta = c.Beta;
    start.x[1] = c.x1;
    start.x[2] = c.x2;
    start.xs = c.x1 + c.x2;
    start.daGiven[1] = c.givenTip;
    if (c.givenTip) start.da[1] = 90;

    GearPair apart = start;
    testing::RecordingPort apartUi;
    workingAngle(apart, apartUi);
    fullGeometry(apart, apartUi);
    GearPair combined = start;
    testing::RecordingPort combinedUi;
    workingAngleAndFullGeometry(combined, combinedUi);

    EXPECT_EQ(fieldsDiffering(combined, apart), std::vector<std::string>{});
    EXPECT_EQ(combinedUi.messageTexts(), apartUi.messageTexts());
    EXPECT_GE(combinedUi.messages.size(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CombinedRecompute,
    ::testing::Values(RecomputeCase{"spur", Gearing::External, 0, 0, 0, false, 0},
                      RecomputeCase{"helicalShifted", Gearing::External, 0.31, 0.45, -0.2, false, 0},
                      RecomputeCase{"givenTip", Gearing::External, 0.2, 0.3, 0, true, 0},
                      RecomputeCase{"internalHelical", Gearing::Internal, 0.25, 0.2, 0.1, false, 0},
                      // tan Beta and tan Alfat (the arctangent of tan Alfan / cos Beta gives pi/2)
                      // refused at each use, in the tip thickness of each gear
                      RecomputeCase{"helixAtRightAngle", Gearing::External, kPi / 2, 0, 0, false, 4},
                      // tan Alfan refused at each use: twice in the working angle, in each Alfat
                      RecomputeCase{"pressureAngleAtRightAngle", Gearing::External, 0.1, 0, 0, false, 4,
                                    kPi / 2},
                      RecomputeCase{"shiftSumBelowCritical", Gearing::External, 0.1, -0.7, -0.6, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
