// The parts of the pair a run's stages share: current from their computation until the run says
// anything, and stale at once when their computation said something.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/pair_parts.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

TEST(PairParts, APartIsComputedOnceWhileNothingIsSaid) {
    RunLog log;
    PairParts parts(log);
    int computed = 0;
    for (int use = 0; use < 3; ++use)
        parts.refresh(PairPart::Stiffness, [&] { ++computed; });
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(parts.current(PairPart::Stiffness));
    EXPECT_FALSE(parts.current(PairPart::ContactRatios));
}

struct Saying {
    const char* what;
    std::function<void(UserPort&)> say;
    bool stales;
};

// What the run says is kept until it is shown, in its order, and reaches the user then.
TEST(PairParts, WhatIsSaidMakesEveryPartStaleAndReachesTheUserWhenShown) {
    const Saying sayings[] = {
        {"message", [](UserPort& ui) { ui.message("m"); }, true},
        {"dialog", [](UserPort& ui) { ui.openDialog(DialogId::Accuracy, "fpT1act"); }, true},
        {"focus", [](UserPort& ui) { ui.focusMainCommand(MainCommand::Load); }, false},
    };
    for (const Saying& s : sayings) {
        RunLog log;
        PairParts parts(log);
        parts.refresh(PairPart::ContactRatios, [] {});
        parts.refresh(PairPart::Deviations, [] {});
        s.say(log);
        EXPECT_EQ(parts.current(PairPart::ContactRatios), !s.stales) << s.what;
        EXPECT_EQ(parts.current(PairPart::Deviations), !s.stales) << s.what;
        RecordingPort ui;
        EXPECT_EQ(ui.messages.size() + ui.dialogs.size() + ui.focusedCommands.size(), 0u) << s.what;
        log.playTo(ui);
        EXPECT_EQ(ui.messages.size() + ui.dialogs.size() + ui.focusedCommands.size(), 1u) << s.what;
        log.playTo(ui);
        EXPECT_EQ(ui.messages.size() + ui.dialogs.size() + ui.focusedCommands.size(), 1u) << s.what;
    }
}

TEST(PairParts, APartWhoseComputationSaidSomethingIsComputedAgain) {
    RunLog log;
    PairParts parts(log);
    int computed = 0;
    for (int use = 0; use < 2; ++use) {
        parts.refresh(PairPart::ContactFactors, [&] {
            ++computed;
            log.message("Invalid argument for tangent, impossible gearing parameters");
        });
    }
    EXPECT_EQ(computed, 2);
    EXPECT_FALSE(parts.current(PairPart::ContactFactors));
    RecordingPort ui;
    log.playTo(ui);
    EXPECT_EQ(ui.messages.size(), 2u);
}

// A question asked shows what was kept before it, then counts as said.
TEST(PairParts, AQuestionShowsWhatCameBeforeAndMakesThePartsStale) {
    RunLog log;
    PairParts parts(log);
    parts.refresh(PairPart::Stiffness, [] {});
    log.message("before");
    parts.refresh(PairPart::ContactRatios, [] {});
    RecordingPort ui;
    ui.answers = {true};
    EXPECT_TRUE(log.ask(ui, "Resume?"));
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"before"});
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_FALSE(parts.current(PairPart::ContactRatios));
}

} // namespace
} // namespace gearcap
