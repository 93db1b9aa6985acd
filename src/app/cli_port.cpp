// The user port of gearcap-cli.
#include "app/cli_port.h"

#include "base/shown_texts.h"
#include <string>

namespace gearcap {

namespace {

// One message per line, corrected as shown texts are; "\r" inside a message is a line break.
void writeText(std::ostream& out, std::string_view text) {
    std::string lines = asShown(text);
    for (char& c : lines)
        if (c == '\r') c = '\n';
    out << lines << '\n';
}

} // namespace

void CliPort::message(std::string_view text, Caption) {
    messages_.push_back(asShown(text));
    writeText(err_, text);
}

// Does not touch messages_, so neither messageCount nor the message list sees a note.
void CliPort::note(std::string_view text) {
    writeText(err_, text);
}

// The question and the answer taken are both written, so stderr shows how the run went on. True
// stands for Resume. The question is not added to messages_.
bool CliPort::confirm(std::string_view text) {
    writeText(err_, text);
    err_ << (resume_ ? "[Resume]" : "[New entry]") << '\n';
    return resume_;
}

void CliPort::openDialog(DialogId dialog, std::string_view focusField) {
    err_ << "[dialog " << dialogName(dialog);
    // An empty focusField leaves the field part out, as in "[dialog Loading]".
    if (!focusField.empty()) err_ << ", field " << focusField;
    err_ << "]\n";
}

} // namespace gearcap
