// The damage window's rows, sum and height, and the lines of the destruction notice.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "presentation/courses.h"
#include "presentation/damage_table.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Four levels of wheel bending in rising order: cycles, stresses (static limit 1000 MPa), damages.
GearPair fourLevels() {
    GearPair g;
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Miner;
    g.p = 4;
    g.decisiveCase = WheelBending;
    g.SigmaFPstat[2] = 1000;
    const double cycles[] = {5e6, 40000, 3000, 5};
    const double stress[] = {300, 450.04, 700, 900};
    const double damage[] = {0, 0.1234564, 0.25, 0.5};
    for (int k = 1; k <= 4; ++k) {
        g.levelNF[2][k] = cycles[k - 1];
        g.levelSigmaF[2][k] = stress[k - 1];
        g.levelDF[2][k] = damage[k - 1];
    }
    return g;
}

TEST(DamageTable, RowsRunFromTheHighestLoadWithTheCyclesAtOrAboveIt) {
    const GearPair g = fourLevels();
    const DamageTable table = damageTable(g);
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].row, 1);
    EXPECT_EQ(table.rows[0].n, "    5.00");
    EXPECT_EQ(table.rows[0].N, "    5.00");
    EXPECT_EQ(table.rows[0].stress, "900.0");
    EXPECT_EQ(table.rows[0].damage, "0.500000");
    EXPECT_EQ(table.rows[1].n, " 3000");
    EXPECT_EQ(table.rows[1].N, " 3005");
    EXPECT_EQ(table.rows[2].N, "43005");
    EXPECT_EQ(table.rows[2].stress, "450.0");
    EXPECT_EQ(table.rows[2].damage, "0.123456");
    EXPECT_EQ(table.rows[3].n, "5E+6");
    EXPECT_EQ(table.rows[3].N, "5.043E+6");
    EXPECT_EQ(table.sum, " 0.8735");
    EXPECT_FALSE(table.sumExceeded);
    EXPECT_EQ(table.height, 220);
    EXPECT_EQ(table.caption, "Damage on individual stress levels - Miner");
}

TEST(DamageTable, ALevelAboveTheStaticLimitShowsDestructionInRed) {
    GearPair g = fourLevels();
    g.levelSigmaF[2][3] = 1000.1;
    g.spectrumMethod = SpectrumMethod::Haibach;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.rows[1].damage, ">> 1");
    EXPECT_TRUE(table.rows[1].destroyed);
    EXPECT_EQ(table.sum, "Destruction");
    EXPECT_TRUE(table.sumExceeded);
    EXPECT_EQ(table.caption, "Damage on individual stress levels - Haibach");
}

TEST(DamageTable, ASumOfExactly1IsRed) {
    GearPair g = fourLevels();
    g.levelDF[2][2] = 0.25;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.sum, " 1.0000");
    EXPECT_TRUE(table.sumExceeded);
}

// 0.1 + 0.2 + 0.7 is exactly 1, while the same damages added from the highest load down fall short.
TEST(DamageTable, TheSumRunsFromTheLowestLoadUp) {
    GearPair g = fourLevels();
    g.p = 3;
    g.levelDF[2][1] = 0.1;
    g.levelDF[2][2] = 0.2;
    g.levelDF[2][3] = 0.7;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.sum, " 1.0000");
    EXPECT_TRUE(table.sumExceeded);
}

TEST(DamageTable, HeightGrowsFromSixLevels) {
    GearPair g = fourLevels();
    EXPECT_EQ(damageTable(g).height, 220);
    g.p = 5;
    EXPECT_EQ(damageTable(g).height, 220);
    g.p = 6;
    EXPECT_EQ(damageTable(g).height, 250);
    g.p = 10;
    EXPECT_EQ(damageTable(g).height, 330);
    EXPECT_EQ(damageTable(g).rows.size(), 10u);
}

TEST(DamageTable, OneLevelLoadingShowsTheRequiredLifeAndTheDamageOfTheRun) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.p = 5;
    runCalculation(g, ui);
    activateDamageWindow(g);
    EXPECT_EQ(g.p, 1);
    // NL1 = 6·10^7 and NL2 = 3·10^7 cycles.
    for (auto [c, cycles, stress, damage] : {std::tuple{PinionBending, "6E+7", g.SigmaF[1], g.DF[1]},
                                             {PinionContact, "6E+7", g.SigmaH[1], g.DH[1]},
                                             {WheelBending, "3E+7", g.SigmaF[2], g.DF[2]},
                                             {WheelContact, "3E+7", g.SigmaH[2], g.DH[2]}}) {
        g.decisiveCase = c;
        const std::string_view label = switchCode(c);
        const DamageTable table = damageTable(g);
        ASSERT_EQ(table.rows.size(), 1u) << label;
        EXPECT_EQ(table.rows[0].n, cycles) << label;
        EXPECT_EQ(table.rows[0].N, cycles) << label;
        EXPECT_NEAR(std::stod(table.rows[0].stress), stress, 0.05) << label;
        EXPECT_NEAR(std::stod(table.rows[0].damage), damage, 5e-7) << label;
        EXPECT_NEAR(std::stod(table.sum), damage, 5e-5) << label;
        EXPECT_GE(table.sum.size(), 7u) << label;
    }
}

TEST(DamageTable, ASpectrumKeepsItsLevelsOnActivation) {
    GearPair g = fourLevels();
    activateDamageWindow(g);
    EXPECT_EQ(g.p, 4);
}

TEST(DamageTable, WheelBendingChosenHoldsForTheCoursesWindowToo) {
    GearPair g = fourLevels();
    g.decisiveCase = PinionBending;
    EXPECT_TRUE(chooseCase(g, WheelBending));
    EXPECT_EQ(g.decisiveCase, WheelBending);
    EXPECT_EQ(g.decisiveCase, WheelBending);
}

TEST(DestructionNotice, ShowsTheLinesOfTheCountersThatAreSet) {
    GearPair g;
    EXPECT_TRUE(destructionNoticeLines(g).empty());
    g.destructionCount[WheelContact] = 2;
    EXPECT_EQ(destructionNoticeLines(g),
              std::vector<std::string>{"Contact strength limit of the wheel is exceeded"});
    g.destructionCount[PinionBending] = 1;
    EXPECT_EQ(destructionNoticeLines(g),
              (std::vector<std::string>{"Bending strength limit of the pinion is exceeded",
                                        "Contact strength limit of the wheel is exceeded"}));
}

} // namespace
} // namespace gearcap
