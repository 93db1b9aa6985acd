// The service life end to end: the dialog opened, the spectrum entered and accepted through the
// field rules as gearcap-cli --set enters them, then the Calculation command. The checks hold the
// searched values against the damage sums of ISO 6336-6 on the same spectrum: a safety factor
// consumes the spectrum once with every level judged at its scaled stress, and the life at a
// required factor of 1 is the spectrum's cycles over its damage sum.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "factors/field_access.h"
#include "loading/damage.h"
#include "loading/service_life_search.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

struct Level {
    double torque; // N·m
    double cycles; // class cycles of the pinion
};

// The spectrum of the questions below: 3400 ... 1500 N·m on 2e4 ... 2e8 class cycles.
const std::vector<Level> kFiveLevels{{3400, 2e4}, {3000, 2e5}, {2700, 2e6}, {2300, 2e7}, {1500, 2e8}};

class ServiceLifeRun : public ::testing::Test {
  protected:
    void SetUp() override { programStart(g, ui); }

    void set(const std::string& symbol, const std::string& text) {
        ASSERT_TRUE(enter(g, ui, symbol, text).accepted)
            << symbol << " " << ::testing::PrintToString(ui.messageTexts());
    }

    // The dialog opened with `hypothesis` (3 Miner, 4 Haibach) and the question, the spectrum entered
    // with its level factors (`factors`: "factorsOne" or "computeFactors"), "O&k", "Back", then the
    // Calculation command.
    void serviceLife(int hypothesis, bool lifeForGivenSF, const std::vector<Level>& levels,
                     const char* factors = "factorsOne") {
        set("serviceLifeOpen", "1");
        set("lifeForGivenSF", lifeForGivenSF ? "1" : "0");
        set("serviceLifeHypothesis", std::to_string(hypothesis));
        set("serviceLifeEnterSpectrum", "1");
        set("p", std::to_string(levels.size()));
        set("cumulativeX", "0");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string level = "(" + std::to_string(i + 1) + ")";
            set("spectrumY" + level, std::to_string(levels[i].torque));
            set("spectrumX" + level, std::to_string(levels[i].cycles));
        }
        set(factors, "1");
        set("spectrumOk", "1");
        set("serviceLifeBack", "1");
        ASSERT_TRUE(g.serviceLifeOn);
        ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    }

    // Σ n(k)/(Nlim (σref/(S σ(k)))^q) over the levels whose scaled stress S σ(k) reaches σref: Miner's
    // damage of the spectrum with its stresses multiplied by S, on a course without pitting.
    double minerDamageAt(double S, int gear, StressKind kind) const {
        const SNCourse course = snCourse(g, gear, kind);
        const bool bending = kind == StressKind::Bending;
        double D = 0;
        for (int k = 1; k <= g.p; ++k) {
            const double sigma = S * (bending ? g.levelSigmaF : g.levelSigmaH)[gear][k];
            const double n = (bending ? g.levelNF : g.levelNH)[gear][k];
            if (sigma >= course.sigmaRef)
                D += n / (course.Nlim * std::pow(course.sigmaRef / sigma, course.q));
        }
        return D;
    }

    GearPair g;
    RecordingPort ui;
};

// The wheel's bending safety factor under Miner: at S = 1.357 (counting only the levels whose
// unscaled stress reaches σref) level 3 stands at 1043 MPa against σref 809 MPa and damages; with
// every level judged at its scaled stress the spectrum is consumed at S = 1.1557.
TEST_F(ServiceLifeRun, MinerSafetyFactorCountsEveryLevelAtItsScaledStress) {
    serviceLife(3, false, kFiveLevels);
    const double S = g.SFreq[2];
    EXPECT_NEAR(minerDamageAt(S, 2, StressKind::Bending), 1, 1e-5);
    EXPECT_GE(S * g.levelSigmaF[2][3], g.SigmaFPref[2]);
    EXPECT_LT(g.levelSigmaF[2][3], g.SigmaFPref[2]); // below σref without the factor
    EXPECT_NEAR(S, 1.15570, 1e-4);
    for (LoadCase c : {PinionBending, PinionContact, WheelContact}) {
        const int gear = caseGear(c);
        const bool bending = caseKind(c) == StressKind::Bending;
        const double factor = (bending ? g.SFreq : g.SHreq)[gear];
        EXPECT_NEAR(minerDamageAt(factor, gear, caseKind(c)), 1, 1e-5) << switchCode(c);
    }
}

