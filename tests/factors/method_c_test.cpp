// KHbeta by ISO 6336-1 method C.
#include <cmath>
#include <gtest/gtest.h>

#include "factors/default_pair.h"
#include "factors/method_c.h"
#include "factors/running_in.h"
#include "geometry/dimensions.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::RecordingPort;

// Each call builds a fresh pair, so entered flags, B1, B2 and fma from one case can't leak into
// the next. Expected values below rest on the default geometry, which the worked numbers show as
// d1 = 80 mm and b = 60 mm; changing those defaults shifts them.
GearPair methodCPair() {
    GearPair g = defaultPair();
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.materialType = {"0", "0"}; // no running-in unless a test sets one
    return g;
}

TEST(ArrangementFactors, StiffeningNeedsTheRatioAndTheShrinkFit) {
    const struct {
        double dsh1;
        bool shrinkFit;
        double Kprime;
    } cases[] = {{60, true, 0.48}, {60, false, 0.8}, {62, true, 0.8}, {62, false, 0.8}};
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.d[1] = 70;
        g.dsh1 = c.dsh1;
        g.shrinkFit = c.shrinkFit;
        g.arrangement = "a";
        arrangementFactors(g);
        EXPECT_EQ(g.Kprime, c.Kprime) << c.dsh1 << " " << c.shrinkFit;
    }
}

// With d1 = 80 the ratio is 1.33 at dsh1 = 60 and 1.07 at dsh1 = 75, one on each side of 1.15.
// Stiffening multiplies the constant by 0.6 and keeps its sign, except in arrangement c, where
// 1.33 holds either way.
TEST(ArrangementFactors, ConstantOfEveryArrangement) {
    const struct {
        const char* arrangement;
        double stiffened;
        double plain;
    } cases[] = {
        {"a", 0.48, 0.8}, {"b", -0.48, -0.8}, {"c", 1.33, 1.33}, {"d", -0.36, -0.6}, {"e", -0.6, -1.0}};
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.d[1] = 80;
        g.arrangement = c.arrangement;
        g.dsh1 = 60;
        arrangementFactors(g);
        EXPECT_EQ(g.Kprime, c.stiffened) << c.arrangement;
        g.dsh1 = 75;
        arrangementFactors(g);
        EXPECT_EQ(g.Kprime, c.plain) << c.arrangement;
    }
}

TEST(ArrangementFactors, ContactInfluenceByPosition) {
    // |K'| l1 s1 / d1^2 (d1 / dsh1)^4 with K' = -1 (arrangement e), d1 = dsh1 = 100, l1 = 200:
    // s1 = 50 gives exactly 1.0, s1 = 30 gives 0.6.
    const struct {
        const char* position;
        double s1;
        const char* influence;
    } cases[] = {
        {"a", 50, "compensatory"}, {"f", 50, "compensatory"}, {"b", 50, "additive"},
        {"e", 50, "additive"},     {"c", 50, "additive"},     {"c", 51, "compensatory"},
        {"d", 30, "compensatory"}, {"d", 35, "additive"},
    };
    // Positions c and d switch on the size of the deformation term, in opposite directions. For c,
    // 1.0 is still additive and 51 mm (1.02) turns compensatory; for d, 0.6 is still compensatory
    // and 35 mm (0.7) turns additive.
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.d[1] = 100;
        g.dsh1 = 100;
        g.l1 = 200;
        g.s1 = c.s1;
        g.arrangement = "e";
        g.contactPosition = c.position;
        arrangementFactors(g);
        EXPECT_EQ(g.contactInfluence, c.influence) << c.position << " " << c.s1;
    }
}

// For code 2, B1 depends on cbeta against 1.2 fma: 30 lies above 24 and gives 0.5, while exactly
// 24 still gives 1. B2 is 0.5 in both cases.
TEST(ArrangementFactors, HelixModificationFactors) {
    const struct {
        int modification;
        double cbeta;
        double B1;
        double B2;
    } cases[] = {
        {1, 0, 1, 1},     {2, 30, 0.5, 0.5}, {2, 24, 1, 0.5},  {4, 0, 0.1, 1},
        {5, 0, 0.1, 0.5}, {6, 0, 0.7, 0.7},  {3, 0, 0.3, 0.4}, // code 3 keeps the previous values
    };
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.fHbetaT = {12, 16}; // fma = 20, 1.2 fma = 24
        // The entered 5 is there to be overwritten: code 2 forms fma anew as hypot(12, 16) = 20.
        // Were 5 kept, the limit would be 6 and cbeta = 24 would give B1 = 0.5 instead of 1.
        g.fma = 5;
        g.methodCEntered[kFmaEntered] = true;
        // Start values that no other code produces, so a result of 0.3 and 0.4 proves that code 3
        // wrote nothing.
        g.B1 = 0.3;
        g.B2 = 0.4;
        g.helixModification = c.modification;
        g.cbeta = c.cbeta;
        arrangementFactors(g);
        EXPECT_EQ(g.B1, c.B1) << c.modification << " " << c.cbeta;
        EXPECT_EQ(g.B2, c.B2) << c.modification;
        if (c.modification == 2) {
            EXPECT_EQ(g.fma, 20); // even when fma was entered
        }
    }
}

