// A user port for tests: records every message, question and dialog, and answers the
// Resume/New entry question and the question to save changes from scripts.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/user_port.h"

namespace gearcap::testing {

class RecordingPort : public UserPort {
  public:
    struct Message {
        std::string text;
        Caption caption;
    };
    struct OpenedDialog {
        DialogId dialog;
        std::string focusField;
    };

    std::vector<Message> messages;
    std::vector<std::string> questions;
    std::vector<OpenedDialog> dialogs;
    std::vector<MainCommand> focusedCommands;
    // Answers to the next questions, true for "Resume"; "New entry" once they run out.
    std::deque<bool> answers;
    // How often "Save changes to the calculation?" was asked, and the answers to it; "Cancel" once
    // they run out.
    std::vector<std::string> saveQuestions;
    std::deque<SaveChangesAnswer> saveAnswers;
    // The questions before inputs are replaced, and the answers to them (true: Continue); Continue
    // once they run out.
    std::vector<std::string> continueQuestions;
    std::deque<bool> continueAnswers;
    // What the user does in a dialog while it is open (e.g. enters a factor directly); may be empty.
    std::function<void(DialogId)> inDialog;

    void message(std::string_view text, Caption caption) override {
        messages.push_back({std::string(text), caption});
    }
    bool confirm(std::string_view text) override {
        questions.emplace_back(text);
        if (answers.empty()) return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    SaveChangesAnswer askSaveChanges(std::string_view text) override {
        saveQuestions.emplace_back(text);
        if (saveAnswers.empty()) return SaveChangesAnswer::Cancel;
        SaveChangesAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void openDialog(DialogId dialog, std::string_view focusField) override {
        dialogs.push_back({dialog, std::string(focusField)});
        if (inDialog) inDialog(dialog);
    }
    void focusMainCommand(MainCommand command) override { focusedCommands.push_back(command); }
    bool askToContinue(std::string_view question) override {
        continueQuestions.emplace_back(question);
        if (continueAnswers.empty()) return true;
        const bool answer = continueAnswers.front();
        continueAnswers.pop_front();
        return answer;
    }

    // The texts of all messages, in order.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const Message& m : messages)
            texts.push_back(m.text);
        return texts;
    }
    void clear() {
        messages.clear();
        questions.clear();
        saveQuestions.clear();
        dialogs.clear();
        focusedCommands.clear();
        continueQuestions.clear();
    }
};

} // namespace gearcap::testing
