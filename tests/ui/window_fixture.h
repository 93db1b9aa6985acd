// The program's windows over a data set at its start values, with a recording user port, for the
// Qt tests; and a way to close the next modal window without blocking the test.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/defaults.h"
#include "support/recording_port.h"
#include "ui/help_window.h"
#include "ui/program_windows.h"

namespace gearcap::testing {

struct WindowFixture {
    WindowFixture() {
        programStart(g, ui);
        windows = std::make_unique<ui::ProgramWindows>(g, ui);
    }

    GearPair g;
    RecordingPort ui;
    std::unique_ptr<ui::ProgramWindows> windows;
};

// Once the next modal window runs: hands it to `inspect`, then closes it with reject unless
// `inspect` closed it.
inline void closeNextModal(std::function<void(QWidget*)> inspect = {}) {
    QTimer::singleShot(0, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (inspect) inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) dialog->reject();
    });
}

} // namespace gearcap::testing
