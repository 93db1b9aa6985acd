// The S-N plot of the courses window and the printed report: its ranges fitted to the course, the
// working point and the levels, the lines of the course, the colours of what lies above it, the
// legend, labels clear of the plot and of each other, and the title naming case and method.
#include "presentation/course_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gearcap {
namespace {

// Pinion bending of one level: static limit 900 MPa up to 1000 cycles, knee 400 MPa at 3·10^6,
// Haibach exponent 10 beyond it, the working point 300 MPa at 10^8 cycles under 2500 N·m.
class CoursePicture : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so a test may overwrite g freely. The fixture
    // describes one level with the pinion's tooth root as decisive case, and the tests below
    // change just the fields they are about.
    CoursePicture() {
        g.decisiveCase = PinionBending;
        g.spectrumMethod = SpectrumMethod::Haibach;
        g.loadInputMethod = LoadInput::OneLevel;
        g.course.q = 6;
        g.course.qHaibach = 10;
        g.course.Nlim = 3e6;
        g.course.Nstat = 1e3;
        g.course.sigmaRef = 400;
        g.course.sigmaStat = 900;
        // Pairs are filled from index 1, the pinion first and the wheel second: the legend tests
        // read this one back as NL1 = 1E+8 and NL2 = 5E+7.
        g.NL = {1e8, 5e7};
        g.Tjm = 2500;
        g.decisiveStress = 300;
        // Safety factors above 1 keep the working point in the gear's colour. A test that wants it
        // red has to lower the factor of its own case.
        g.SF = {1.3, 1.4};
        g.SH = {1.2, 1.1};
    }

    // Three levels of a Haibach spectrum in rising order, the highest above the static limit.
    void threeLevels() {
        // This has to be set along with the levels, because with one-level loading the picture
        // draws no level marks, whatever the arrays hold.
        g.loadInputMethod = LoadInput::Spectrum;
        g.p = 3;
        g.course.levelStress[1] = 300;
        g.course.levelStress[2] = 700;
        g.course.levelStress[3] = 950;
        g.Nr[1] = 1e7;
        g.Nr[2] = 1e5;
        g.Nr[3] = 1e3;
        // Cumulative cycles add up from the highest level down: 10^3, then 10^3 + 10^5 = 101000,
        // then 101000 + 10^7 = 10101000. Level 3 must therefore be assigned first. It ends up with
        // the same cycles in both forms.
        g.Ncum[3] = 1e3;
        g.Ncum[2] = g.Ncum[3] + g.Nr[2];
        g.Ncum[1] = g.Ncum[2] + g.Nr[1];
        // With a spectrum the working point is drawn from these equivalent values instead of NL,
        // decisiveStress and Tjm: the legend then reads 350.0 MPa at 2E+7 cycles under 2400.0 N·m.
        g.NFekv = {2e7, 1e7};
        g.SigmaFekv = {350, 300};
        g.TFe = {2400, 2300};
    }

    // The pointers refer into the picture's items, so the picture must outlive the result. Store
    // the picture in a variable first when the texts are used beyond one expression.
    static std::vector<const PictureText*> texts(const Picture& picture) {
        std::vector<const PictureText*> found;
        for (const PictureItem& item : picture.items)
            if (const auto* text = std::get_if<PictureText>(&item.shape)) found.push_back(text);
        return found;
    }
    // Compares the whole string, so a check on a label also pins its number format, units and
    // spacing. A part of a label does not match.
    static bool hasText(const Picture& picture, const std::string& content) {
        const auto all = texts(picture);
        return std::any_of(all.begin(), all.end(), [&](const PictureText* t) { return t->text == content; });
    }
    // The marks of the plot (the legend's samples are not clipped).
    static std::vector<PictureCircle> marks(const Picture& picture) {
        // The circles are copied, so the result stays valid after the picture is gone, unlike the
        // pointers from texts and markAt.
        std::vector<PictureCircle> found;
        for (const PictureItem& item : picture.items)
            if (const auto* circle = std::get_if<PictureCircle>(&item.shape); circle && item.clipped)
                found.push_back(*circle);
        return found;
    }
    // Looks for an exact pixel centre and returns the first match in drawing order, or null. The
    // expected centre has to come from a coursePlotScale of the same g and the same form as the
    // picture. The pointer dies with the picture, which for a temporary means at the end of the
    // full expression.
    static const PictureCircle* markAt(const Picture& picture, PicturePoint centre) {
        for (const PictureItem& item : picture.items)
            if (const auto* circle = std::get_if<PictureCircle>(&item.shape);
                circle && item.clipped && circle->centre == centre)
                return circle;
        return nullptr;
    }
    // Compares both end points exactly and in drawing order: a line drawn from the knee back to
    // the static end would not match one asked for from the static end to the knee. Ink and pen
    // are not compared.
    static bool hasLine(const Picture& picture, PicturePoint from, PicturePoint to) {
        return std::ranges::any_of(picture.items, [&](const PictureItem& item) {
            const auto* line = std::get_if<PictureLine>(&item.shape);
            return line && line->from == from && line->to == to;
        });
    }
    // Counts clipped lines only, which leaves out the legend's sample of the same ink.
    static int linesIn(const Picture& picture, Ink ink) {
        return static_cast<int>(std::ranges::count_if(picture.items, [ink](const PictureItem& item) {
            const auto* line = std::get_if<PictureLine>(&item.shape);
            return line && item.clipped && line->ink == ink;
        }));
    }

