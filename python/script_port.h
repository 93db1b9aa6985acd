// The user port of the Python module: what a command says is kept for the caller (an exception, the
// results' messages), the Resume/New entry question is answered as the caller said, and the dialog a
// check sends the user to is remembered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/user_port.h"

namespace gearcap::python {

class ScriptPort : public UserPort {
  public:
    // Forgets what the previous command said; `resume` answers the questions of the next.
    void begin(bool resume);

    void message(std::string_view text, Caption caption) override;
    bool confirm(std::string_view text) override;
    // A script drops no input of a user: it is never asked.
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId dialog, std::string_view focusField) override;
    void focusMainCommand(MainCommand) override {}

    // The messages and questions since begin, "\r" as line breaks turned into "\n".
    const std::vector<std::string>& said() const { return said_; }
    // The last dialog opened since begin, with the field it focuses (empty for none).
    const std::optional<DialogId>& dialog() const { return dialog_; }
    const std::string& focus() const { return focus_; }

  private:
    bool resume_ = false;
    std::vector<std::string> said_;
    std::optional<DialogId> dialog_;
    std::string focus_;
};

} // namespace gearcap::python
