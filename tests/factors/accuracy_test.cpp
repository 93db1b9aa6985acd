// Working deviations from grades or measured values, and the ISO 1328-1 range check.
#include <gtest/gtest.h>

#include "factors/accuracy.h"
#include "factors/default_pair.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::RecordingPort;

// Checks how the working deviations arise and when the user is told that they lie outside the
// standard's range. updateDeviations fills them for each gear from its grade or from a measured
// value, and resetMeasuredDeviations returns them to the grades. checkIso1328Range compares the
// dimensions with the limits and, through the port, shows a message and then the accuracy dialog
// with the focus on a field to fill in. accuracyCommand joins these steps, so its tests count
// messages and dialogs. Index 1 is the pinion and index 2 the wheel.
TEST(UpdateDeviations, GradeFiveRoundsTheToleranceAndDerivesTheBasePitchDeviation) {
    GearPair g = defaultPair();
    g.IT = {5, 5};
    updateDeviations(g);
    // The sum 6.68 is rounded to 6.5, and the base pitch deviation is taken from this rounded
    // value times cos 20° = 0.9396926, not from 6.68.
    EXPECT_EQ(g.fpT[1], 6.5); // 0.08 + 1.6 + 5 = 6.68
    EXPECT_NEAR(g.fpb[1], 6.5 * 0.9396926, 1e-6);
    EXPECT_EQ(g.ffalfaT[1], 7.0); // 7.2
    EXPECT_EQ(g.fHbetaT[1], 7.0); // 0.447 + 2.711 + 4 = 7.158
}

TEST(UpdateDeviations, MeasuredValuesReplaceTheGradeUnrounded) {
    GearPair g = defaultPair();
    // Each deviation of each gear has its own switch, so a measured wheel pitch leaves the pinion
    // at its grade value 19. The measured value keeps its sign and decimals, and fpb follows it,
    // also below zero.
    g.fpTByGrade[2] = false;
    g.fpTact[2] = -7.33;
    g.ffalfaTByGrade[1] = false;
    g.ffalfaTact[1] = 4.26;
    g.fHbetaTByGrade[2] = false;
    g.fHbetaTact[2] = 13.77;
    updateDeviations(g);
    EXPECT_EQ(g.fpT[1], 19);
    EXPECT_EQ(g.fpT[2], -7.33);
    EXPECT_NEAR(g.fpb[2], -7.33 * 0.9396926, 1e-6);
    EXPECT_EQ(g.ffalfaT[1], 4.26);
    EXPECT_EQ(g.ffalfaT[2], 20);
    EXPECT_EQ(g.fHbetaT[1], 20);
    EXPECT_EQ(g.fHbetaT[2], 13.77);
}

TEST(UpdateDeviations, InternalWheelHasTheTolerancesOfTheExternalOne) {
    GearPair external = defaultPair();
    external.d[2] = 400;
    GearPair internal = defaultPair();
    // An internal wheel has a negative diameter. The tolerances must come from its magnitude, so
    // -400 and 400 have to give equal values.
    internal.d[2] = -400;
    updateDeviations(external);
    updateDeviations(internal);
    EXPECT_EQ(internal.fpT[2], external.fpT[2]);
    EXPECT_EQ(internal.fHbetaT[2], external.fHbetaT[2]);
}

TEST(ResetMeasuredDeviations, EveryDeviationFollowsItsGradeAgain) {
    GearPair g = defaultPair();
    g.fpTByGrade[1] = g.ffalfaTByGrade[2] = false;
    g.fpTact[1] = 3;
    g.ffalfaTact[2] = 4;
    resetMeasuredDeviations(g);
    EXPECT_TRUE(g.fpTByGrade[1] && g.ffalfaTByGrade[2]);
    EXPECT_EQ(g.fpTact[1], 0);
    EXPECT_EQ(g.ffalfaTact[2], 0);
    // No updateDeviations call stands between the reset and these checks, so the reset itself must
    // bring the working values back to 19 and 20.
    EXPECT_EQ(g.fpT[1], 19);
    EXPECT_EQ(g.ffalfaT[2], 20);
}

// The expected messages are put together from these pieces and compared in full, so spacing, the
// decimal comma and the CR line ends all count.
const std::string kHeader = "Some of gears dimensions are out of range given by ISO 1328-1 :\r";
const std::string kPinionLine = "- allowable pinion reference diameter    5.....15000 mm\r";
const std::string kWheelLine = "- allowable wheel reference diameter       5.....15000 mm\r";
const std::string kWidthLine = "- allowable facewidth bwh         4.....1200 mm\r";
const std::string kModuleLine = "- allowable normal module mn     0,5.....70 mm\r";
const std::string kHelixLine = "- admissible helix angle at the reference circle beta - 45 degrees\r";

TEST(CheckIso1328Range, InsideTheRangeSaysNothing) {
    GearPair g = defaultPair();
    RecordingPort ui;
    checkIso1328Range(g, ui, Iso1328Kind::PitchAndProfile);
    checkIso1328Range(g, ui, Iso1328Kind::HelixSlope);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.dialogs.empty());
}