    // The tests change this and then draw. Scale and picture are both computed from its current
    // state, so a scale taken before a change no longer belongs to the picture drawn after it.
    GearPair g;
};

// Cycles: 1000 / 10 and 3·10^6 · 100 with the point at 10^8 span 10² to 10⁹. Stress: 400 · (3·10^6 /
// 10^9)^(1/10) = 223.8 MPa at the right edge, / 1.1 = 203 rounds to 200; 900 · 1.1 = 990 to 1000.
TEST_F(CoursePicture, RangesFitTheCourseAndThePoint) {
    // The scale is asked for directly here. The other tests use it to turn cycles and stresses
    // into the pixels they expect in the picture.
    const CoursePlotScale scale = coursePlotScale(g, SpectrumForm::Both);
    EXPECT_DOUBLE_EQ(scale.cycles.low, 1e2);
    EXPECT_DOUBLE_EQ(scale.cycles.high, 1e9);
    EXPECT_NEAR(scale.stress.low, 200, 1e-9);
    EXPECT_NEAR(scale.stress.high, 1000, 1e-9);
}

// With Miner the course stays at 400 MPa beyond the knee: the point at 300 MPa is the lowest value.
TEST_F(CoursePicture, MinerKeepsTheKneeStressAndTheRangeFollowsThePoint) {
    // With Haibach's line the lowest course value at the right edge would be 223.8 MPa, which
    // gives 200 by itself. Under Miner it takes the point to pull the lower end down that far.
    g.spectrumMethod = SpectrumMethod::Miner;
    g.decisiveStress = 250; // 250 / 1.1 = 227 rounds to 200
    EXPECT_NEAR(coursePlotScale(g, SpectrumForm::Both).stress.low, 200, 1e-9);
    // This value tells the two hypotheses apart: Haibach's falling line would still hold the lower
    // end at 200, so 300 shows that the course no longer drops below its knee stress.
    g.decisiveStress = 380; // 380 / 1.1 = 345 rounds to 300
    EXPECT_NEAR(coursePlotScale(g, SpectrumForm::Both).stress.low, 300, 1e-9);
}

TEST_F(CoursePicture, LegendNamesEveryLineWithItsValues) {
    // The index 1 and the letter F in the symbols come from the decisive case, pinion bending. The
    // wheel contact test below checks the same lines with H and 2.
    const Picture plot = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_TRUE(hasText(
        plot, "S-N course of the permissible stress σFP1: knee σFP1ref = 400.0 MPa at NFlim1 = 3E+6"));
    EXPECT_TRUE(hasText(plot, "Static limit σFP1stat = 900.0 MPa"));
    EXPECT_TRUE(hasText(plot, "Beyond the knee by Haibach: exponent qF_1 = 10.000"));
    EXPECT_TRUE(hasText(plot, "Working point σF1 = 300.0 MPa at NL1 = 1E+8 (Tjm = 2500.0 N·m)"));
    // The fixture's safety factor of 1.3 leaves nothing red, and the legend then has no entry for
    // that colour.
    EXPECT_FALSE(hasText(plot, "Red: above the S-N course"));
    EXPECT_TRUE(hasText(plot, "Tooth root stress σF1, permissible stress σFP1 [MPa]"));
    EXPECT_TRUE(hasText(plot, "Load cycles N"));
}

