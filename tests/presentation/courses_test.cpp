// The courses window without pixels: the course data of each case, the coordinates, what the
// drawing holds (ticks, course, working point, levels, legend) and the caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/course_picture.h"
#include "presentation/courses.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

class Courses : public ::testing::Test {
  protected:
    Courses() {
        programStart(g, ui);
        runCalculation(g, ui);
    }

    // The lines and circles of the drawing in one ink.
    int itemsIn(const Picture& picture, Ink ink) const {
        return static_cast<int>(std::ranges::count_if(picture.items, [ink](const PictureItem& item) {
            if (const auto* line = std::get_if<PictureLine>(&item.shape)) return line->ink == ink;
            if (const auto* circle = std::get_if<PictureCircle>(&item.shape)) return circle->ink == ink;
            return false;
        }));
    }
    static const PictureCircle* circleAt(const Picture& picture, PicturePoint centre) {
        for (const PictureItem& item : picture.items)
            if (const auto* circle = std::get_if<PictureCircle>(&item.shape);
                circle && circle->centre == centre)
                return circle;
        return nullptr;
    }
    static bool hasLine(const Picture& picture, PicturePoint from, PicturePoint to) {
        return std::ranges::any_of(picture.items, [&](const PictureItem& item) {
            const auto* line = std::get_if<PictureLine>(&item.shape);
            return line && line->from == from && line->to == to;
        });
    }
    static bool hasText(const Picture& picture, const std::string& text, PicturePoint at) {
        return std::ranges::any_of(picture.items, [&](const PictureItem& item) {
            const auto* t = std::get_if<PictureText>(&item.shape);
            return t && t->text == text && t->at == at;
        });
    }
    // Ticks of the horizontal axis: strokes from 2 pixels above to 5 below it.
    static int horizontalTicks(const Picture& picture) {
        return static_cast<int>(std::ranges::count_if(picture.items, [](const PictureItem& item) {
            const auto* line = std::get_if<PictureLine>(&item.shape);
            return line && line->from.y == 348 && line->to.y == 355 && line->from.x == line->to.x;
        }));
    }

    testing::RecordingPort ui;
    GearPair g;
};

TEST_F(Courses, OneLevelCourseTakesTheNominalLoadAndTheCaseStress) {
    ASSERT_TRUE(g.calculationValid);
    g.Tjm = 2500;
    g.Ftjm = 62500;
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
    EXPECT_EQ(g.FtFe[1], 2000 * 2500 / 80.0);
    EXPECT_EQ(g.FtFe[2], 62500);
    EXPECT_EQ(g.THe[2], 2500);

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
    g.spectrumY[1] = 7000;
    g.spectrumY[2] = 5000;
    g.spectrumY[3] = 1000;
    g.TFe[1] = 4321;
    prepareCourse(g, ui);
    EXPECT_EQ(g.course.sigmaStat, 7000);
    EXPECT_EQ(g.course.levelStress[1], 1000);
    EXPECT_EQ(g.course.levelStress[3], 7000);
    EXPECT_EQ(g.decisiveStress, 4321);
}

TEST_F(Courses, CoordinatesPutTheKneeAt350AndTheStaticLimitAt50) {
    CourseData course;
    course.Nlim = 3e6;
    course.sigmaStat = 1950;
    const CourseScale scale = courseScale(course);
    EXPECT_EQ(scale.x(1), 50);
    EXPECT_EQ(scale.x(3e6), 350);
    EXPECT_EQ(scale.x(1e6), 50 + static_cast<int>(std::round(6 * 300 / std::log10(3e6))));
    EXPECT_EQ(scale.y(10), 350);
    EXPECT_EQ(scale.y(1950), 50);
    EXPECT_EQ(scale.y(100), 350 - static_cast<int>(std::round(300 / (std::log10(1950) - 1))));
}

TEST_F(Courses, ANumberOfCyclesOf0LiesFarOutsideInsteadOfFailing) {
    CourseData course;
    course.Nlim = 1; // no decades to the knee
    course.sigmaStat = 10;
    const CourseScale scale = courseScale(course);
    EXPECT_LT(scale.x(0), -10000);
    EXPECT_GT(std::abs(scale.y(100)), 10000);
}

TEST_F(Courses, TheHorizontalAxisGetsATwelfthDecadeFromAKneeOf2Million) {
    for (auto [Nlim, ticks] : {std::pair{3e6, 12}, {2e6, 12}, {1999999.0, 11}, {1e6, 11}}) {
        g.NFlim[1] = Nlim;
        prepareCourse(g, ui);
        EXPECT_EQ(horizontalTicks(coursePicture(g, SpectrumForm::Cumulative)), ticks) << Nlim;
    }
}

