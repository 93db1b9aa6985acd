// Drives a dialog of the program as a user does, for the Qt tests: shows it without blocking, filled
// and focused as openModal does, types into its fields and presses on its controls where the window
// system delivers a press.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>
#include <string_view>

#include "support/recording_port.h"
#include "ui/gear_dialog.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace gearcap::testing {

struct DialogDriver {
    ui::GearDialog* dialog;

    bool open(std::string_view focus = {}) {
        if (!showActive(dialog)) return false;
        dialog->focusField(focus);
        return true;
    }
    // Types `text` over the field's content; an empty text clears it.
    void type(QLineEdit* field, const QString& text) const {
        if (!text.isEmpty()) return typeOver(field, text);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
    }
    // Types `text` and presses Enter.
    void enter(QLineEdit* field, const QString& text) const {
        type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A press at `at` in the control (its centre by default; a check box takes it on its box or text).
    void pressOn(QWidget* control, std::optional<QPoint> at = std::nullopt) const {
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(dialog, at.value_or(control->rect().center())));
    }
};

// The main window's command button of object name `name`.
inline QPushButton* mainCommand(ui::TForm1* window, const char* name) {
    return window->findChild<QPushButton*>(name);
}

} // namespace gearcap::testing
