// The damage window's rows, sum and height, and the lines of the destruction notice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "presentation/courses.h"
#include "presentation/damage_table.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Four levels of wheel bending in rising order: cycles, stresses, damages, on a course with the knee
// at 500 MPa and 10^6 cycles, q = 3 above it and 5 beyond it by Haibach, static limit 1000 MPa.
GearPair fourLevels() {
    // Only the wheel's entries, index 2, are filled. A test that switches to another case would
    // read values that were never set here.
    GearPair g;
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Miner;
    g.p = 4;
    g.decisiveCase = WheelBending;
    g.SigmaFPstat[2] = 1000;
    g.SigmaFPref[2] = 500;
    g.NFlim[2] = 1e6;
    g.qF[2] = 3;
    g.qF_[2] = 5;
    // The arrays run from the lowest load up and count from 0, the levels from 1, hence k - 1
    // below.
    const double cycles[] = {5e6, 40000, 3000, 5};
    const double stress[] = {300, 450.04, 700, 900};
    // Chosen freely and not equal to n / N: the top level has 5 of 171468 permitted cycles but a
    // damage of 0.5. The table must show the stored damages, not work them out again.
    const double damage[] = {0, 0.1234564, 0.25, 0.5};
    for (int k = 1; k <= 4; ++k) {
        g.levelNF[2][k] = cycles[k - 1];
        g.levelSigmaF[2][k] = stress[k - 1];
        g.levelDF[2][k] = damage[k - 1];
    }
    return g;
}

struct PermissibleCase {
    const char* name;
    bool haibach;
    // Compared as text, so the rounding to four figures and the word for an unlimited life are
    // part of the expectation.
    const char* N[4]; // rows from the highest load down
};

// N = 10^6 (500 / sigma)^3 at and above the knee: 900 MPa 171468, 700 MPa 364431; below it no
// damage by Miner, 10^6 (500 / sigma)^5 by Haibach: 450.04 MPa 1692756, 300 MPa 12860082.
const PermissibleCase kPermissible[] = {
    {"Miner", false, {"1.715E+5", "3.644E+5", "Infin.", "Infin."}},
    {"Haibach", true, {"1.715E+5", "3.644E+5", "1.693E+6", "1.286E+7"}},
};

class DamagePermissibleCycles : public ::testing::TestWithParam<PermissibleCase> {};

TEST_P(DamagePermissibleCycles, AreThoseOfTheCourseAtTheLevelsStress) {
    GearPair g = fourLevels();
    // The stored damages stay the same for both hypotheses; just the permissible cycles of the two
    // levels below the knee stress of 500 MPa change.
    g.spectrumMethod = GetParam().haibach ? SpectrumMethod::Haibach : SpectrumMethod::Miner;
    const DamageTable table = damageTable(g);
    // Stops before the loop reads rows that do not exist.
    ASSERT_EQ(table.rows.size(), 4u);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(table.rows[r].N, GetParam().N[r]) << "row " << r + 1;
}

INSTANTIATE_TEST_SUITE_P(Hypotheses, DamagePermissibleCycles, ::testing::ValuesIn(kPermissible),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamageTable, RowsRunFromTheHighestLoad) {
    const GearPair g = fourLevels();
    const DamageTable table = damageTable(g);
    ASSERT_EQ(table.rows.size(), 4u);
    // Rows reverse the levels: row 1 shows level 4. The number counts the rows from the top and is
    // not the level's index.
    EXPECT_EQ(table.rows[0].row, 1);
    // The leading blanks belong to the expected text, as they do in the next row.
    EXPECT_EQ(table.rows[0].n, "    5.00");
    EXPECT_EQ(table.rows[0].stress, "900.0");
    EXPECT_EQ(table.rows[0].damage, "0.5000");
    EXPECT_EQ(table.rows[1].n, " 3000");
    EXPECT_EQ(table.rows[2].stress, "450.0");
    EXPECT_EQ(table.rows[2].damage, "0.1235");
    EXPECT_EQ(table.rows[3].n, "5E+6");
    EXPECT_EQ(table.rows[3].damage, "0");
    // 0 + 0.1234564 + 0.25 + 0.5 = 0.8734564. The sum is formed from the full damages and rounded
    // once.
    EXPECT_EQ(table.sum, "0.8735");
    EXPECT_FALSE(table.sumExceeded);
    EXPECT_EQ(table.height, 220);
    EXPECT_EQ(table.caption, "Damage on individual stress levels - Miner");
}

// Damages far below 1 keep their figures in the rows and in the sum.
TEST(DamageTable, SmallDamagesAndTheirSumKeepTheirFigures) {
    GearPair g = fourLevels();
    // The table takes the first two levels only, so level 2 is now the highest load and comes
    // first. The larger damages of levels 3 and 4 stay in g but must not enter the sum.
    g.p = 2;
    g.levelDF[2][1] = 1.2e-6;
    g.levelDF[2][2] = 3e-6;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.rows[0].damage, "3E-6");
    EXPECT_EQ(table.rows[1].damage, "1.2E-6");
    EXPECT_EQ(table.sum, "4.2E-6");
}

TEST(DamageTable, ALevelAboveTheStaticLimitShowsDestructionInRed) {
    GearPair g = fourLevels();
    // Just above the limit of 1000 MPa. With four levels, level 3 is the second row from the top,
    // index 1.
    g.levelSigmaF[2][3] = 1000.1;
    g.spectrumMethod = SpectrumMethod::Haibach;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.rows[1].damage, ">> 1");
    EXPECT_EQ(table.rows[1].N, "0") << "above the static limit the course permits no cycle";
    EXPECT_TRUE(table.rows[1].destroyed);
    // The stored damages still add up to 0.8735, below 1. One destroyed level overrides that sum
    // both in the text and in the colour.
    EXPECT_EQ(table.sum, "Destruction");
    EXPECT_TRUE(table.sumExceeded);
    EXPECT_EQ(table.caption, "Damage on individual stress levels - Haibach");
}

