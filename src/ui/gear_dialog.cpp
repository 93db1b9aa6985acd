// The common behaviour of the program's windows.
#include "ui/gear_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "files/input_watch.h"
#include "ui/field_binding.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"

namespace gearcap::ui {

// The base only keeps references and the help page number. A derived constructor builds its own
// controls, and may already use g() and ui() in its initialisers because windows_ is set by then.
GearDialog::GearDialog(ProgramWindows& windows, const QString& caption, int helpContext, QWidget* parent)
    : QDialog(parent), windows_(windows), helpContext_(helpContext) {
    setWindowTitle(caption);
}

// Filling comes before focusing, so the text that the focus selects is the current one. The call
// returns only when the dialog has closed, which lets openInput read result() straight after it.
void GearDialog::openModal(std::string_view focus) {
    refresh();
    focusField(focus);
    exec();
}

void GearDialog::openInput(std::string_view focus) {
    // Taken before hideResults, so the snapshot still holds the state with the results showing.
    const InputSnapshot opened = windows_.openingSnapshot();
    windows_.mainWindow->hideResults();
    // Points to a local of this function, so it is valid only while openModal runs and has to be
    // cleared before returning.
    opening_ = &opened;
    openModal(focus);
    opening_ = nullptr;
    if (result() != QDialog::Accepted) windows_.restore(opened);
}

void GearDialog::openModeless() {
    refresh();
    windows_.showModeless(this);
}

GearPair& GearDialog::g() {
    return windows_.g;
}
UserPort& GearDialog::ui() {
    return windows_.ui;
}

void GearDialog::showHelp() {
    windows_.openHelp(helpContext_);
}

void GearDialog::runInputCommand(const std::function<void()>& command) {
    // The watch must exist before the command runs, since markChanges compares the data set with
    // what the watch saw.
    const InputWatch watch(g());
    command();
    watch.markChanges(g());
    windows_.mainWindow->showInputState();
}

QAbstractButton* GearDialog::helpButton() const {
    return helpButton_;
}

void GearDialog::setHelpButton(QAbstractButton* button) {
    helpButton_ = button;
    connect(button, &QAbstractButton::clicked, this, &GearDialog::showHelp);
    // Covers a setHelpButtonShown(false) that came before the button was registered.
    if (!helpButtonShown_) button->hide();
}

QPushButton* GearDialog::makeCancelButton() {
    auto* button = new QPushButton(tr("&Cancel"));
    button->setObjectName(QStringLiteral("cancel"));
    // Push buttons in a QDialog are auto-default, so Enter in a field could press this one and
    // close the window.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    // Reaches only the bindings that are already children of the dialog, hence the order of
    // construction.
    for (FieldBinding* binding : findChildren<FieldBinding*>())
        binding->leaveWithoutAccept(button);
    return button;
}

void GearDialog::setHelpButtonShown(bool shown) {
    helpButtonShown_ = shown;
    // A button not yet laid out in the window would show as a window of its own.
    if (helpButton_ && helpButton_->parentWidget()) helpButton_->setVisible(shown);
}

void GearDialog::handFocusFromHelpButton(const std::vector<std::string_view>& fields) {
    const QWidget* focused = focusWidget();
    if (!focused || !qobject_cast<const QAbstractButton*>(focused)) return;
    // Without the property this is an empty string, which matches none of the named fields.
    const std::string field = focused->property(kHelpFieldProperty).toString().toStdString();
    for (std::string_view served : fields)
        if (field == served) return focusField(field);
}

void GearDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace gearcap::ui
