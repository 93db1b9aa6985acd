// Rim and bore checks of the run with the Resume/New entry confirmation.
#include <functional>
#include <gtest/gtest.h>

#include "run/calculation_run.h"
#include "support/run_stage.h"
#include "support/runnable_pair.h"

namespace gearcap {
namespace {

using testing::RecordingPort;
using testing::runnablePair;

// Runs the dimension checks alone, as one stage on a runnable pair, and reads the result from the
// recording port. Dimensions that do not fit, or a rim that is not positive, end the check with a
// message and open the dimensions dialog without a question. A rim that is only thin leads to a
// question, and the prepared answer decides: true resumes, false ends the check and opens the
// dialog. The question texts stop before the ratio, which the tests append with two decimals.
const std::string kSr1Question =
    "Calculation by ISO is invalid - size of sr1 in insufficient.\r\r              "
    "Ratio sr1 / ht1 must be greater than 0.5\r\r                 Present ratio sr1 / ht1 = ";
// The tests append the number with a space of its own, so two spaces stand before it in the full
// text.
const std::string kSr2Question =
    "Calculation by ISO is invalid - size of sr2 in insufficient.\r\r              "
    "Ratio sr2 / ht2 must be greater than 0.5\r\r                 Present ratio sr2 / ht2 = ";
// For internal gearing the rim is measured against the module, not the tooth height, hence the
// limit 1.75 in place of 0.5.
const std::string kSr2InternalQuestion = "Calculation by ISO is invalid - rim thickness sr2 is "
                                         "insufficient\r\r              Ratio sr2 / mn must be "
                                         "greater than 1.75\r\r                 Present ratio sr2 / mn = ";

struct StopCase {
    const char* name;
    std::function<void(GearPair&)> setUp;
    const char* message;
};

// df1 = 70, df2 = 150, tip 88 and 168: ht1 = ht2 = 9 mm.
const StopCase kStops[] = {
    {"PinionBoreDoesNotFit",
     [](GearPair& g) {
         // A full pinion would skip the bore check. The rim and sd count on both sides, 2 * (10 +
         // 5) = 30, and 0.1 mm is allowed on top, so a bore of 40.2 just misses the limit of 40.1.
         g.fullPinion = false;
         g.sR[1] = 10;
         g.sd[1] = 5;
         g.dh[1] = 40.2; // 70 - 30 + 0.1 = 40.1
     },
     "Bore, hub and rim do not fit into the root diameter df1 of the pinion: adjust the dimensions."},
    {"PinionRimNotPositive", [](GearPair& g) { g.sR[1] = 0; },
     "The rim thickness sr1 is negative: change it."},
    {"WheelBoreDoesNotFit", [](GearPair& g) { g.dh[2] = 40.2; }, // 150 - 110 + 0.1 = 40.1
     "Bore, hub and rim do not fit into the root diameter df2 of the wheel: adjust the dimensions."},
    {"WheelRimNegative", [](GearPair& g) { g.sR[2] = -3; }, "The rim thickness sr2 is negative: change it."},
};

class DimensionStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(DimensionStop, ShowsItsMessageAndOpensTheDimensions) {
    GearPair g = runnablePair();
    GetParam().setUp(g);
    RecordingPort ui;
    testing::runStage(g, ui, checkDimensions);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{GetParam().message});
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Dimensions);
    // These stops leave no choice to resume, so no question may appear.
    EXPECT_TRUE(ui.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DimensionStop, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DimensionChecks, BoreThatJustFitsAndFullGearsPass) {
    GearPair g = runnablePair();
    // Exactly the limit, 150 - 110 + 0.1, still passes.
    g.dh[2] = 40.1;
    g.fullPinion = true;
    g.dh[1] = 500; // a full pinion has no bore to check
    RecordingPort ui;
    testing::runStage(g, ui, checkDimensions);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.questions.empty());
    // Half the difference of tip and root diameter: (88 - 70) / 2 and (168 - 150) / 2.
    EXPECT_DOUBLE_EQ(g.ht[1], 9);
    EXPECT_DOUBLE_EQ(g.ht[2], 9);
}