// With pitting permissible the service life, the level damages and the equivalent stress follow one
// course: the life at a required SH1 of 1 is Σn/D of the same spectrum, under Haibach and Miner.
TEST_F(ServiceLifeRun, LifeAtSafetyFactorOneIsTheCyclesOverTheDamageWithPittingPermissible) {
    for (int hypothesis : {4, 3}) {
        SetUp();
        set("pittingAllowed1", "1");
        serviceLife(hypothesis, true, kFiveLevels);
        ASSERT_EQ(g.SHreq[1], 1);
        double D = 0;
        double n = 0;
        for (int k = 1; k <= g.p; ++k) {
            D += g.levelDH[1][k];
            n += g.levelNH[1][k];
        }
        ASSERT_GT(D, 0);
        EXPECT_NEAR(g.LH[1] / (n / D), 1, 1e-6) << hypothesis;
        // The levels above the bend 1.3 σref lie on the line of qH through (10⁷, 1.3 σref).
        const int top = g.p;
        ASSERT_GT(g.levelSigmaH[1][top], 1.3 * g.SigmaHPref[1]);
        const double N = 1e7 * std::pow(1.3 * g.SigmaHPref[1] / g.levelSigmaH[1][top], g.qH[1]);
        EXPECT_NEAR(g.levelDH[1][top], g.levelNH[1][top] / N, 1e-9 * g.levelDH[1][top]) << hypothesis;
    }
}

// The helical, shifted pair under 1200 ... 400 N·m: by Miner no level reaches the knee stress of
// bending, so neither gear's bending takes damage. Its equivalent stress is 0, its stress 0 and its
// safety factor infinite, as its life is; contact, whose highest level damages, keeps its values.
TEST_F(ServiceLifeRun, SpectrumWithoutBendingDamageHasAnInfiniteBendingSafetyFactor) {
    for (const char* input :
         {"z1=23", "z2=79", "mn=3", "Beta=15", "x1=0.3", "x2=-0.1", "b1=50", "b2=50", "Tjm=400", "n1=1500"}) {
        const std::string assignment = input;
        const auto at = assignment.find('=');
        set(assignment.substr(0, at), assignment.substr(at + 1));
    }
    serviceLife(3, true, {{1200, 1e4}, {1000, 1e5}, {800, 1e6}, {600, 1e7}, {400, 1e8}}, "computeFactors");
    for (int gear : {1, 2}) {
        for (int k = 1; k <= g.p; ++k) {
            ASSERT_LT(g.levelSigmaF[gear][k], g.SigmaFPref[gear]) << gear << " " << k;
            EXPECT_EQ(g.levelDF[gear][k], 0) << gear << " " << k;
        }
        EXPECT_EQ(g.SigmaFekv[gear], 0) << gear;
        EXPECT_EQ(g.FtFe[gear], 0) << gear;
        EXPECT_EQ(g.SigmaF[gear], 0) << gear;
        EXPECT_EQ(g.SF[gear], HUGE_VAL) << gear;
        EXPECT_EQ(g.LF[gear], kInfiniteLife) << gear;
        EXPECT_GT(g.SigmaH[gear], 0) << gear;
        EXPECT_NEAR(g.SH[gear], g.SigmaHP[gear] / g.SigmaH[gear], 1e-12) << gear;
    }
    EXPECT_GT(g.SigmaHekv[1], g.SigmaHPref[1]);
    // The pair's load factors keep reading a force.
    EXPECT_EQ(g.Ftjm, 62500);
}

} // namespace
} // namespace gearcap
