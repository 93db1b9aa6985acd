// gearcap: the desktop program.
#include <QApplication>

#include "run/defaults.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/qt_user_port.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    gearcap::GearPair g;
    gearcap::ui::QtUserPort ui;
    gearcap::programStart(g, ui);
    gearcap::ui::ProgramWindows windows(g, ui);
    ui.setWindows(&windows);
    windows.mainWindow->show();
    return application.exec();
}
