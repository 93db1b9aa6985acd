// A user port for work on copies of the data set that the user does not see: it keeps the messages,
// answers the Resume/New entry question with "New entry", the question before input is lost with
// "Cancel", and opens nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/user_port.h"

namespace gearcap {

class MessageLog : public UserPort {
  public:
    void message(std::string_view text, Caption) override { messages_.emplace_back(text); }
    bool confirm(std::string_view) override { return false; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Cancel; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}

    const std::vector<std::string>& messages() const { return messages_; }

  private:
    std::vector<std::string> messages_;
};

} // namespace gearcap