// The ratio must be greater than 0.5, so 0.5 itself already raises the question.
TEST(DimensionChecks, RimRatioOfExactlyHalfAsksAndEachAnswerDecides) {
    for (bool resume : {true, false}) {
        GearPair g = runnablePair();
        g.sR[1] = 4.5;              // sr1 / ht1 = 4.5 / 9
        g.calculationValid = false; // "Resume" makes it true even after an earlier stop
        RecordingPort ui;
        ui.answers = {resume};
        testing::runStage(g, ui, checkDimensions);
        EXPECT_EQ(ui.questions, std::vector<std::string>{kSr1Question + " 0.50"});
        EXPECT_EQ(g.calculationValid, resume);
        EXPECT_EQ(ui.dialogs.size(), resume ? 0u : 1u);
        if (!resume) {
            EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Dimensions);
        }
    }
}

TEST(DimensionChecks, NewEntryEndsTheCheckBeforeTheWheel) {
    GearPair g = runnablePair();
    // Both rims are too thin, 4 / 9 = 0.44, but after "New entry" for the pinion the wheel must
    // not be asked about.
    g.sR = {4, 4};
    RecordingPort ui;
    ui.answers = {false};
    testing::runStage(g, ui, checkDimensions);
    EXPECT_EQ(ui.questions, std::vector<std::string>{kSr1Question + " 0.44"});
    EXPECT_FALSE(g.calculationValid);
}

TEST(DimensionChecks, ResumeGoesOnToTheWheelRatio) {
    GearPair g = runnablePair();
    // The wheel gives 2.25 / 9 = 0.25. Two answers are prepared because each gear asks its own
    // question, pinion first.
    g.sR = {4, 2.25};
    RecordingPort ui;
    ui.answers = {true, true};
    testing::runStage(g, ui, checkDimensions);
    EXPECT_EQ(ui.questions, (std::vector<std::string>{kSr1Question + " 0.44", kSr2Question + " 0.25"}));
    EXPECT_TRUE(g.calculationValid);
}

TEST(DimensionChecks, ThinRimsAreMarkedForTheDimensionsDialog) {
    GearPair g = runnablePair();
    // The mark comes from comparing with sRmin: 4.4 is below 4.5, 30 is not. The one answer is for
    // the pinion's ratio, 4.4 / 9 = 0.49; the wheel's 30 / 9 asks nothing.
    g.sR = {4.4, 30};
    g.sRmin = {4.5, 4.5};
    RecordingPort ui;
    ui.answers = {true};
    testing::runStage(g, ui, checkDimensions);
    EXPECT_TRUE(g.sRTooSmall[1]);
    EXPECT_FALSE(g.sRTooSmall[2]);
}

TEST(DimensionChecks, InternalWheelChecksRimAgainstModuleAndSkipsItsBore) {
    GearPair g = runnablePair();
    g.gearingType = Gearing::Internal;
    // An internal wheel carries its tooth number and diameters as negative values, so all of them
    // change sign together.
    g.z[2] = -40;
    g.d[2] = -160;
    g.df[2] = -170;
    g.daEffective[2] = -152;
    g.dh[2] = 40; // would never fit under a negative root diameter
    g.sR[2] = 7;  // sr2 / mn = 1.75
    // An arbitrary value that the check must leave as it is; a computed tooth height would
    // overwrite it.
    g.ht[2] = 123;
    RecordingPort ui;
    ui.answers = {true};
    testing::runStage(g, ui, checkDimensions);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.questions, std::vector<std::string>{kSr2InternalQuestion + " 1.75"});
    EXPECT_TRUE(g.calculationValid);
    EXPECT_EQ(g.ht[2], 123); // no tooth height ratio for the annulus
}

TEST(DimensionChecks, InternalWheelRimAboveTheLimitAsksNothing) {
    GearPair g = runnablePair();
    g.gearingType = Gearing::Internal;
    g.df[2] = -170;
    // With mn = 4 the ratio is 7.01 / 4 = 1.7525, just above 1.75, while a rim of 7 gives exactly
    // 1.75 and still asks.
    g.sR[2] = 7.01;
    RecordingPort ui;
    testing::runStage(g, ui, checkDimensions);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(g.calculationValid);
}

} // namespace
} // namespace gearcap