TEST_F(Courses, TheVerticalAxisHasTheDecadesUpToTheReferenceStress) {
    const CourseScale scale = courseScale(g.course);
    for (auto [sigmaRef, decades] :
         {std::pair{50.0, 1}, {60.0, 1}, {61.0, 2}, {600.0, 2}, {806.0, 3}, {6001.0, 4}}) {
        g.course.sigmaRef = sigmaRef;
        const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(hasText(picture, std::to_string(c), {35, scale.y(std::pow(10.0, c)) - 8}), c <= decades)
                << sigmaRef << " decade " << c;
    }
}

TEST_F(Courses, OneLevelPinionBendingDrawsTheCourseAndTheWorkingPoint) {
    g.decisiveCase = PinionBending;
    g.spectrumMethod = SpectrumMethod::Miner;
    prepareCourse(g, ui);
    const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    const CourseScale scale = courseScale(g.course);
    const int yRef = scale.y(g.SigmaFPref[1]);
    const int yStat = scale.y(g.SigmaFPstat[1]);
    EXPECT_EQ(yStat, 50);
    EXPECT_TRUE(hasLine(picture, {50, yStat}, {scale.x(g.NFstat[1]), yStat})) << "static line";
    EXPECT_TRUE(hasLine(picture, {scale.x(g.NFstat[1]), yStat}, {350, yRef})) << "finite-life line";
    EXPECT_TRUE(hasLine(picture, {350, yRef}, {350, 355})) << "dotted knee line";
    EXPECT_TRUE(hasLine(picture, {350, yRef}, {620, yRef})) << "Miner: horizontal beyond the knee";
    EXPECT_EQ(itemsIn(picture, Ink::BeyondKnee), 1);
    // Miner keeps the permissible stress at NL1 beyond the knee: SF1 = 1.046, the point is blue.
    ASSERT_GT(g.SF[1], 1);
    const PicturePoint point{scale.x(g.NL[1]), scale.y(g.SigmaF[1])};
    ASSERT_NE(circleAt(picture, point), nullptr);
    EXPECT_EQ(circleAt(picture, point)->ink, Ink::Pinion);
    EXPECT_EQ(circleAt(picture, point)->diameter, 6);
    EXPECT_TRUE(hasLine(picture, {50, point.y}, point));
    EXPECT_TRUE(hasLine(picture, point, {point.x, 355}));
    EXPECT_EQ(itemsIn(picture, Ink::Pinion), 3);
    EXPECT_TRUE(hasText(picture, "Flim1", {349, 375}));
    EXPECT_TRUE(hasText(picture, "jm", {312, 16}));
    EXPECT_TRUE(hasText(picture, "=2500.0 [Nm]", {342, 10}));
    EXPECT_EQ(coursesCaption(g), "Calculation by Miner");
}

TEST_F(Courses, TheWorkingPointIsRedWhenTheSafetyFactorIsNotAbove1) {
    g.decisiveCase = PinionBending;
    prepareCourse(g, ui);
    ASSERT_LE(g.SF[1], 1); // Haibach: 0.985
    const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    const CourseScale scale = courseScale(g.course);
    const PicturePoint point{scale.x(g.NL[1]), scale.y(g.SigmaF[1])};
    EXPECT_EQ(circleAt(picture, point)->ink, Ink::Overload);
    EXPECT_EQ(itemsIn(picture, Ink::Overload), 2) << "the line and the circle";
    EXPECT_EQ(itemsIn(picture, Ink::Pinion), 1) << "the dotted line keeps the gear's colour";
}

TEST_F(Courses, TheWorkingPointIsInTheGearsColourWhileTheSafetyFactorIsAbove1) {
    g.decisiveCase = WheelBending;
    prepareCourse(g, ui);
    ASSERT_GT(g.SF[2], 1);
    const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    const CourseScale scale = courseScale(g.course);
    const PictureCircle* point = circleAt(picture, {scale.x(g.NL[2]), scale.y(g.SigmaF[2])});
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->ink, Ink::Wheel);
    EXPECT_EQ(itemsIn(picture, Ink::Overload), 0);
}

TEST_F(Courses, HaibachFallsBeyondTheKneeWithItsOwnExponent) {
    g.decisiveCase = PinionBending;
    prepareCourse(g, ui);
    ASSERT_TRUE(haibach(g));
    const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    const CourseScale scale = courseScale(g.course);
    const double Nend = std::pow(10.0, 570 / scale.sx);
    const double end = g.SigmaFPref[1] * std::pow(g.NFlim[1] / Nend, 1 / g.qF_[1]);
    EXPECT_TRUE(hasLine(picture, {350, scale.y(g.SigmaFPref[1])}, {620, scale.y(end)}));
}