TEST(DamageTable, ASumOfExactly1IsRed) {
    GearPair g = fourLevels();
    // 0 + 0.25 + 0.25 + 0.5 are exact binary fractions, so the sum is 1 without rounding. The
    // limit itself already counts as exceeded.
    g.levelDF[2][2] = 0.25;
    const DamageTable table = damageTable(g);
    EXPECT_EQ(table.sum, "1.000");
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
    EXPECT_EQ(table.sum, "1.000");
    // This check decides, not the text: a sum of 0.9999999999999999 would also print as 1.000 but
    // would not be exceeded.
    EXPECT_TRUE(table.sumExceeded);
}

TEST(DamageTable, HeightGrowsFromSixLevels) {
    GearPair g = fourLevels();
    EXPECT_EQ(damageTable(g).height, 220);
    // Up to five levels the window keeps its basic height. The sixth adds 30 and the four after it
    // 80 together. The levels beyond the fourth hold no data of their own, as the height depends
    // on the count alone.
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
    // A level count left over from a spectrum. Activating the window with one-level loading must
    // bring it back to 1, or the table would show empty levels.
    g.p = 5;
    runCalculation(g, ui);
    activateDamageWindow(g);
    EXPECT_EQ(g.p, 1);
    // NL1 = 6·10^7 and NL2 = 3·10^7 cycles. The course permits N = Nlim (ref / sigma)^e, with e the
    // exponent q of the finite-life line at and above the knee stress and Haibach's q_ below it.
    const auto course = [](double Nlim, double ref, double sigma, double q, double q_) {
        return Nlim * std::pow(ref / sigma, sigma >= ref ? q : q_);
    };
    // Each tuple carries the cycles twice, as the text of the row and as a number for n / N,
    // followed by the stress and damage of the run and the permitted cycles from the formula.
    for (auto [c, cycles, n, stress, damage, N] :
         {std::tuple{PinionBending, "6E+7", 6e7, g.SigmaF[1], g.DF[1],
                     course(g.NFlim[1], g.SigmaFPref[1], g.SigmaF[1], g.qF[1], g.qF_[1])},
          {PinionContact, "6E+7", 6e7, g.SigmaH[1], g.DH[1],
           course(g.NHlim[1], g.SigmaHPref[1], g.SigmaH[1], g.qH[1], g.qH_[1])},
          {WheelBending, "3E+7", 3e7, g.SigmaF[2], g.DF[2],
           course(g.NFlim[2], g.SigmaFPref[2], g.SigmaF[2], g.qF[2], g.qF_[2])},
          {WheelContact, "3E+7", 3e7, g.SigmaH[2], g.DH[2],
           course(g.NHlim[2], g.SigmaHPref[2], g.SigmaH[2], g.qH[2], g.qH_[2])}}) {
        g.decisiveCase = c;
        const std::string_view label = switchCode(c);
        const DamageTable table = damageTable(g);
        ASSERT_EQ(table.rows.size(), 1u) << label;
        EXPECT_EQ(table.rows[0].n, cycles) << label;
        // Four figures are printed, so rounding can shift a value by up to half a unit of the last
        // one: 0.0005 of 1.000, a relative error of 5e-4.
        EXPECT_NEAR(std::stod(table.rows[0].N), N, N * 5e-4) << label;
        EXPECT_NEAR(std::stod(table.rows[0].stress), stress, 0.05) << label;
        EXPECT_NEAR(std::stod(table.rows[0].damage), damage, damage * 5e-4) << label;
        // Compares two results of the calculation with each other rather than with the table, so
        // the tolerance can be far tighter than for the printed values.
        EXPECT_NEAR(damage, n / N, damage * 1e-9) << label << ": the damage is n / N";
        // With a single row the sum is that row's damage, in the same format.
        EXPECT_EQ(table.sum, table.rows[0].damage) << label;
    }
}

TEST(DamageTable, ASpectrumKeepsItsLevelsOnActivation) {
    GearPair g = fourLevels();
    // The counterpart to one-level loading, where activation resets the count to 1.
    activateDamageWindow(g);
    EXPECT_EQ(g.p, 4);
}

TEST(DamageTable, WheelBendingChosenHoldsForTheCoursesWindowToo) {
    GearPair g = fourLevels();
    // The example data already choose wheel bending; without this change chooseCase would report
    // that nothing changed.
    g.decisiveCase = PinionBending;
    EXPECT_TRUE(chooseCase(g, WheelBending));
    EXPECT_EQ(g.decisiveCase, WheelBending);
    EXPECT_EQ(g.decisiveCase, WheelBending);
}

TEST(DestructionNotice, ShowsTheLinesOfTheCountersThatAreSet) {
    GearPair g;
    EXPECT_TRUE(destructionNoticeLines(g).empty());
    // A counter adds one line whatever its value: 2 gives the same single line as 1.
    g.destructionCount[WheelContact] = 2;
    EXPECT_EQ(destructionNoticeLines(g),
              std::vector<std::string>{"Contact strength limit of the wheel is exceeded"});
    // Set after the wheel's counter, yet listed first: the lines follow the order of the cases,
    // not the order in which the counters were set.
    g.destructionCount[PinionBending] = 1;
    EXPECT_EQ(destructionNoticeLines(g),
              (std::vector<std::string>{"Bending strength limit of the pinion is exceeded",
                                        "Contact strength limit of the wheel is exceeded"}));
}

} // namespace
} // namespace gearcap
