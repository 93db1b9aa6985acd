// The question before changed inputs are dropped, and what each answer lets the command do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/unsaved_input.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Checks how mayDropInputs decides whether a command may throw away the current inputs. Changed
// inputs lead to one question, answered from the queue in RecordingPort; only the answer Save
// calls the save callback, and its result then decides. Unchanged inputs pass without a question
// or a save.
struct AnswerCase {
    const char* name;
    SaveChangesAnswer answer;
    bool saveSucceeds;
    int saves;   // how often the files were written
    bool goesOn; // whether the command may drop the inputs
};

// In the last two rows saveSucceeds has no effect, because the callback is not called: Cancel
// stops the command although a save would have succeeded.
const AnswerCase kAnswerCases[] = {
    {"saveThatSucceeds", SaveChangesAnswer::Save, true, 1, true},
    {"saveThatFails", SaveChangesAnswer::Save, false, 1, false},
    {"discard", SaveChangesAnswer::Discard, true, 0, true},
    {"cancel", SaveChangesAnswer::Cancel, true, 0, false},
};

class ChangedInputs : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ChangedInputs, AskFirstAndTheAnswerDecides) {
    GearPair g;
    g.inputChanged = true;
    testing::RecordingPort ui;
    ui.saveAnswers.push_back(GetParam().answer);
    int saves = 0;
    const bool goesOn = mayDropInputs(g, ui, [&] {
        ++saves;
        return GetParam().saveSucceeds;
    });
    EXPECT_EQ(ui.saveQuestions, std::vector<std::string>{"Save changes to the calculation?"});
    EXPECT_EQ(saves, GetParam().saves);
    EXPECT_EQ(goesOn, GetParam().goesOn);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedInputs, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnchangedInputs, AreDroppedWithoutAQuestion) {
    GearPair g;
    testing::RecordingPort ui;
    int saves = 0;
    // The callback would return true, so the result alone cannot show that it was skipped; the
    // counter does.
    EXPECT_TRUE(mayDropInputs(g, ui, [&] { return ++saves > 0; }));
    EXPECT_TRUE(ui.saveQuestions.empty());
    EXPECT_EQ(saves, 0);
}

} // namespace
} // namespace gearcap
