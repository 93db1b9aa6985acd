// Contact ratios with the undercut check, external and internal gearing.
#include <cmath>
#include <gtest/gtest.h>

#include "geometry/contact_ratios.h"
#include "support/zero_shift_pair.h"

namespace gearcap {
namespace {

TEST(ContactRatios, DefaultPairHasNoUndercutAndTheHandCalculatedRatio) {
    GearPair g = testing::defaultPair();
    testing::RecordingPort ui;
    contactRatios(g, ui);
    // xmin1 = 1.25 - 0.658 · 0.38 - 10 sin² 20°.
    EXPECT_NEAR(g.xmin[1], -0.170, 5e-4);
    EXPECT_FALSE(g.undercut[1]);
    EXPECT_FALSE(g.undercut[2]);
    EXPECT_EQ(g.daEffective[1], 88);
    EXPECT_EQ(g.daEffective[2], 168);
    EXPECT_NEAR(g.Epsilonalfa, 1.635186, 1e-6);
    EXPECT_EQ(g.Epsilonbeta, 0);
    EXPECT_NEAR(g.Epsilongama, 1.635186, 1e-6);
    // Spur: the virtual ratio is the transverse one.
    EXPECT_EQ(g.Epsilonalfan, g.Epsilonalfa);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ContactRatios, AnUndercutPinionShortensTheWheelTipAndTheRatioUntilTheTeethReturn) {
    GearPair g = testing::defaultPair();
    testing::setZeroShiftGeometry(g, 10, 40);
    testing::RecordingPort ui;
    contactRatios(g, ui);
    EXPECT_TRUE(g.undercut[1]);
    EXPECT_NEAR(g.daEffective[2], 163.56365, 1e-4);
    EXPECT_LT(g.daEffective[2], g.da[2]);
    EXPECT_EQ(g.daEffective[1], g.da[1]);
    // With the full wheel tip the ratio would be 1.5415.
    EXPECT_NEAR(g.Epsilonalfa, 1.094590, 1e-5);

    testing::setZeroShiftGeometry(g, 20, 40);
    contactRatios(g, ui);
    EXPECT_FALSE(g.undercut[1]);
    EXPECT_EQ(g.daEffective[2], 168);
    EXPECT_NEAR(g.Epsilonalfa, 1.635186, 1e-6);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ContactRatios, DoubleHelicalHalvesTheOverlapRatio) {
    GearPair g = testing::defaultPair();
    testing::setZeroShiftGeometry(g, 20, 40, 15);
    testing::RecordingPort ui;
    contactRatios(g, ui);
    // sin 15° · 60 / (π · 4)
    EXPECT_NEAR(g.Epsilonbeta, 1.235770, 1e-6);
    EXPECT_NEAR(g.Epsilongama, g.Epsilonalfa + 1.235770, 1e-6);
    // Epsilonalfan = Epsilonalfa / cos² Betab, Betab = 14.076°.
    EXPECT_NEAR(g.Epsilonalfan, g.Epsilonalfa / 0.9408487, 1e-6);
    g.doubleHelical = 0.5;
    contactRatios(g, ui);
    EXPECT_NEAR(g.Epsilonbeta, 1.235770 / 2, 1e-6);
}

TEST(ContactRatios, InternalGearingSubtractsTheAnnulusRollLength) {
    GearPair g = testing::defaultPair(Gearing::Internal);
    // The annulus's xmin would report undercut; a pinion-type cutter cannot undercut it.
    g.x[2] = -5;
    testing::RecordingPort ui;
    contactRatios(g, ui);
    EXPECT_FALSE(g.undercut[2]);
    // Its tip, -152, reaches past the pinion's root form circle: it counts up to -153.581, where the
    // cutting simulation's pair ends the contact (tip to tip: 2.150020).
    EXPECT_NEAR(g.daEffective[2], -153.581118, 1e-6);
    EXPECT_NEAR(g.Epsilonalfa, 1.768792, 1e-6);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ContactRatios, AnUndercutPinionMakesTheAnnulusTipLarger) {
    GearPair g = testing::defaultPair(Gearing::Internal);
    testing::setZeroShiftGeometry(g, 10, -40);
    testing::RecordingPort ui;
    contactRatios(g, ui);
    ASSERT_TRUE(g.undercut[1]);
    // The annulus's tip circle grows in size, keeping its negative sign.
    EXPECT_LT(g.daEffective[2], g.da[2]);
    EXPECT_EQ(g.daEffective[1], g.da[1]);
    // Hand value: (|db2| - db1) tan 20° + db1 tan Alfau1 along the line of action.
    const double u = 1.0056503690313754;
    const double db1 = 40 * std::cos(degToRad(20));
    const double db2 = 160 * std::cos(degToRad(20));
    const double along = (db2 - db1) * std::tan(degToRad(20)) + db1 * std::sqrt(u * u - 1);
    EXPECT_NEAR(g.daEffective[2], -std::sqrt(along * along + db2 * db2), 1e-6);
}

TEST(ContactRatios, ATipInsideItsBaseCircleKeepsThePreviousRatio) {
    GearPair g = testing::defaultPair();
    g.Epsilonalfa = 1.4;
    g.da[1] = 70;
    testing::RecordingPort ui;
    contactRatios(g, ui);
    EXPECT_EQ(g.Epsilonalfa, 1.4);
    EXPECT_EQ(g.Epsilongama, 1.4);
}

} // namespace
} // namespace gearcap