TEST_F(CoursePicture, AxesCarryTheirGridValues) {
    const Picture plot = coursePicture(g, SpectrumForm::Cumulative);
    // The outer labels are the ends of the fitted ranges, 10² and 10⁹ cycles, 200 and 1000 MPa.
    // The two labels that must be missing are the next grid values outside them.
    for (const char* label : {"10²", "10⁵", "10⁹", "200", "500", "1000"})
        EXPECT_TRUE(hasText(plot, label)) << label;
    EXPECT_FALSE(hasText(plot, "10¹"));
    EXPECT_FALSE(hasText(plot, "2000"));
}

// The static line to the end of the static limit, the finite-life line to the knee, beyond it
// Haibach's line down to 400 · (3·10^6 / 10^9)^(1/10) = 223.8 MPa at the right edge, Miner's level.
TEST_F(CoursePicture, TheCourseRunsThroughItsKneeAndFallsBeyondItByHaibach) {
    // Expected points go through the same scale as the picture, so they are rounded to the same
    // pixels and can be compared exactly.
    const CoursePlotScale s = coursePlotScale(g, SpectrumForm::Both);
    const PicturePoint staticEnd{s.x(1e3), s.y(900)};
    const PicturePoint knee{s.x(3e6), s.y(400)};
    // The right edge is the upper end of the fitted cycles, 10^9, as the range test shows.
    const int right = s.x(1e9);
    Picture plot = coursePicture(g, SpectrumForm::Both);
    EXPECT_TRUE(hasLine(plot, {s.x(1e2), staticEnd.y}, staticEnd));
    EXPECT_TRUE(hasLine(plot, staticEnd, knee));
    // 223.8 is itself a rounded value, while the picture works with its own result. Near a pixel
    // boundary the two can fall on neighbouring rows, so one pixel up or down is accepted.
    EXPECT_TRUE(hasLine(plot, knee, {right, s.y(223.8)}) || hasLine(plot, knee, {right, s.y(223.8) + 1}) ||
                hasLine(plot, knee, {right, s.y(223.8) - 1}));
    // Beyond the knee the course is a single segment: both scales are logarithmic, so a power law
    // is a straight line and needs no points in between.
    EXPECT_EQ(linesIn(plot, Ink::BeyondKnee), 1);

    g.spectrumMethod = SpectrumMethod::Miner;
    // The stress range depends on the hypothesis, so the scale is taken anew after the change.
    // Otherwise the expected pixels could belong to a different range.
    const CoursePlotScale miner = coursePlotScale(g, SpectrumForm::Both);
    plot = coursePicture(g, SpectrumForm::Both);
    EXPECT_TRUE(hasLine(plot, {miner.x(3e6), miner.y(400)}, {miner.x(1e9), miner.y(400)}));
}

TEST_F(CoursePicture, PittingPermissibleBendsTheContactCourseAt10To7Cycles) {
    g.decisiveCase = PinionContact;
    g.course.sigmaPit = 600;
    g.SH = {1.2, 1.1};
    // Draws the course with the pitting permission set as given and returns two answers: whether
    // it runs through the bend, and whether it goes straight from the static end to the knee.
    // Since g is captured by reference, a change of sigmaPit between two calls takes effect in the
    // next one.
    const auto course = [&](bool pitting) {
        g.pittingAllowed[1] = pitting;
        const CoursePlotScale s = coursePlotScale(g, SpectrumForm::Both);
        const Picture plot = coursePicture(g, SpectrumForm::Both);
        const PicturePoint staticEnd{s.x(1e3), s.y(900)};
        // The bend takes its stress from sigmaPit and its place from the fixed 10^7 cycles,
        // independent of Nlim.
        const PicturePoint bend{s.x(1e7), s.y(g.course.sigmaPit)};
        const PicturePoint knee{s.x(3e6), s.y(400)};
        return std::pair{hasLine(plot, staticEnd, bend) && hasLine(plot, bend, knee),
                         hasLine(plot, staticEnd, knee)};
    };
    // Both answers are compared, so a picture with the bent and the straight course drawn together
    // fails as well.
    EXPECT_EQ(course(true), std::pair(true, false));
    EXPECT_EQ(course(false), std::pair(false, true));
    // A static limit below the bend (smooth flanks) meets the course between the bend and the knee.
    g.course.sigmaPit = 950;
    // At 950 MPa the bend would lie above the static limit of 900. Although pitting is allowed, no
    // line leads up to it, and the course goes straight to the knee.
    EXPECT_EQ(course(true), std::pair(false, true));
}