TEST_F(Courses, PittingPermissibleBendsTheContactCourseAt10To7Cycles) {
    g.decisiveCase = PinionContact;
    g.pittingAllowed[1] = true;
    prepareCourse(g, ui);
    g.course.sigmaPit = 1700;
    const CourseScale scale = courseScale(g.course);
    const PicturePoint bend{scale.x(1e7), scale.y(1700)};
    const PicturePoint staticEnd{scale.x(g.course.Nstat), 50};
    const PicturePoint knee{350, scale.y(g.course.sigmaRef)};
    Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_TRUE(hasLine(picture, staticEnd, bend));
    EXPECT_TRUE(hasLine(picture, bend, knee));

    g.pittingAllowed[1] = false;
    picture = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_TRUE(hasLine(picture, staticEnd, knee));
    EXPECT_FALSE(hasLine(picture, bend, knee));

    // A static limit below the bend (smooth flanks: ZL·ZV·ZR above 1.23) meets the course between
    // the bend and the knee: one line from there to the knee.
    g.pittingAllowed[1] = true;
    g.course.sigmaPit = g.course.sigmaStat * 1.05;
    const PicturePoint highBend{scale.x(1e7), scale.y(g.course.sigmaPit)};
    picture = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_TRUE(hasLine(picture, staticEnd, knee));
    EXPECT_FALSE(hasLine(picture, staticEnd, highBend));
}

TEST_F(Courses, OneLevelLoadingDrawsNoSpectrumPoints) {
    prepareCourse(g, ui);
    const Picture picture = coursePicture(g, SpectrumForm::Both);
    int circles = 0;
    for (const PictureItem& item : picture.items)
        circles += std::holds_alternative<PictureCircle>(item.shape);
    EXPECT_EQ(circles, 1) << "the working point only";
}

// A precise spectrum of three levels as the spectrum evaluation leaves it, in rising order: the
// highest level above the static limit.
void threeLevels(GearPair& g) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Haibach;
    g.p = 3;
    g.course = {};
    g.course.Nlim = 3e6;
    g.course.sigmaRef = 800;
    g.course.sigmaStat = 1950;
    g.course.Nstat = 1300;
    g.course.q = 8.7;
    g.course.qHaibach = 49.9;
    g.course.levelStress[1] = 300;
    g.course.levelStress[2] = 700;
    g.course.levelStress[3] = 2100;
    g.Nr[1] = 1e7;
    g.Nr[2] = 1e5;
    g.Nr[3] = 1e3;
    g.Ncum[3] = 1e3;
    g.Ncum[2] = g.Ncum[3] + g.Nr[2];
    g.Ncum[1] = g.Ncum[2] + g.Nr[1];
    g.decisiveCase = PinionBending;
    g.decisiveStress = 0;
}

TEST_F(Courses, ALevelAboveTheStaticLimitIsRedInBothSpectrumForms) {
    threeLevels(g);
    const CourseScale scale = courseScale(g.course);
    for (SpectrumForm form : {SpectrumForm::Class, SpectrumForm::Cumulative}) {
        const Levels<double, RisingOrder>& cycles = form == SpectrumForm::Class ? g.Nr : g.Ncum;
        const Picture picture = coursePicture(g, form);
        for (int k = 1; k <= 3; ++k) {
            const PictureCircle* mark =
                circleAt(picture, {scale.x(cycles[k]), scale.y(g.course.levelStress[k])});
            ASSERT_NE(mark, nullptr) << k;
            EXPECT_EQ(mark->ink, k == 3 ? Ink::Overload : Ink::Pinion) << k;
            EXPECT_EQ(mark->diameter, form == SpectrumForm::Class ? 8 : 6);
            EXPECT_EQ(mark->width, form == SpectrumForm::Class ? 1 : 4);
        }
    }
    int marks = 0;
    for (const PictureItem& item : coursePicture(g, SpectrumForm::Both).items)
        marks += std::holds_alternative<PictureCircle>(item.shape);
    EXPECT_EQ(marks, 6);
}

// The lines in `ink` that start or end at `at`.
std::vector<PictureLine> linesAt(const Picture& picture, PicturePoint at, Ink ink) {
    std::vector<PictureLine> lines;
    for (const PictureItem& item : picture.items)
        if (const auto* line = std::get_if<PictureLine>(&item.shape);
            line && line->ink == ink && (line->from == at || line->to == at))
            lines.push_back(*line);
    return lines;
}

