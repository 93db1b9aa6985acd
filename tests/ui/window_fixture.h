// The program's windows over a data set at its start values, with a recording user port and
// settings of their own, for the Qt tests; ways to show a dialog, to type into its fields and to
// close the next modal window without blocking the test.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "run/defaults.h"
#include "support/recording_port.h"
#include "support/scripted_file_dialogs.h"
#include "ui/data_file_settings.h"
#include "ui/gear_dialog.h"
#include "ui/help_window.h"
#include "ui/program_windows.h"
#include "ui/qt_user_port.h"

namespace gearcap::testing {

// The settings of the program live in a temporary configuration folder of the test program, so
// that no test reads or writes the user's own; each call empties them. Call it before the windows
// are created.
inline void useEmptySettings() {
    static QTemporaryDir folder;
    static const bool redirected = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    (void)redirected;
    ui::writeDataFileSettings({});
}

// Shows `dialog` filled as openModal fills it, without blocking the test; true once it is active.
inline bool showActive(ui::GearDialog* dialog) {
    dialog->refresh();
    dialog->show();
    QApplication::setActiveWindow(dialog);
    return QTest::qWaitForWindowActive(dialog);
}

// Types `text` over the whole content of `field`, as a user who entered it and selected its text.
inline void typeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Types `text` over the field's content and leaves the field with Enter.
inline void typeOverAndEnter(QLineEdit* field, const QString& text) {
    typeOver(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Once the next modal window runs: hands it to `inspect`, then closes it with reject unless
// `inspect` closed it.
inline void closeNextModal(std::function<void(QWidget*)> inspect = {}) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (inspect) inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->reject();
    });
}

// Once the next modal window runs: hands it to `inspect`, then closes it as its Ok does (accept).
inline void acceptNextModal(std::function<void(QWidget*)> inspect = {}) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (inspect) inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->accept();
    });
}

// The text of the last message the user was shown; empty when there was none.
inline std::string lastMessage(const RecordingPort& ui) {
    return ui.messages.empty() ? std::string() : ui.messages.back().text;
}

// The radio button among `window`'s children whose caption is `text`.
inline QRadioButton* radioButtonByText(QWidget* window, const QString& text) {
    for (QRadioButton* button : window->findChildren<QRadioButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Records like RecordingPort; with `boxes` set it also shows every message in the program's own
// box, closed at once, so that a window loses and regains the focus as it does for the user; with
// `windows` set it asks the confirmation dialog and opens the dialogs that the core names among
// those windows.
struct WindowPort : RecordingPort {
    bool boxes = false;
    ui::ProgramWindows* windows = nullptr;

    void message(std::string_view text, Caption caption) override {
        RecordingPort::message(text, caption);
        if (!boxes) return;
        closeNextModal();
        ui::QtUserPort().message(text, caption);
    }
    bool confirm(std::string_view text) override {
        if (!windows) return RecordingPort::confirm(text);
        questions.emplace_back(text);
        return qtPort().confirm(text);
    }
    void openDialog(DialogId dialog, std::string_view focusField) override {
        RecordingPort::openDialog(dialog, focusField);
        if (windows) qtPort().openDialog(dialog, focusField);
    }

  private:
    ui::QtUserPort qtPort() const {
        ui::QtUserPort port;
        port.setWindows(windows);
        return port;
    }
};

struct WindowFixture {
    WindowFixture() {
        useEmptySettings();
        programStart(g, ui);
        windows = std::make_unique<ui::ProgramWindows>(g, ui);
    }

    GearPair g;
    WindowPort ui;
    std::unique_ptr<ui::ProgramWindows> windows;
};

// The program's windows with the file dialogs scripted, and a temporary folder for the files that a
// test writes.
struct FileWindowFixture : WindowFixture {
    FileWindowFixture() { scriptFileDialogs(); }

    // Hands the windows (also windows made anew) the scripted file dialogs.
    void scriptFileDialogs() {
        programDialogs = windows->fileDialogs;
        windows->fileDialogs = &dialogs;
    }
    std::filesystem::path inFolder(const char* name) const {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    }

    ScriptedFileDialogs dialogs;
    QTemporaryDir folder;
    FileDialogPort* programDialogs = nullptr; // the dialogs the program shows
};

} // namespace gearcap::testing
