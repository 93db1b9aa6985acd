// The courses drawing of gearcap-cli, painted by the windows' own painter on the offscreen platform.
#include "app/cli_courses.h"

#include "app/cli_gui.h"
#include "ui/picture_painter.h"

namespace gearcap {

bool writeCoursesPng(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err) {
    // Text needs a font database, which a Gui application provides.
    const std::unique_ptr<QGuiApplication> application = offscreenGuiApplication();
    const QImage image = ui::paintPicture(coursePicture(g, form));
    if (image.save(QString::fromStdString(path), "PNG")) return true;
    err << "gearcap-cli: cannot write the courses drawing to \"" << path << "\"\n";
    return false;
}

} // namespace gearcap
