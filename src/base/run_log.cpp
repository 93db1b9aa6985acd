// What a run says, kept in order.
#include "base/run_log.h"

namespace gearcap {

void RunLog::message(std::string_view text, Caption caption) {
    kept_.push_back({std::string(text), caption});
    ++said_;
}

void RunLog::openDialog(DialogId dialog, std::string_view focusField) {
    kept_.push_back({std::string(focusField), Caption::None, dialog});
    ++said_;
}

void RunLog::focusMainCommand(MainCommand command) {
    // Kept in order with the rest but not counted, as said_ stands for messages, dialogs and
    // questions.
    kept_.push_back({{}, Caption::None, std::nullopt, command});
}

void RunLog::playTo(UserPort& ui) {
    for (const Said& said : kept_) {
        if (said.dialog)
            ui.openDialog(*said.dialog, said.text);
        else if (said.command)
            ui.focusMainCommand(*said.command);
        else
            ui.message(said.text, said.caption);
    }
    // Only the entries go; said_ keeps its count of what was shown.
    kept_.clear();
}

bool RunLog::ask(UserPort& ui, std::string_view question) {
    playTo(ui);
    // The question goes straight to ui and never enters kept_, so it is counted here.
    ++said_;
    return ui.confirm(question);
}

} // namespace gearcap