TEST(KHbetaOfMisalignment, ContinuousAtMEqualOne) {
    // M = Fbetay cgamabeta / (2 Fm/b): with cgamabeta 20 and 100 N/mm, Fbetay 10 gives M = 1.
    EXPECT_DOUBLE_EQ(KHbetaOfMisalignment(10, 20, 100), 2.0); // sqrt(4 M)
    // Below M = 1 the formula is 1 + M, so M = 0.9999 gives 1.9999 and meets the root formula at 2
    // without a step.
    EXPECT_NEAR(KHbetaOfMisalignment(9.999, 20, 100), 1.9999, 1e-12);
    EXPECT_DOUBLE_EQ(KHbetaOfMisalignment(40, 20, 100), 4.0);
    EXPECT_DOUBLE_EQ(KHbetaOfMisalignment(2.5, 20, 100), 1.25);
    // A negative misalignment gives M = -0.3; 1 + M would be 0.7, but the factor does not drop
    // below 1.
    EXPECT_EQ(KHbetaOfMisalignment(-3, 20, 100), 1.0);
}

TEST(KHbetaOfForce, PinionDeformationOfArrangementA) {
    GearPair g = methodCPair();
    g.arrangement = "a";
    g.contactPosition = "b"; // additive
    g.dsh1 = 70;             // 80 / 70 < 1.15: K' = 0.8
    g.fHbetaT = {20, 21};
    // Must run before the force step, which takes K' and the contact influence from the pair. It
    // needs arrangement, contactPosition and dsh1 set beforehand.
    arrangementFactors(g);
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 62500);
    });
    // E = 0.8 * 200 * 50 / 6400 * (8/7)^4 = 2.13244; fsh = (E + 0.7 + 0.3) 0.023 (62500/60) (60/80)^2.
    EXPECT_NEAR(g.fsh, 42.21459, 1e-5);
    // fma was not entered, so it is formed from both helix deviations as the root of their
    // squares, 29 here. B1 and B2 are 1, so the additive sum is 1.33 fsh + fma.
    EXPECT_NEAR(g.fma, std::hypot(20.0, 21.0), 1e-12);
    EXPECT_NEAR(g.Fbetax, 1.33 * 42.21459 + std::hypot(20.0, 21.0), 1e-4);
}

TEST(KHbetaOfForce, DoubleHelicalDeformationUsesOneHelix) {
    GearPair g = methodCPair();
    g.arrangement = "a";
    g.dsh1 = 70;
    g.doubleHelical = 0.5;
    arrangementFactors(g);
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 62500);
    });
    // The same E as for the single helix, since K', l1, s1 and the diameters are unchanged.
    const double E = 0.8 * 200 * 50 / 6400.0 * std::pow(80 / 70.0, 4);
    // Only the width ratio uses one helix, b / 2 = 30 mm; the line load still spreads the force
    // over the full 60 mm. The factor doubles from 0.023 to 0.046 and the constant rises from 1 to
    // 1.5.
    EXPECT_NEAR(g.fsh, (E + 1.5 - 0.3 + 0.3) * 0.046 * (62500 / 60.0) * std::pow(30 / 80.0, 2), 1e-9);
}

// The first case compares 5.2 with 10, the second 15 with 4, so each term governs once. The
// wheel's fHbetaT of 30 would give 15 in the first case, which shows that only the pinion's value
// counts.
TEST(KHbetaOfForce, VariantBTakesTheMinimumMisalignment) {
    const struct {
        double Fm;
        double fHbetaT1;
        double Fbetax;
    } cases[] = {{62500, 20, 10}, {180000, 8, 15}}; // max(0.005 Fm / b, 0.5 fHbetaT1)
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.methodCVariant = "b";
        g.fHbetaT = {c.fHbetaT1, 30};
        // Entered zeros leave no misalignment of their own, so the minimum is what remains in
        // Fbetax.
        g.fsh = g.fma = 0;
        g.methodCEntered[kFshEntered] = g.methodCEntered[kFmaEntered] = true;
        RecordingPort ui;
        testing::inRun(g, ui, [&](gearcap::Run& run) {
            (void)meshStiffness(run);
            return KHbetaOfForce(run, kPinionSpeedLevel, c.Fm);
        });
        EXPECT_DOUBLE_EQ(g.Fbetax, c.Fbetax) << c.Fm;
    }
}