TEST_F(CoursePicture, AWorkingPointWithoutSafetyIsRedAndTheLegendSaysSo) {
    // The colour of the working point follows the safety factor of its case, not its place in the
    // plot: stress and cycles are unchanged from the legend test, where the same point is not red.
    g.SF[1] = 0.9;
    const Picture plot = coursePicture(g, SpectrumForm::Cumulative);
    // ASSERT stops the test here when there is no mark, before the next line reads the first one.
    ASSERT_EQ(marks(plot).size(), 1u);
    EXPECT_EQ(marks(plot)[0].ink, Ink::Overload);
    EXPECT_TRUE(hasText(plot, "Red: above the S-N course"));
}

TEST_F(CoursePicture, WheelContactNamesItsOwnSymbols) {
    // Changing the case alone moves the working point to the second entries, NL2 = 5·10^7 cycles
    // and the safety factor SH2 = 1.1, and gives it the wheel's ink. Stress and torque are single
    // values and stay at 300 MPa and 2500 N·m.
    g.decisiveCase = WheelContact;
    g.spectrumMethod = SpectrumMethod::Miner;
    const Picture plot = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_TRUE(hasText(plot, "Static limit σHP2stat = 900.0 MPa"));
    EXPECT_TRUE(hasText(plot, "Beyond the knee by Miner: σHP2ref kept"));
    EXPECT_TRUE(hasText(plot, "Working point σH2 = 300.0 MPa at NL2 = 5E+7 (Tjm = 2500.0 N·m)"));
    EXPECT_EQ(marks(plot)[0].ink, Ink::Wheel);
}

TEST_F(CoursePicture, OneLevelLoadingDrawsNoSpectrumPoints) {
    // Both spectrum forms are asked for, yet one-level loading has no levels to show, so neither
    // the marks nor their legend line may appear.
    const Picture plot = coursePicture(g, SpectrumForm::Both);
    EXPECT_EQ(marks(plot).size(), 1u) << "the working point only";
    EXPECT_FALSE(hasText(plot, "Spectrum levels at the cumulative load cycles N"));
}

// 950 MPa at 10^3 cycles lies above the static limit: red in both forms; the others in the gear's
// colour; class marks 8 pixels across with a thin pen, cumulative ones 5 with a wide one.
TEST_F(CoursePicture, ALevelAboveTheStaticLimitIsRedInBothSpectrumForms) {
    threeLevels();
    for (SpectrumForm form : {SpectrumForm::Class, SpectrumForm::Cumulative}) {
        // The form decides which cycles place a mark: level 2 sits at 10^5 in the class form and
        // at 101000 in the cumulative one. The stresses are the same for both.
        const Levels<double, RisingOrder>& cycles = form == SpectrumForm::Class ? g.Nr : g.Ncum;
        const CoursePlotScale s = coursePlotScale(g, form);
        const Picture plot = coursePicture(g, form);
        for (int k = 1; k <= 3; ++k) {
            const PictureCircle* mark = markAt(plot, {s.x(cycles[k]), s.y(g.course.levelStress[k])});
            // Guards the dereferences below and names the level that has no mark at its place.
            ASSERT_NE(mark, nullptr) << k;
            EXPECT_EQ(mark->ink, k == 3 ? Ink::Overload : Ink::Pinion) << k;
            EXPECT_EQ(mark->diameter, form == SpectrumForm::Class ? 8 : 5);
            EXPECT_EQ(mark->width, form == SpectrumForm::Class ? 1 : 4);
        }
        EXPECT_TRUE(hasText(plot, "Red: above the S-N course"));
    }
    // Counted rather than looked up by position, because level 3 has 10^3 cycles in both forms:
    // its two marks share one centre, and markAt would find just the first of them.
    const Picture both = coursePicture(g, SpectrumForm::Both);
    EXPECT_EQ(marks(both).size(), 7u) << "three levels in each form and the working point";
    EXPECT_TRUE(hasText(both, "Spectrum levels at their own load cycles n (class spectrum)"));
    EXPECT_TRUE(hasText(both, "Spectrum levels at the cumulative load cycles N"));
    EXPECT_TRUE(hasText(both, "Working point σF1eq = 350.0 MPa at NF1eq = 2E+7 (TFe1 = 2400.0 N·m)"));
}

