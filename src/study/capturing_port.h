// The user port of one variant of a study: keeps what the run says for the variant's own row,
// answers the Resume/New entry question as the study says, and opens no dialog.
#pragma once

#include <string>

#include "base/user_port.h"

namespace gearcap {

class CapturingPort : public UserPort {
  public:
    explicit CapturingPort(bool resume) : resume_(resume) {}

    void message(std::string_view text, Caption caption) override;
    bool confirm(std::string_view text) override;
    // No command of a variant drops inputs; were one to ask, nothing is dropped.
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Cancel; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}

    // The first message or question of the run, empty when it said nothing.
    const std::string& firstText() const { return first_; }
    int messageCount() const { return messages_; }

  private:
    void keep(std::string_view text);

    bool resume_;
    std::string first_;
    int messages_ = 0;
    bool spoken_ = false;
};

} // namespace gearcap
