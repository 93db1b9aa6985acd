// gearcap as its main starts it (app/gui_main.cpp), ending at the first paint of the main window.
#include <QApplication>

#include "first_paint.h"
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
    new gearcap::bench::FirstPaint(windows.mainWindow);
    windows.mainWindow->show();
    return application.exec();
}
