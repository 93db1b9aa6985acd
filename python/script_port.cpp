// The user port of the Python module.
#include "script_port.h"
#include "base/shown_texts.h"

namespace gearcap::python {

namespace {

std::string lines(std::string_view text) {
    std::string out = asShown(text);
    for (char& c : out)
        if (c == '\r') c = '\n';
    return out;
}

} // namespace

void ScriptPort::begin(bool resume) {
    resume_ = resume;
    // Without these resets the messages and the dialog of the previous command would be told with
    // the next one.
    said_.clear();
    dialog_.reset();
    focus_.clear();
}

void ScriptPort::message(std::string_view text, Caption) {
    said_.push_back(lines(text));
}

bool ScriptPort::confirm(std::string_view text) {
    // The question is kept along with the messages, so said() shows both in the order they came.
    said_.push_back(lines(text));
    return resume_;
}

void ScriptPort::openDialog(DialogId dialog, std::string_view focusField) {
    dialog_ = dialog;
    focus_ = focusField;
}

} // namespace gearcap::python