// A level of 50 000 MPa lies far above the plot: the line to it ends at the top of the vertical
// axis (y = 10) in two arrowhead strokes, and its mark is left out.
TEST_F(Courses, ALineToALevelAboveThePlotEndsAtItsTopWithAnArrowhead) {
    threeLevels(g);
    g.course.levelStress[3] = 50000;
    const CourseScale scale = courseScale(g.course);
    const PicturePoint lower{scale.x(1e5), scale.y(700)};
    const PicturePoint beyond{scale.x(1e3), scale.y(50000)};
    ASSERT_LT(beyond.y, 0);
    const Picture picture = coursePicture(g, SpectrumForm::Class);
    EXPECT_EQ(circleAt(picture, beyond), nullptr);
    const double t = (lower.y - 10.0) / (lower.y - beyond.y);
    const PicturePoint tip{static_cast<int>(std::lround(lower.x + t * (beyond.x - lower.x))), 10};
    EXPECT_TRUE(hasLine(picture, lower, tip));
    const std::vector<PictureLine> lines = linesAt(picture, tip, Ink::Overload);
    ASSERT_EQ(lines.size(), 3u) << "the cut line and two strokes";
    for (const PictureLine& stroke : lines) {
        if (stroke.from != tip) continue;
        EXPECT_GT(stroke.to.y, 10) << "a stroke runs back into the plot";
        EXPECT_LE(std::hypot(stroke.to.x - stroke.from.x, stroke.to.y - stroke.from.y), 10);
    }
    for (const PictureItem& item : picture.items) {
        const auto* line = std::get_if<PictureLine>(&item.shape);
        if (line && line->ink == Ink::Overload) {
            EXPECT_GE(line->from.y, 10);
            EXPECT_GE(line->to.y, 10);
        }
    }
}

// An equivalent point above the static limit at 3·10^7 cycles lies under the legend: its
// horizontal line stops at the legend's left edge (the "T" of T_FPref1 at x = 279), its mark is
// left out, and its dotted line starts below the legend's lowest text (the index at y = 46, 10
// points) with an arrowhead pointing up.
TEST_F(Courses, AWorkingPointUnderTheLegendKeepsItsLinesOffTheLegend) {
    threeLevels(g);
    g.loadAsForce = false;
    g.NFekv[1] = 3e7;
    g.SigmaFekv[1] = g.decisiveStress = 2500;
    g.SF[1] = 0.5;
    const CourseScale scale = courseScale(g.course);
    const PicturePoint point{scale.x(3e7), scale.y(2500)};
    ASSERT_GT(point.x, 342);
    ASSERT_LT(point.y, 56);
    const Picture picture = coursePicture(g, SpectrumForm::Class);
    EXPECT_EQ(circleAt(picture, point), nullptr);
    EXPECT_TRUE(hasLine(picture, {50, point.y}, {279, point.y}));
    const PictureLine* drop = nullptr;
    for (const PictureItem& item : picture.items)
        if (const auto* line = std::get_if<PictureLine>(&item.shape);
            line && line->dotted && line->ink == Ink::Pinion && line->from.x == point.x)
            drop = line;
    ASSERT_NE(drop, nullptr);
    EXPECT_GE(drop->from.y, 46 + 13);
    EXPECT_EQ(drop->to, (PicturePoint{point.x, 355}));
    const std::vector<PictureLine> strokes = linesAt(picture, drop->from, Ink::Pinion);
    EXPECT_EQ(strokes.size(), 3u) << "the dotted line and two strokes";
}

TEST_F(Courses, ALevelAboveTheFiniteLifeLineAtItsCyclesIsRed) {
    threeLevels(g);
    // Below the static limit; at 10^6 cycles the course lies at 800 · 3^(1/8.7) = 907.7 MPa.
    g.course.levelStress[3] = 1000;
    g.Ncum[3] = g.Nr[3] = 1e6;
    const Picture picture = coursePicture(g, SpectrumForm::Class);
    const CourseScale scale = courseScale(g.course);
    EXPECT_EQ(circleAt(picture, {scale.x(1e6), scale.y(1000)})->ink, Ink::Overload);
    g.course.levelStress[3] = 900;
    EXPECT_EQ(circleAt(coursePicture(g, SpectrumForm::Class), {scale.x(1e6), scale.y(900)})->ink,
              Ink::Pinion);
}