// Below the static limit, at 10^5 cycles the course lies at 400 · 30^(1/6) = 703.4 MPa.
TEST_F(CoursePicture, ALevelAboveTheFiniteLifeLineAtItsCyclesIsRed) {
    threeLevels();
    // The stress of level 2 can change the fitted range, so the scale is computed after it is set.
    // The ink is copied out while the temporary picture still exists.
    const auto inkOfLevel2 = [&](double stress) {
        g.course.levelStress[2] = stress;
        const CoursePlotScale s = coursePlotScale(g, SpectrumForm::Class);
        return markAt(coursePicture(g, SpectrumForm::Class), {s.x(1e5), s.y(stress)})->ink;
    };
    // Both stresses are well below the static limit of 900 MPa, so it is the finite-life line at
    // the level's own 10^5 cycles that separates them.
    EXPECT_EQ(inkOfLevel2(710), Ink::Overload);
    EXPECT_EQ(inkOfLevel2(700), Ink::Pinion);
}

TEST_F(CoursePicture, TheWheelsLevelsLieAtTheWheelsCycles) {
    threeLevels();
    g.decisiveCase = WheelBending;
    // The wheel's tooth count is negative and enters the ratio by its magnitude: 10^7 · 20 / 50 =
    // 4·10^6 wheel cycles for level 1. With the sign kept, the cycles would be negative and have
    // no place on a logarithmic axis.
    g.z = {20, -50};
    const CoursePlotScale s = coursePlotScale(g, SpectrumForm::Class);
    // The stored cycles are those of the pinion. The conversion belongs to the drawing, and the
    // next check makes sure that it does not write back into g.
    EXPECT_NE(markAt(coursePicture(g, SpectrumForm::Class), {s.x(1e7 * 20 / 50), s.y(300)}), nullptr);
    EXPECT_EQ(g.Nr[1], 1e7) << "the pinion's cycles stay as they are";
}

// The approximate methods draw the entered loads (here forces) and the equivalent load at its
// cycles, with the knee dotted; no S-N course, nothing red.
TEST_F(CoursePicture, ApproximateMethodsShowLoadsWithoutCourse) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    // Selects the force texts and FtFe as the equivalent load. The levels below are then entered
    // loads in N, although they are held in the course's levelStress.
    g.loadAsForce = true;
    g.p = 2;
    g.course.levelStress = {};
    g.course.levelStress[1] = 4000;
    g.course.levelStress[2] = 9000;
    g.Nr[1] = 2e6;
    g.Nr[2] = 1e5;
    g.Ncum[2] = 1e5;
    g.Ncum[1] = 2.1e6;
    // Just five cycles, far left of the levels at 10^5 and more, so the equivalent point has to
    // widen the range by itself, down to 1.
    g.NaFekv[1] = 5;
    // Printed with three decimals, hence 1.235 in the legend.
    g.KaFekv[1] = 1.23456;
    g.FtFe[1] = 7000;
    const CoursePlotScale s = coursePlotScale(g, SpectrumForm::Cumulative);
    const Picture plot = coursePicture(g, SpectrumForm::Cumulative);
    EXPECT_EQ(linesIn(plot, Ink::BeyondKnee), 0);
    EXPECT_EQ(linesIn(plot, Ink::Overload), 0);
    // A vertical line at Nlim, given in pixels from y = 40 to 330. The knee keeps its place on the
    // cycle axis even though there is no course to belong to.
    EXPECT_TRUE(hasLine(plot, {s.x(3e6), 40}, {s.x(3e6), 330})) << "the knee, dotted";
    EXPECT_TRUE(hasText(plot, "Tangential force Ft of the levels and the equivalent load [N]"));
    EXPECT_TRUE(hasText(plot, "Equivalent load FtFe1 = 7000.0 N at NFe1 = 5.00, factor KAF1 = 1.235"));
    EXPECT_NE(markAt(plot, {s.x(5), s.y(7000)}), nullptr);
    EXPECT_DOUBLE_EQ(s.cycles.low, 1) << "the equivalent cycles widen the range";
    EXPECT_NEAR(s.stress.high, 10000, 1e-9); // 9000 · 1.1 = 9900
}

