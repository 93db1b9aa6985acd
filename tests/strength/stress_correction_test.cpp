// Stress correction factors YS (with the qs range messages) and YSg with a grinding notch.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "strength/stress_correction.h"
#include "strength_pairs.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::externalPair;
using testing::internalPair;
using testing::RecordingPort;

std::string qsMessage(const std::string& gearName, const std::string& qs, int gear) {
    return "For the term qs (0.5*sFn/roFn) must be valid 1 <= qs < 8 (page 24,part 3)\r\rFor this " +
           gearName + " is  qs = " + qs + "\r\rTherefore YS" + std::to_string(gear) +
           " can not be calculated. Enter this factor directly.\r\r";
}

// Filled by position from the braces in the tables, in the order sFn, roF, hFe. Reordering the
// fields would still compile but would feed the wrong lengths into L and qs.
struct SectionOf {
    double sFn, roF, hFe;
};

// Overwrites the section after the pair is built, so the expected factors depend on the listed
// lengths and not on a form factor calculation.
void setSection(GearPair& g, int gear, SectionOf s) {
    g.sFn[gear] = s.sFn;
    g.roF[gear] = s.roF;
    g.hFe[gear] = s.hFe;
}

// qs and YS are expected values even where a message is expected too: a qs out of range is
// reported, yet both numbers are still stored.
struct StressCorrectionCase {
    const char* name;
    bool internal;
    int gear;
    SectionOf section;
    double qs, YS;
    std::string message; // empty: none
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the
// struct; failures then show the case name.
void PrintTo(const StressCorrectionCase& c, std::ostream* os) {
    *os << c.name;
}

// YS = (1.2 + 0.13 L) qs^(1 / (1.21 + 2.3 / L)), L = sFn / hFe, qs = sFn / (2 roF).
const StressCorrectionCase kStressCorrectionCases[] = {
    // The sections of the default pair (hand calculation of the form factor).
    {"DefaultPinion", false, 1, {7.778994, 2.291811, 3.971181}, 1.697128, 1.815975, ""},
    {"DefaultWheel", false, 2, {8.520954, 2.118350, 4.180431}, 2.011224, 1.975169, ""},
    {"LowerLimitIsValid", false, 1, {2, 1, 1}, 1.0, 1.46, ""},
    {"JustBelowUpperLimit", false, 1, {15.998, 1, 7.999}, 7.999, 3.523669, ""},
    // L = 2: 1.46 * 8^(1/2.36) = 1.46 * 2.41360.
    {"PinionAtUpperLimit", false, 1, {16, 1, 8}, 8.0, 3.523856, qsMessage("pinion", "8.000", 1)},
    {"WheelAtUpperLimit", false, 2, {16, 1, 8}, 8.0, 3.523856, qsMessage("wheel", "8.000", 2)},
    {"PinionBelowLowerLimit", false, 1, {1.8, 1, 0.9}, 0.9, 1.396253, qsMessage("pinion", "0.900", 1)},
    // The fillet of a sharp-cutter annulus may come out negative: its size counts.
    {"AnnulusWithNegativeFilletRadius", true, 2, {2, -1, 1}, 1.0, 1.46, ""},
    // The sharp-cutter annulus of the default internal pair has a very small fillet.
    {"DefaultAnnulus",
     true,
     2,
     {11.405697, 0.323002, 4.636154},
     17.655768,
     5.795882,
     qsMessage("wheel", "17.656", 2)},
};

class StressCorrectionFactor : public ::testing::TestWithParam<StressCorrectionCase> {};

// For LowerLimitIsValid, L = 2 / 1 = 2 and qs = 2 / (2 * 1) = 1, so the power is 1 and YS = 1.2 +
// 0.26 = 1.46. The limits are not symmetric: qs = 1 passes silently, while qs = 8 brings the
// message.
TEST_P(StressCorrectionFactor, FollowsTheNotchParameter) {
    const StressCorrectionCase& c = GetParam();
    GearPair g = c.internal ? internalPair(2.150020) : externalPair();
    setSection(g, c.gear, c.section);
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return stressCorrectionFactor(run, c.gear); });
    EXPECT_NEAR(g.qs[c.gear], c.qs, 1e-6);
    EXPECT_NEAR(g.YS[c.gear], c.YS, 1e-6);
    // The range message alone does not invalidate the run, in contrast to a zero fillet radius.
    EXPECT_TRUE(g.calculationValid);
    if (c.message.empty()) {
        EXPECT_TRUE(ui.messages.empty());
    } else {
        // ASSERT ends the test here on a wrong count, so messages[0] is not read from an empty
        // list.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(StressCorrection, StressCorrectionFactor,
                         ::testing::ValuesIn(kStressCorrectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both stages share one port, so the messages collect in gear order, and the pinion's message must
// not keep the wheel from being calculated.
TEST(StressCorrection, BothGearsAtTheUpperLimitShowBothMessages) {
    GearPair g = externalPair();
    for (int gear : {1, 2})
        setSection(g, gear, {16, 1, 8});
    RecordingPort ui;
    for (int gear : {1, 2})
        testing::runStage(g, ui, [&](gearcap::Run& run) { return stressCorrectionFactor(run, gear); });
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{qsMessage("pinion", "8.000", 1), qsMessage("wheel", "8.000", 2)}));
    EXPECT_TRUE(g.calculationValid);
}

