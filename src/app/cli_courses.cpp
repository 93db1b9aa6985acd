// The courses drawing of gearcap-cli, painted by the windows' own painter on the offscreen platform.
#include "app/cli_courses.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "ui/picture_painter.h"

namespace gearcap {

namespace {

// Qt's notes about the offscreen platform (no runtime directory and the like) are not the program's;
// only its errors reach stderr.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "gearcap-cli: " << message.toStdString() << '\n';
}

} // namespace

bool writeCoursesPng(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err) {
    // Text needs a font database, which a Gui application provides; no display is used.
    std::unique_ptr<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(qtErrorsOnly);
        static int argc = 3;
        static char name[] = "gearcap-cli", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QImage image = ui::paintPicture(coursePicture(g, form));
    if (image.save(QString::fromStdString(path), "PNG")) return true;
    err << "gearcap-cli: cannot write the courses drawing to \"" << path << "\"\n";
    return false;
}

} // namespace gearcap