TEST(KHbetaOfForce, VariantCWithoutOtherDeformationsBehavesLikeA) {
    GearPair a = methodCPair();
    a.contactInfluence = "additive";
    a.fsh = 12;
    a.fma = 9;
    a.methodCEntered[kFshEntered] = a.methodCEntered[kFmaEntered] = true;
    a.fHbetaT = {8, 8};
    // Copied before either pair runs, so both start from the same inputs and c carries none of a's
    // results.
    GearPair c = a;
    c.methodCVariant = "c";
    RecordingPort ui;
    testing::inRun(a, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    testing::inRun(c, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    // 15.96 + 9 = 24.96, well above the minimum of 4 from 0.5 fHbetaT, so the sum itself is tested
    // and not the lower bound.
    EXPECT_DOUBLE_EQ(a.Fbetax, 1.33 * 12 + 9);
    EXPECT_DOUBLE_EQ(c.Fbetax, a.Fbetax);
    // The entered flags keep fsh = 12 and fma = 9 through the repeated runs, so only fca and
    // fHbeta5 change the sum: 15.96 + 9 + 2 = 26.96, then 15.96 + 11 + 2 = 28.96 once fHbeta5
    // exceeds fma.
    c.fca = 2;
    c.fHbeta5 = 7;
    testing::inRun(c, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    EXPECT_DOUBLE_EQ(c.Fbetax, 1.33 * 12 + 0 + 9 + 2 + 0); // |fma| >= |fHbeta5|: fma counts
    c.fHbeta5 = 11;
    testing::inRun(c, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    EXPECT_DOUBLE_EQ(c.Fbetax, 1.33 * 12 + 11 + 2);
}

TEST(KHbetaOfForce, CompensatoryTakesTheMagnitudeAgainstFHbeta5) {
    GearPair g = methodCPair();
    g.contactInfluence = "compensatory";
    g.fsh = 5;
    g.methodCEntered[kFshEntered] = g.methodCEntered[kFmaEntered] = true;
    g.fHbeta5 = 30;
    g.fHbetaT = {2, 2};
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    // 1.33 fsh - fHbeta5 is 6.65 - 30 = -23.35; the misalignment is its magnitude, 23.35.
    EXPECT_DOUBLE_EQ(g.Fbetax, 30 - 1.33 * 5);
}

TEST(KHbetaOfForce, RunningInReducesTheMisalignment) {
    GearPair g = methodCPair();
    g.materialType = {"Eh", "Eh"};
    g.contactInfluence = "additive";
    g.fsh = 10;
    g.fma = 6.7;
    g.methodCEntered[kFshEntered] = g.methodCEntered[kFmaEntered] = true;
    g.fHbetaT = {2, 2};
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) {
        (void)meshStiffness(run);
        return KHbetaOfForce(run, kPinionSpeedLevel, 6000);
    });
    // 1.33 * 10 + 6.7 = 20. With the same group on both gears the pair's allowance equals that of
    // either gear, and Fbetay is what is left after subtracting it.
    EXPECT_DOUBLE_EQ(g.Fbetax, 20);
    EXPECT_DOUBLE_EQ(g.ybetaPair, 3); // 0.15 * 20
    EXPECT_DOUBLE_EQ(g.Fbetay, 17);
}

TEST(MethodCDeviations, FHbeta5IsThePinionsGradeFiveTolerance) {
    GearPair g = methodCPair();
    // A measured value replaces the pinion's working deviation but must not reach fHbeta5, which
    // stays on the grade 5 tolerance, 7.158 rounded to 7.0. The wheel, still by grade, keeps its
    // tolerance of 21.
    g.fHbetaTByGrade[1] = false;
    g.fHbetaTact[1] = 3;
    methodCDeviations(g);
    EXPECT_EQ(g.fHbeta5, 7.0); // 0.447 + 2.711 + 4 = 7.158
    EXPECT_EQ(g.fHbetaT[1], 3);
    EXPECT_EQ(g.fHbetaT[2], 21);
}

// A precise spectrum applies the dynamic factor of the equivalent load; the pair's Kv stays.
TEST(KHbetaMethodC, PreciseSpectrumTakesKvOfTheEquivalentLoad) {
    GearPair g = methodCPair();
    g.kvByIsoC = KvMethod::C;
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Haibach;
    g.Ftjm = 62500;
    g.Kv = 1.4;
    g.Kvekv = 1.15;
    RecordingPort ui;
    testing::runStage(g, ui, KHbetaMethodC);
    EXPECT_EQ(g.Kv, 1.4);
    // 62500 * 1.15 = 71875 N; the pair's own Kv of 1.4 would give 87500 N.
    EXPECT_DOUBLE_EQ(g.Fm, 62500 * 1.15);
}

} // namespace
} // namespace gearcap