// The box a text takes, from the usual widths of sans-serif glyphs: 0.6 em a character.
struct Box {
    double left, top, right, bottom;
    // The comparisons are strict, so boxes that merely share an edge do not meet. Labels may touch
    // each other or the border of the plot.
    bool meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
Box boxOf(const PictureText& t) {
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
    // "σF1" has 4 bytes but 3 characters, and counting bytes would make labels with Greek letters
    // or superscripts too wide.
    int characters = 0;
    for (unsigned char c : t.text)
        characters += (c & 0xC0) != 0x80;
    // The size is in points and becomes pixels at 96 per inch: 9 pt are 12 pixels, so a character
    // takes 7.2 pixels and ten of them take 72.
    const double width = characters * t.size * 96.0 / 72 * 0.6;
    const double left = t.align == Align::Left     ? t.at.x
                        : t.align == Align::Centre ? t.at.x - width / 2
                                                   : t.at.x - width;
    // The anchor's y is the top of the text whatever the alignment; the box extends down from it
    // by one line height.
    return {left, static_cast<double>(t.at.y), left + width,
            static_cast<double>(t.at.y + textLineHeight(t.size))};
}

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each one
    // changes the fixture's values, and what it does not set stays as in the one-level case.
    void (*setUp)(GearPair& g);
};

// Pictures with many labels: a spectrum of 20 levels over 16 decades, a wheel contact case with
// pitting and large stresses, an approximate spectrum of torques.
const LayoutCase kLayouts[] = {
    {"OneLevel", [](GearPair&) {}},
    {"TwentyLevelsOverSixteenDecades",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         g.p = 20;
         // Runs from 190 MPa at 10^15.2 cycles to 1900 MPa at one cycle. Levels from the ninth up,
         // at 910 MPa, exceed the static limit of 900. The cumulative cycles are a fixed 1.5 times
         // the class cycles, which sets the two marks of a level apart.
         for (int k = 1; k <= 20; ++k) {
             g.course.levelStress[k] = 100 + 90 * k;
             g.Nr[k] = std::pow(10.0, 16 - 0.8 * k);
             g.Ncum[k] = g.Nr[k] * 1.5;
         }
         g.NFekv[1] = 1e9;
         g.SigmaFekv[1] = 500;
         g.SF[1] = 0.8;
     }},
    {"PittingWheelContact",
     [](GearPair& g) {
         g.decisiveCase = WheelContact;
         g.pittingAllowed[2] = true;
         // Below the static limit of 2400 and above the knee stress of 1400, so the course has its
         // bend in this picture.
         g.course.sigmaPit = 1700;
         g.course.sigmaRef = 1400;
         g.course.sigmaStat = 2400;
         g.course.Nlim = 5e7;
         g.course.Nstat = 1e5;
         // More than eight times the static limit, which stretches the stress axis to five-digit
         // labels. These take the most room beside the plot.
         g.decisiveStress = 20000;
         g.SH[2] = 0.1;
     }},
    {"ApproximateTorques",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         g.spectrumMethod = SpectrumMethod::ApproximateMiner;
         g.p = 3;
         g.course.levelStress[1] = 800;
         g.course.levelStress[2] = 2000;
         g.course.levelStress[3] = 3000;
         g.Nr = {};
         g.Nr[1] = 1e7;
         g.Nr[2] = 1e6;
         g.Nr[3] = 1e4;
         // Entry 1 belongs to the pinion, the decisive case of the fixture. Together with NaFekv1
         // it places the equivalent load.
         g.TFe[1] = 2100;
         g.NaFekv[1] = 4e6;
     }},
};

// Adds the parameter through WithParamInterface, because the fixture already derives from
// testing::Test and TestWithParam would bring that base in a second time.
class CoursePictureLayout : public CoursePicture, public ::testing::WithParamInterface<LayoutCase> {};

