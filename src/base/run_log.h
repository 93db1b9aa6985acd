// What a run says to the user, kept in its order until the command that ran the stages shows it: no
// message box or dialog opens while a stage is at work.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_port.h"

namespace gearcap {

class RunLog final : public UserPort {
  public:
    void message(std::string_view text, Caption caption = Caption::None) override;
    void openDialog(DialogId dialog, std::string_view focusField = {}) override;
    void focusMainCommand(MainCommand command) override;
    // A stage asks no question: the Resume / New entry question is a stop (base/run_stop.h).
    bool confirm(std::string_view) override { return false; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Cancel; }

    // How many messages and dialogs the run has said so far, shown or not.
    long said() const { return said_; }
    // Shows what is kept to `ui` in its order and forgets it.
    void playTo(UserPort& ui);
    // Shows what is kept, then asks `ui` the Resume / New entry question: true for Resume.
    bool ask(UserPort& ui, std::string_view question);

  private:
    struct Said {
        std::string text; // the message, or the focus field of a dialog
        Caption caption = Caption::None;
        std::optional<DialogId> dialog{};
        std::optional<MainCommand> command{};
    };
    std::vector<Said> kept_;
    long said_ = 0;
};

} // namespace gearcap
