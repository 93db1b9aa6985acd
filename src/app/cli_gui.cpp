// The offscreen Gui application of gearcap-cli's drawings.
#include "app/cli_gui.h"

#include <iostream>

namespace gearcap {

namespace {

// Qt's notes about the offscreen platform (no runtime directory and the like) are not the program's;
// only its errors reach stderr.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "gearcap-cli: " << message.toStdString() << '\n';
}

} // namespace

std::unique_ptr<QGuiApplication> offscreenGuiApplication() {
    if (QCoreApplication::instance()) return nullptr;
    qInstallMessageHandler(qtErrorsOnly);
    static int argc = 3;
    static char name[] = "gearcap-cli", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace gearcap
