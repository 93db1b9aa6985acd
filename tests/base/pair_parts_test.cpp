// The parts of the pair a run's stages share: current from their computation until anything is
// said to the user, and stale at once when their computation said something.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/pair_parts.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// Checks a cache of computed parts that is itself a UserPort wrapped around the real one. A
// computation runs inside refresh() and leaves its part current, so later refreshes skip it. What
// is said goes through the PairParts object, which passes it on to the wrapped port and drops the
// parts it held as current. The tests count computations and look at what the RecordingPort
// received.
TEST(PairParts, APartIsComputedOnceWhileNothingIsSaid) {
    RecordingPort ui;
    PairParts parts(ui);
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

// Each row makes one call on the port. Moving the focus is the one call here that tells the user
// nothing, so it must leave the parts current.
TEST(PairParts, WhatIsSaidMakesEveryPartStaleAndReachesTheUser) {
    const Saying sayings[] = {
        {"message", [](UserPort& ui) { ui.message("m"); }, true},
        {"question", [](UserPort& ui) { ui.confirm("q"); }, true},
        {"dialog", [](UserPort& ui) { ui.openDialog(DialogId::Accuracy, "fpT1act"); }, true},
        {"save question", [](UserPort& ui) { ui.askSaveChanges("s"); }, true},
        {"focus", [](UserPort& ui) { ui.focusMainCommand(MainCommand::Load); }, false},
    };
    for (const Saying& s : sayings) {
        RecordingPort ui;
        PairParts parts(ui);
        // Two parts are made current by empty computations, to show that a call stales both and
        // not just the latest.
        parts.refresh(PairPart::ContactRatios, [] {});
        parts.refresh(PairPart::Deviations, [] {});
        s.say(parts);
        EXPECT_EQ(parts.current(PairPart::ContactRatios), !s.stales) << s.what;
        EXPECT_EQ(parts.current(PairPart::Deviations), !s.stales) << s.what;
        // The sum runs over every kind of call in the table, so 1 means the call was passed on
        // once, neither swallowed nor doubled.
        const size_t reached = ui.messages.size() + ui.questions.size() + ui.dialogs.size() +
                               ui.saveQuestions.size() + ui.focusedCommands.size();
        EXPECT_EQ(reached, 1u) << s.what;
    }
}

TEST(PairParts, APartWhoseComputationSaidSomethingIsComputedAgain) {
    RecordingPort ui;
    PairParts parts(ui);
    int computed = 0;
    for (int use = 0; use < 2; ++use) {
        // The message goes to parts and not to ui, because PairParts can only notice what passes
        // through it. It arrives while the part is being computed, so the part must not become
        // current when the computation ends; the second refresh then computes and speaks again.
        parts.refresh(PairPart::ContactFactors, [&] {
            ++computed;
            parts.message("Invalid argument for tangent, impossible gearing parameters");
        });
    }
    EXPECT_EQ(computed, 2);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(parts.current(PairPart::ContactFactors));
}

} // namespace
} // namespace gearcap
