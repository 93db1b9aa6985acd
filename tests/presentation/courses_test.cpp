// The courses window's logic: the course data of each case, the case and hypothesis choices and
// Back (the drawing: course_picture_test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/courses.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Each test starts from the program's defaults after one complete calculation, so stresses, cycles
// and exponents are real results. The tests overwrite just the inputs whose path they follow.
class Courses : public ::testing::Test {
  protected:
    Courses() {
        // The defaults must be in place first, because the calculation works on them.
        programStart(g, ui);
        runCalculation(g, ui);
    }

    testing::RecordingPort ui;
    GearPair g;
};

TEST_F(Courses, OneLevelCourseTakesTheNominalLoadAndTheCaseStress) {
    ASSERT_TRUE(g.calculationValid);
    g.Tjm = 2500;
    // Matches the torque above: 2000 · 2500 / 80 = 62500 N, with the factor 2000 from N·m and a
    // diameter in mm.
    g.Ftjm = 62500;
    // The expected stresses are copied out of g before the first call, so a call that altered the
    // results would show up as a difference.
    for (auto [label, stress] : {std::pair{PinionBending, g.SigmaF[1]},
                                 {PinionContact, g.SigmaH[1]},
                                 {WheelBending, g.SigmaF[2]},
                                 {WheelContact, g.SigmaH[2]}}) {
        g.decisiveCase = label;
        prepareOneLevelCourse(g);
        EXPECT_EQ(g.decisiveStress, stress) << switchCode(label);
    }
    EXPECT_EQ(g.SigmaFekv[1], g.SigmaF[1]);
    EXPECT_EQ(g.SigmaHekv[2], g.SigmaH[2]);
    EXPECT_EQ(g.TFe[1], 2500);
    // The force follows from the torque by 2000 · T / d, which gives 62500 N, the value of Ftjm.
    EXPECT_EQ(g.FtFe[1], 2000 * 2500 / 80.0);
    EXPECT_EQ(g.FtFe[2], 62500);
    EXPECT_EQ(g.THe[2], 2500);

    // With the load entered as a force the conversion runs the other way: 40000 · 80 / 2000 = 1600
    // N·m, although Tjm still holds 2500.
    g.loadAsForce = true;
    g.Ftjm = 40000;
    prepareOneLevelCourse(g);
    EXPECT_EQ(g.FtFe[1], 40000);
    EXPECT_EQ(g.TFe[1], 40000 * 80 / 2000.0);
}

TEST_F(Courses, CourseDataFollowsTheCase) {
    g.SigmaHPpit = {1900, 1800};
    g.decisiveCase = WheelContact;
    prepareCourse(g, ui);
    EXPECT_EQ(g.course.Nlim, g.NHlim[2]);
    EXPECT_EQ(g.course.sigmaRef, g.SigmaHPref[2]);
    EXPECT_EQ(g.course.sigmaStat, g.SigmaHPstat[2]);
    EXPECT_EQ(g.course.Nstat, g.NHstat[2]);
    EXPECT_EQ(g.course.q, g.qH[2]);
    EXPECT_EQ(g.course.qHaibach, g.qH_[2]);
    EXPECT_EQ(g.course.levelStress[1], g.SigmaH[2]);
    // Remembered to compare it after the switch to a bending case, which has no pitting stress of
    // its own.
    const double pit = g.course.sigmaPit;

    g.decisiveCase = PinionBending;
    prepareCourse(g, ui);
    EXPECT_EQ(g.course.Nlim, g.NFlim[1]);
    EXPECT_EQ(g.course.sigmaStat, g.SigmaFPstat[1]);
    EXPECT_EQ(g.course.qHaibach, g.qF_[1]);
    EXPECT_EQ(g.course.levelStress[1], g.SigmaF[1]);
    EXPECT_EQ(g.decisiveStress, g.SigmaF[1]);
    EXPECT_EQ(g.course.sigmaPit, pit) << "a bending case keeps the pitting stress of the last contact case";
}

TEST_F(Courses, ApproximateMethodsDrawTheEnteredLoads) {
    g.spectrumMethod = SpectrumMethod::ApproximateMiner;
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 3;
    // Loads are entered from the highest down, while the course holds its levels in rising order,
    // so entry 3 becomes level 1 and entry 1 becomes level 3. The highest load also takes the
    // place of the static limit.
    g.spectrumY[1] = 7000;
    g.spectrumY[2] = 5000;
    g.spectrumY[3] = 1000;
    // The equivalent torque stands in for the decisive stress, as loads and not stresses are drawn
    // here.
    g.TFe[1] = 4321;
    prepareCourse(g, ui);
    EXPECT_EQ(g.course.sigmaStat, 7000);
    EXPECT_EQ(g.course.levelStress[1], 1000);
    EXPECT_EQ(g.course.levelStress[3], 7000);
    EXPECT_EQ(g.decisiveStress, 4321);
}

TEST_F(Courses, ChoosingACaseChangesTheSharedDecisiveCase) {
    EXPECT_TRUE(chooseCase(g, WheelContact));
    EXPECT_EQ(g.decisiveCase, WheelContact);
    // The return value tells whether anything changed, so choosing the current case again gives
    // false.
    EXPECT_FALSE(chooseCase(g, WheelContact));
    EXPECT_EQ(g.decisiveCase, WheelContact);
}

TEST_F(Courses, TheHypothesisOfTheWindowTakesThePreciseMethod) {
    g.spectrumMethod = SpectrumMethod::Haibach;
    // Haibach is already set, so this choice reports no change; the next two switch away and back.
    EXPECT_FALSE(chooseCoursesHypothesis(g, Hypothesis::Haibach));
    EXPECT_TRUE(chooseCoursesHypothesis(g, Hypothesis::Miner));
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Miner);
    EXPECT_TRUE(chooseCoursesHypothesis(g, Hypothesis::Haibach));
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Haibach);
}

TEST_F(Courses, BackKeepsTheLoadingDialogsEquivalentValues) {
    // Cleared first, so that the flag can only have been set by coursesBack.
    g.resultPanelInitialised = false;
    coursesBack(g);
    EXPECT_TRUE(g.resultPanelInitialised);
}

} // namespace
} // namespace gearcap