TEST_F(Courses, TheWheelsLevelsLieAtTheWheelsCycles) {
    threeLevels(g);
    g.decisiveCase = WheelBending;
    g.z = {20, -50};
    const CourseScale scale = courseScale(g.course);
    const Picture picture = coursePicture(g, SpectrumForm::Class);
    EXPECT_NE(circleAt(picture, {scale.x(1e7 * 20 / 50), scale.y(300)}), nullptr);
    EXPECT_EQ(g.Nr[1], 1e7) << "the pinion's cycles stay as they are";
}

TEST_F(Courses, ChoosingACaseChangesTheSharedDecisiveCase) {
    EXPECT_TRUE(chooseCase(g, WheelContact));
    EXPECT_EQ(g.decisiveCase, WheelContact);
    EXPECT_FALSE(chooseCase(g, WheelContact));
    EXPECT_EQ(g.decisiveCase, WheelContact);
}

TEST_F(Courses, TheHypothesisOfTheWindowTakesThePreciseMethod) {
    g.spectrumMethod = SpectrumMethod::Haibach;
    EXPECT_FALSE(chooseCoursesHypothesis(g, Hypothesis::Haibach));
    EXPECT_TRUE(chooseCoursesHypothesis(g, Hypothesis::Miner));
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Miner);
    EXPECT_TRUE(chooseCoursesHypothesis(g, Hypothesis::Haibach));
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Haibach);
}

TEST_F(Courses, BackKeepsTheLoadingDialogsEquivalentValues) {
    g.resultPanelInitialised = false;
    coursesBack(g);
    EXPECT_TRUE(g.resultPanelInitialised);
}

TEST_F(Courses, ApproximateMethodsShowLoadsWithoutCourse) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    g.loadAsForce = true;
    g.p = 2;
    g.spectrumY[1] = 9000;
    g.spectrumY[2] = 4000;
    g.NaFekv[1] = 5;
    g.KaFekv[1] = 1.23456;
    prepareCourse(g, ui);
    const Picture picture = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_EQ(itemsIn(picture, Ink::BeyondKnee), 0);
    EXPECT_TRUE(hasText(picture, "F", {0, 13}));
    EXPECT_TRUE(hasText(picture, "t", {10, 26}));
    EXPECT_TRUE(hasText(picture, "N", {491, 10}));
    EXPECT_TRUE(hasText(picture, "=    5.00", {532, 10}));
    EXPECT_TRUE(hasText(picture, "=1.235", {532, 40}));
    const CourseScale scale = courseScale(g.course);
    EXPECT_TRUE(hasLine(picture, {350, scale.y(9000)}, {350, 355})) << "dotted line at the knee";
    EXPECT_EQ(coursesCaption(g),
              "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - fig. A.3");
}

struct CaptionCase {
    LoadInput loadInputMethod;
    SpectrumMethod spectrumMethod;
    bool serviceLifeDialogOpen;
    bool lifeForGivenSF;
    const char* caption;
};

TEST(CoursesCaption, FollowsTheMethodAndTheServiceLifeQuestion) {
    const CaptionCase cases[] = {
        {LoadInput::OneLevel, SpectrumMethod::Miner, false, true, "Calculation by Miner"},
        {LoadInput::OneLevel, SpectrumMethod::Haibach, false, true, "Calculation by Haibach"},
        {LoadInput::Spectrum, SpectrumMethod::Miner, false, true,
         "Precise calculation of an equivalent load and stress by Miner"},
        {LoadInput::Spectrum, SpectrumMethod::Haibach, false, true,
         "Precise calculation of an equivalent load and stress by Haibach"},
        {LoadInput::Spectrum, SpectrumMethod::ApproximateMiner, false, true,
         "Approximate calculation of an equivalent load and a factor Ka by ISO 6336/6 - equation A.2"},
        {LoadInput::EquivalentLoad, SpectrumMethod::Haibach, false, true,
         "Direct input of an equivalent load"},
        {LoadInput::Spectrum, SpectrumMethod::Miner, true, true,
         "Calculation of service life by Miner's hypothesis"},
        {LoadInput::Spectrum, SpectrumMethod::Haibach, true, false,
         "Calculation of a safety factor by Haibach's hypothesis"},
    };
    for (const CaptionCase& c : cases) {
        GearPair g;
        g.loadInputMethod = c.loadInputMethod;
        g.spectrumMethod = c.spectrumMethod;
        g.serviceLifeDialogOpen = c.serviceLifeDialogOpen;
        g.lifeForGivenSF = c.lifeForGivenSF;
        EXPECT_EQ(coursesCaption(g), c.caption);
    }
}

} // namespace
} // namespace gearcap
