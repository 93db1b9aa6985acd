// The user port of gearcap-cli: every message on stderr, the Resume/New entry question answered
// from the command line, dialogs only noted.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/user_port.h"

namespace gearcap {

class CliPort : public UserPort {
  public:
    CliPort(std::ostream& err, bool resume) : err_(err), resume_(resume) {}

    void message(std::string_view text, Caption caption) override;
    bool confirm(std::string_view text) override;
    // gearcap-cli ends with its arguments and never drops inputs of a user: it is never asked.
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId dialog, std::string_view focusField) override;
    void focusMainCommand(MainCommand) override {}

    // The messages written so far.
    int messageCount() const { return static_cast<int>(messages_.size()); }
    const std::vector<std::string>& messages() const { return messages_; }

    // A text of the program that is not a message (a validity warning), written like one.
    void note(std::string_view text);

  private:
    std::ostream& err_;
    bool resume_;
    std::vector<std::string> messages_;
};

} // namespace gearcap