// With roF = 0, qs = 7.779 / (2 * 0) has no finite value. The stage has to report the three
// lengths, open the dialog and mark the calculation invalid when no direct factor is entered.
TEST(StressCorrection, ZeroFilletRadiusAsksForTheFactorInsteadOfGivingInfinity) {
    GearPair g = externalPair();
    setSection(g, 1, {7.779, 0, 3.971});
    // Values set beforehand show that the failed stage overwrites neither YS nor qs.
    g.YS[1] = 1.9;
    g.qs[1] = 1.7;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return stressCorrectionFactor(run, 1); });
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The stress correction factor YS1 can not be calculated from sFn1 = 7.779 mm, "
              "roF1 = 0.000 mm and hFe1 = 3.971 mm.\r\rEnter this factor directly.");
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::OtherFactors);
    EXPECT_EQ(g.YS[1], 1.9);
    EXPECT_EQ(g.qs[1], 1.7);
}

TEST(StressCorrection, ZeroFilletRadiusGoesOnWithTheFactorEnteredInTheDialog) {
    GearPair g = externalPair();
    setSection(g, 2, {8.5, 0, 4.2});
    RecordingPort ui;
    // Stands in for the user. It must be set before the stage runs, and it captures g by reference
    // so that the entry reaches the pair being calculated.
    ui.inDialog = [&](DialogId) {
        g.directYS[2] = true;
        g.YS[2] = 2.05;
    };
    testing::runStage(g, ui, [&](gearcap::Run& run) { return stressCorrectionFactor(run, 2); });
    EXPECT_TRUE(g.calculationValid);
    EXPECT_EQ(g.YS[2], 2.05);
}

struct NotchCase {
    const char* name;
    double Rog, tg, YSg; // with YS = 2
};

void PrintTo(const NotchCase& c, std::ostream* os) {
    *os << c.name;
}

// YSg = 1.3 YS / (1.3 - 0.6 sqrt(tg / Rog)).
const NotchCase kNotchCases[] = {
    {"NoNotch", 0, 0, 2.0},
    {"RadiusWithoutDepth", 0.5, 0, 2.0},
    {"DepthEqualsRadius", 1, 1, 1.3 * 2 / 0.7},
    {"DepthFourRadii", 1, 4, 1.3 * 2 / 0.1},
};

class NotchFactor : public ::testing::TestWithParam<NotchCase> {};

// NoNotch has Rog and tg both zero, where tg / Rog would be 0 / 0; the expected result is plain
// YS, without a message.
TEST_P(NotchFactor, RaisesYSByTheNotchDepth) {
    const NotchCase& c = GetParam();
    GearPair g = externalPair();
    g.YS[1] = 2.0;
    g.Rog[1] = c.Rog;
    g.tg[1] = c.tg;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return notchStressCorrectionFactor(run, 1); });
    EXPECT_NEAR(g.YSg[1], c.YSg, 1e-12);
    EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(StressCorrection, NotchFactor, ::testing::ValuesIn(kNotchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here 0.6 * sqrt(5) = 1.342 exceeds 1.3, so the formula would give a YSg of about -62.
TEST(StressCorrection, NotchTooDeepForTheFormulaAsksForYSg) {
    // tg / Rog = 5 > (1.3 / 0.6)^2: the denominator is negative.
    GearPair g = externalPair();
    g.YS[2] = 2.0;
    // An earlier YSg that must still be there after the stage gives up.
    g.YSg[2] = 2.4;
    g.Rog[2] = 0.2;
    g.tg[2] = 1.0;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return notchStressCorrectionFactor(run, 2); });
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(g.YSg[2], 2.4);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The ratio is 1.0 / 0.2, printed with three decimals like qs.
    EXPECT_EQ(ui.messages[0].text,
              "The factor YSg2 can not be calculated: tg2 / rog2 = 5.000 - the grinding notch "
              "is too deep.\r\rEnter factor YSg2 directly (window Other factors).");
}

} // namespace
} // namespace gearcap
