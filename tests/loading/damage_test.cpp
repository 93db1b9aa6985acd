// Damage of one stress level on the S-N course of a gear and stress kind, Miner and Haibach.
#include <cmath>
#include <gtest/gtest.h>

#include "loading/damage.h"

namespace gearcap {
namespace {

// sigma_ref 300 MPa, knee 3e6, q 6.2, q_ 11.2 (the worked Miner/Haibach spectrum of ISO 6336-6 use)
// on all four courses, so that one function is seen to serve every case.
GearPair courseOfTheWorkedSpectrum() {
    GearPair g;
    g.SigmaFPref = g.SigmaHPref = {300, 300};
    g.SigmaFPstat = g.SigmaHPstat = {900, 900};
    g.NFlim = g.NHlim = {3e6, 3e6};
    g.qF = g.qH = {6.2, 6.2};
    g.qF_ = g.qH_ = {11.2, 11.2};
    return g;
}

struct LevelCase {
    double sigma;
    double cycles;
    double miner;
    double haibach;
};

// d = N / (Nlim (sigma_ref / sigma)^e); below sigma_ref Miner counts nothing, Haibach uses q_.
const LevelCase kLevels[] = {
    {350, 1e6, 0.86686, 0.86686},
    {450, 1e5, 0.41176, 0.41176},
    {250, 4e6, 0.0, 0.17302},
    {300, 3e6, 1.0, 1.0}, // at the knee stress the knee's cycles are the whole life
};

TEST(Damage, MinerAndHaibachOnEveryCourse) {
    GearPair g = courseOfTheWorkedSpectrum();
    for (int gear : {1, 2}) {
        for (StressKind kind : {StressKind::Bending, StressKind::Contact}) {
            for (const LevelCase& c : kLevels) {
                g.spectrumMethod = SpectrumMethod::Miner;
                EXPECT_NEAR(damage(g, gear, kind, c.sigma, c.cycles), c.miner, 5e-5)
                    << gear << " " << c.sigma;
                g.spectrumMethod = SpectrumMethod::Haibach;
                EXPECT_NEAR(damage(g, gear, kind, c.sigma, c.cycles), c.haibach, 5e-5)
                    << gear << " " << c.sigma;
            }
        }
    }
}

TEST(Damage, NoStressDoesNoDamage) {
    GearPair g = courseOfTheWorkedSpectrum();
    for (SpectrumMethod method : {SpectrumMethod::Miner, SpectrumMethod::Haibach}) {
        g.spectrumMethod = method;
        EXPECT_EQ(damage(g, 1, StressKind::Bending, 0, 1e6), 0);
        g.SigmaHPref[2] = 0; // even on a course without strength
        EXPECT_EQ(damage(g, 2, StressKind::Contact, 0, 1e6), 0);
    }
}

TEST(Damage, CourseWithoutStrengthGivesNoFiniteDamage) {
    GearPair g = courseOfTheWorkedSpectrum();
    g.SigmaFPref[1] = 0;
    EXPECT_FALSE(std::isfinite(damage(g, 1, StressKind::Bending, 200, 1e6)));
}

// Case-hardened steel with pitting permissible: sigma_ref 1500, sigma_stat 2400, knee 1e9, so
// sigma_pit = 1.3 sigma_ref = 1950 MPa; q 13.222469, q_pit = ln 100 / ln 1.3, q_ 32.60122926; N = 6e7.
GearPair pittingCourse(int gear) {
    GearPair g;
    g.pittingAllowed[gear] = true;
    g.SigmaHPref[gear] = 1500;
    g.SigmaHPstat[gear] = 2400;
    g.SigmaHPpit[gear] = 1950;
    g.NHlim[gear] = 1e9;
    g.qHpit[gear] = std::log(100) / std::log(1.3);
    return g;
}

struct PittingCase {
    const char* range;
    double sigma;
    double haibach;
    double miner; // with the pinion's or wheel's contact case decisive
};

const PittingCase kPittingCases[] = {
    // N / (1e7 (sigma_pit / sigma)^q)
    {"AboveTheSecondKnee", 2100, 15.98498, 15.98498},
    // N / (Nlim (sigma_ref / sigma)^q_pit): the line from the knee up to sigma_pit at 1e7 cycles
    {"BetweenTheKnees", 1700, 0.539844, 0.539844},
    // N / (Nlim (sigma_ref / sigma)^q_) for Haibach, nothing for Miner
    {"BelowTheReferenceStress", 1400, 0.00632868, 0.0},
};

TEST(Damage, PittingCourseHasThreeRanges) {
    for (int gear : {1, 2}) {
        GearPair g = pittingCourse(gear);
        for (const PittingCase& c : kPittingCases) {
            g.spectrumMethod = SpectrumMethod::Haibach;
            g.decisiveCase = PinionBending;
            EXPECT_NEAR(damage(g, gear, StressKind::Contact, c.sigma, 6e7) / c.haibach, 1, 1e-5) << c.range;
            g.spectrumMethod = SpectrumMethod::Miner;
            g.decisiveCase = gear == 1 ? PinionContact : WheelContact;
            EXPECT_NEAR(damage(g, gear, StressKind::Contact, c.sigma, 6e7), c.miner, 1e-5 * c.miner)
                << c.range;
        }
    }
}

TEST(Damage, PittingLinesMeetAtTheSecondKnee) {
    GearPair g = pittingCourse(1);
    const double above = damage(g, 1, StressKind::Contact, 1950, 6e7);
    const double below = damage(g, 1, StressKind::Contact, 1950 * (1 - 1e-9), 6e7);
    EXPECT_DOUBLE_EQ(above, 6); // 6e7 cycles against 1e7 to failure
    EXPECT_NEAR(below / above, 1, 1e-6);
}

TEST(Damage, MinerTakesThePittingCourseOnlyWhileItsCaseIsDecisive) {
    GearPair g = pittingCourse(1);
    g.spectrumMethod = SpectrumMethod::Miner;
    g.decisiveCase = WheelContact;
    // The plain course: N / (Nlim (sigma_ref / sigma)^q) with the pitting knee 1e9.
    EXPECT_NEAR(damage(g, 1, StressKind::Contact, 1700, 6e7), 0.313974, 1e-6);
    g.decisiveCase = PinionContact;
    EXPECT_NEAR(damage(g, 1, StressKind::Contact, 1700, 6e7), 0.539844, 1e-6);
}

} // namespace
} // namespace gearcap
