// The user port of the desktop program: message boxes, the confirmation dialog and the input
// dialogs that the core asks to open.
#pragma once

#include "base/user_port.h"

namespace gearcap::ui {

class ProgramWindows;

class QtUserPort : public UserPort {
  public:
    // The windows exist only after the data set's start; until then no dialog can be opened.
    void setWindows(ProgramWindows* windows) { windows_ = windows; }

    void message(std::string_view text, Caption caption) override;
    bool confirm(std::string_view text) override;
    SaveChangesAnswer askSaveChanges(std::string_view text) override;
    bool askToContinue(std::string_view question) override;
    void openDialog(DialogId dialog, std::string_view focusField) override;
    void focusMainCommand(MainCommand command) override;

  private:
    ProgramWindows* windows_ = nullptr;
};

} // namespace gearcap::ui
