// A user port that says nothing, answers "Resume" and drops inputs unsaved, for the benchmarks.
#pragma once

#include "base/user_port.h"

namespace gearcap::bench {

class SilentPort : public UserPort {
  public:
    void message(std::string_view, Caption) override {}
    bool confirm(std::string_view) override { return true; }
    SaveChangesAnswer askSaveChanges(std::string_view) override { return SaveChangesAnswer::Discard; }
    void openDialog(DialogId, std::string_view) override {}
    void focusMainCommand(MainCommand) override {}
};

} // namespace gearcap::bench