// No label meets another one, none lies inside the plot, and every mark lies inside it.
TEST_P(CoursePictureLayout, LabelsStayClearAndMarksInside) {
    GetParam().setUp(g);
    const Picture plot = coursePicture(g, SpectrumForm::Both);
    const Box area{static_cast<double>(plot.clipTopLeft.x), static_cast<double>(plot.clipTopLeft.y),
                   static_cast<double>(plot.clipBottomRight.x), static_cast<double>(plot.clipBottomRight.y)};
    const auto all = texts(plot);
    // Without a minimum number of texts, an empty picture would pass the loops below unchecked.
    ASSERT_GT(all.size(), 5u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Box box = boxOf(*all[i]);
        EXPECT_FALSE(box.meets(area)) << all[i]->text;
        EXPECT_GE(box.left, 0) << all[i]->text;
        EXPECT_LE(box.right, plot.width) << all[i]->text;
        EXPECT_LE(box.bottom, plot.height) << all[i]->text;
        // Starting at i + 1 checks each pair once and never a text against itself.
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(box.meets(boxOf(*all[j]))) << all[i]->text << " / " << all[j]->text;
    }
    // The centres are checked, not the rims: a mark on the border counts as inside although the
    // clipping cuts off part of its circle.
    for (const PictureCircle& mark : marks(plot)) {
        EXPECT_GE(mark.centre.x, area.left);
        EXPECT_LE(mark.centre.x, area.right);
        EXPECT_GE(mark.centre.y, area.top);
        EXPECT_LE(mark.centre.y, area.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CoursePictureLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    LoadInput loadInputMethod;
    SpectrumMethod spectrumMethod;
    LoadCase decisiveCase;
    // When set, the title drops the loading part and names what the dialog calculates. The two
    // last cases have a spectrum of 5 levels, yet their titles do not mention it.
    bool serviceLifeDialogOpen;
    // Chooses between service life and safety factor in the title when the dialog is open. The
    // cases with the dialog closed hold true here and their titles show neither.
    bool lifeForGivenSF;
    const char* title;
};

// The case and the method the results were obtained by.
TEST(CoursesTitle, NamesTheCaseAndTheMethodUsed) {
    const TitleCase cases[] = {
        {LoadInput::OneLevel, SpectrumMethod::Haibach, PinionBending, false, true,
         "Pinion bending: one load level, S-N course by Haibach's hypothesis"},
        {LoadInput::OneLevel, SpectrumMethod::Miner, WheelContact, false, true,
         "Wheel contact: one load level, S-N course by Miner's rule"},
        {LoadInput::Spectrum, SpectrumMethod::Haibach, PinionContact, false, true,
         "Pinion contact: load spectrum of 5 levels, S-N course by Haibach's hypothesis"},
        {LoadInput::Spectrum, SpectrumMethod::ApproximateMiner, WheelBending, false, true,
         "Wheel bending: load spectrum of 5 levels, equivalent load and factor Ka by ISO 6336-6, eq. A.2"},
        {LoadInput::Spectrum, SpectrumMethod::ApproximateHaibach, PinionBending, false, true,
         "Pinion bending: load spectrum of 5 levels, equivalent load and factor Ka by ISO 6336-6, fig. A.3"},
        {LoadInput::EquivalentLoad, SpectrumMethod::Miner, PinionBending, false, true,
         "Pinion bending: equivalent load entered directly, S-N course by Miner's rule"},
        {LoadInput::Spectrum, SpectrumMethod::Miner, WheelContact, true, true,
         "Wheel contact: service life by Miner's rule"},
        {LoadInput::Spectrum, SpectrumMethod::Haibach, PinionBending, true, false,
         "Pinion bending: safety factor by Haibach's hypothesis"},
    };
    for (const TitleCase& c : cases) {
        // A new pair for each case, so no setting carries over from the one before.
        GearPair g;
        // Appears in the titles of the spectrum cases as "5 levels"; one-level and equivalent
        // loading must not show it.
        g.p = 5;
        g.loadInputMethod = c.loadInputMethod;
        g.spectrumMethod = c.spectrumMethod;
        g.decisiveCase = c.decisiveCase;
        g.serviceLifeDialogOpen = c.serviceLifeDialogOpen;
        g.lifeForGivenSF = c.lifeForGivenSF;
        EXPECT_EQ(coursesTitle(g), c.title);
    }
}

} // namespace
} // namespace gearcap