TEST(CheckIso1328Range, PitchAndProfileMessagesComeInTheirOrderEachWithTheDialog) {
    GearPair g = defaultPair();
    // Each dimension breaks one limit: 4 is below 5, 16000 above 15000, 1300 above 1200 and 0.4
    // below 0.5. The two diameters raise a message for their own gear, the face width one for both
    // pitches, and the module appears in the joint message on pitch and profile.
    g.d = {4, 16000};
    g.b = 1300;
    g.mn = 0.4;
    RecordingPort ui;
    checkIso1328Range(g, ui, Iso1328Kind::PitchAndProfile);
    ASSERT_EQ(ui.messages.size(), 4u);
    EXPECT_EQ(ui.messages[0].text,
              "Value from the direct input will be used for the deviation fpb1.\r\r" + kHeader + kPinionLine);
    EXPECT_EQ(ui.messages[1].text,
              "Value from the direct input will be used for the deviation fpb2.\r\r" + kHeader + kWheelLine);
    EXPECT_EQ(ui.messages[2].text,
              "Values from the direct input will be used for the deviations fpb1,2.\r\r" + kHeader +
                  kWidthLine);
    EXPECT_EQ(ui.messages[3].text,
              "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2.\r\r" +
                  kHeader + kPinionLine + kModuleLine);
    EXPECT_EQ(ui.messages[0].caption, Caption::Info);
    ASSERT_EQ(ui.dialogs.size(), 4u);
    const char* focus[] = {"fpT1act", "fpT2act", "fpT1act", "ffalfaT2act"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.dialogs[i].dialog, DialogId::Accuracy);
        EXPECT_EQ(ui.dialogs[i].focusField, focus[i]) << i;
    }
}

TEST(CheckIso1328Range, MeasuredDeviationsSilenceTheirMessagesAndMoveTheFocus) {
    GearPair g = defaultPair();
    // The pinion diameter 4 alone would raise the message on fpb1, but that pitch is measured and
    // the message stays away. The helix message still comes, since the wheel pitch follows its
    // grade, and the focus goes to the wheel's field. In the same way the measured wheel profile
    // sends the second focus to the pinion.
    g.d[1] = 4;
    g.Beta = degToRad(50);
    g.mn = 80;
    g.fpTByGrade[1] = false;
    g.ffalfaTByGrade[2] = false;
    RecordingPort ui;
    checkIso1328Range(g, ui, Iso1328Kind::PitchAndProfile);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              "Values from the direct input will be used for the deviations fpb1,2.\r\r" + kHeader +
                  kHelixLine);
    EXPECT_EQ(ui.dialogs[0].focusField, "fpT2act");
    EXPECT_EQ(ui.messages[1].text,
              "Values from the direct input will be used for the deviations fpb1,2 and ffalfa1,2.\r\r" +
                  kHeader + kPinionLine + kModuleLine + kHelixLine);
    EXPECT_EQ(ui.dialogs[1].focusField, "ffalfaT1act");
}

TEST(CheckIso1328Range, HelixSlopeUsesTheDiameterLimitTenThousand) {
    GearPair g = defaultPair();
    // A wheel of 12000 passes the pitch and profile check and fails only the one for the helix
    // slope, so it tells the two diameter limits apart.
    g.d = {80, 12000};
    RecordingPort ui;
    checkIso1328Range(g, ui, Iso1328Kind::PitchAndProfile);
    EXPECT_TRUE(ui.messages.empty());
    checkIso1328Range(g, ui, Iso1328Kind::HelixSlope);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Value from the direct input will be used for the deviation fHbeta2.\r\r" +
                                       kHeader + kWheelLine);
    EXPECT_EQ(ui.dialogs[0].focusField, "fHbetaT2act");
}

TEST(CheckIso1328Range, HelixSlopeFaceWidthMessageFocusesTheWheelWhenThePinionIsMeasured) {
    GearPair g = defaultPair();
    g.b = 3;
    g.fHbetaTByGrade[1] = false;
    RecordingPort ui;
    checkIso1328Range(g, ui, Iso1328Kind::HelixSlope);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Values from the direct input will be used for the deviations fHbeta1,2.\r\r" + kHeader +
                  kWidthLine);
    EXPECT_EQ(ui.dialogs[0].focusField, "fHbetaT2act");
}

TEST(AccuracyCommand, ChecksTheHelixSlopeOnlyForMethodC) {
    GearPair g = defaultPair();
    // The value goes into faceWidth because the command derives b from it; a b set here would be
    // overwritten. 2000 exceeds the limit of 1200.
    g.faceWidth = {2000, 2000};
    RecordingPort ui;
    accuracyCommand(g, ui);
    EXPECT_EQ(ui.messages.size(), 1u);
    // One dialog follows the range message, and the last one is the command's own, opened without
    // a focus field. Method C adds one message and one dialog.
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs.back().focusField, "");
    // The port collects everything it is shown, so without clearing it the second run would be
    // counted on top of the first.
    ui.clear();
    g.KHbetaMethod = KHbetaSource::MethodC;
    accuracyCommand(g, ui);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.dialogs.size(), 3u);
}

// Before any calculation the common face width is still 0: the command takes it from b1, b2 first.
TEST(AccuracyCommand, AtProgramStartFindsTheDefaultPairInRange) {
    GearPair g;
    RecordingPort ui;
    programStart(g, ui);
    accuracyCommand(g, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(g.b, 60);
    EXPECT_EQ(g.fpT[1], 19.0);
    ASSERT_EQ(ui.dialogs.size(), 1u);
}

} // namespace
} // namespace gearcap
