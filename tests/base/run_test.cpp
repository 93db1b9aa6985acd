// A stop is a value: what the stages say reaches the user in its order once they have returned, and
// the command acts on the stop (its message, its question, its dialog) and goes on where it may.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// The steps of a run that note what they did, so that the order of steps and messages shows.
std::vector<std::string> done;

StageResult warns(Run& run) {
    done.push_back("warns");
    run.log.message("a warning");
    run.log.openDialog(DialogId::Accuracy, "fpT1act");
    return kGoOn;
}

StageResult asksForThePinionFactor(Run& run) {
    done.push_back("asks");
    Stop stop = stopWith("enter YF1", Caption::None, DialogId::OtherFactors);
    stop.enteredSwitch = &GearPair::directYF;
    stop.gear = 1;
    (void)run;
    return stop;
}

StageResult asksResumeOrNew(Run&) {
    done.push_back("question");
    Stop stop = stopWith("Resume?", Caption::None, DialogId::Dimensions);
    stop.asks = true;
    return stop;
}

StageResult stopsAtTheGeometry(Run&) {
    done.push_back("stops");
    return stopWith("Change gears geometry.", Caption::Error, DialogId::Geometry, "x1");
}

StageResult lastStep(Run& run) {
    done.push_back("last");
    run.log.message("last step");
    return kGoOn;
}

class Runs : public ::testing::Test {
  protected:
    void SetUp() override { done.clear(); }

    GearPair g;
    RecordingPort ui;
};

TEST_F(Runs, WhatAStageSaysReachesTheUserInItsOrderOnlyAfterItReturned) {
    ui.inDialog = [&](DialogId) { done.push_back("dialog shown"); };
    EXPECT_TRUE(runStages(g, ui, [](gearcap::Run& run) { return inOrder(run, warns, lastStep); }));
    EXPECT_EQ(done, (std::vector<std::string>{"warns", "last", "dialog shown"}));
    EXPECT_EQ(ui.messageTexts(), (std::vector<std::string>{"a warning", "last step"}));
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].focusField, "fpT1act");
}

TEST_F(Runs, AStopIsSaidAfterWhatCameBeforeItAndEndsTheRun) {
    EXPECT_FALSE(runStages(
        g, ui, [](gearcap::Run& run) { return inOrder(run, warns, stopsAtTheGeometry, lastStep); }));
    EXPECT_EQ(done, (std::vector<std::string>{"warns", "stops"}));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Change gears geometry.");
    EXPECT_EQ(ui.messages[1].caption, Caption::Error);
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(ui.dialogs[1].dialog, DialogId::Geometry);
    EXPECT_EQ(ui.dialogs[1].focusField, "x1");
}

TEST_F(Runs, ResumeGoesOnWithTheStepsAfterTheQuestionAndNewEntrySendsTheUserToTheDialog) {
    ui.answers = {true};
    EXPECT_TRUE(runStages(g, ui, [](gearcap::Run& run) { return inOrder(run, asksResumeOrNew, lastStep); }));
    EXPECT_EQ(done, (std::vector<std::string>{"question", "last"}));
    EXPECT_EQ(ui.questions, std::vector<std::string>{"Resume?"});
    EXPECT_TRUE(ui.dialogs.empty());

    done.clear();
    RecordingPort newEntry;
    EXPECT_FALSE(
        runStages(g, newEntry, [](gearcap::Run& run) { return inOrder(run, asksResumeOrNew, lastStep); }));
    EXPECT_EQ(done, std::vector<std::string>{"question"});
    ASSERT_EQ(newEntry.dialogs.size(), 1u);
    EXPECT_EQ(newEntry.dialogs[0].dialog, DialogId::Dimensions);
    EXPECT_TRUE(newEntry.messages.empty());
}

// The steps after a stop that may go on run only when the user entered the factor in its dialog,
// and then after the dialog, within the nested sequences the stop came from.
TEST_F(Runs, AFactorEnteredInTheDialogOfTheStopLetsTheRunGoOn) {
    const auto stages = [](gearcap::Run& run) {
        return inOrder(
            run, [](gearcap::Run& r) { return inOrder(r, asksForThePinionFactor, warns); }, lastStep);
    };
    EXPECT_FALSE(runStages(g, ui, stages));
    EXPECT_EQ(done, std::vector<std::string>{"asks"});

    done.clear();
    RecordingPort entering;
    entering.inDialog = [&](DialogId dialog) {
        if (dialog == DialogId::OtherFactors) g.directYF[1] = true;
        done.push_back("dialog shown");
    };
    EXPECT_TRUE(runStages(g, entering, stages));
    EXPECT_EQ(done, (std::vector<std::string>{"asks", "dialog shown", "warns", "last", "dialog shown"}));
    EXPECT_EQ(entering.messageTexts(), (std::vector<std::string>{"enter YF1", "a warning", "last step"}));
}

// The dialog a stop sends the user to finds the calculation invalid, whoever ran the stages; what
// went through leaves the flag to the command.
TEST_F(Runs, TheDialogOfAStopFindsTheCalculationInvalid) {
    g.calculationValid = true;
    EXPECT_TRUE(runStages(g, ui, lastStep));
    EXPECT_TRUE(g.calculationValid);
    bool validInTheDialog = true;
    ui.inDialog = [&](DialogId) { validInTheDialog = g.calculationValid; };
    EXPECT_FALSE(runStages(g, ui, stopsAtTheGeometry));
    EXPECT_FALSE(validInTheDialog);
    EXPECT_FALSE(g.calculationValid);
}

} // namespace
} // namespace gearcap
