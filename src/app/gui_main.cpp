// gearcap: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <span>

#include "app/gui_command_line.h"
#include "app/quit_after_paint.h"
#include "run/defaults.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "ui/qt_user_port.h"

int main(int argc, char** argv) {
    // A file beyond the size limit fails its write, which is told, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const auto status = gearcap::answerWithoutDisplay(std::span<char*>(argv + 1, argc - 1), std::cout))
        return *status;
    QApplication application(argc, argv); // takes Qt's own options out of argv
    const auto commandLine = gearcap::readGuiCommandLine(std::span<char*>(argv + 1, argc - 1), std::cerr);
    if (!commandLine) return 2;
    // The desktop entry, by which the desktop finds the program, and the installed icon (none when
    // the program runs from its build folder).
    QGuiApplication::setDesktopFileName(QStringLiteral("gearcap"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("gearcap")));
    gearcap::GearPair g;
    gearcap::ui::QtUserPort ui;
    gearcap::programStart(g, ui);
    gearcap::ui::ProgramWindows windows(g, ui);
    ui.setWindows(&windows);
    gearcap::ui::TForm1& mainWindow = *windows.mainWindow;
    const std::filesystem::path dataFile = commandLine->dataFile;
    if (commandLine->quitAfterPaint && dataFile.empty()) gearcap::quitAfterFirstPaint(mainWindow);
    mainWindow.show();
    // The file named on the command line loads once the window is up, so that its messages and the
    // spectrum dialog of a spectrum file have the window behind them; the quit waits for its paint.
    if (!dataFile.empty())
        QTimer::singleShot(0, &mainWindow, [&mainWindow, dataFile, quit = commandLine->quitAfterPaint] {
            mainWindow.openDataFile(dataFile);
            if (!quit) return;
            gearcap::quitAfterFirstPaint(mainWindow);
            mainWindow.update();
        });
    return application.exec();
}
