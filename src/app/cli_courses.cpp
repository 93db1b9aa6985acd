// The courses drawing of gearcap-cli: the core draws the picture, the painting helper paints it.
#include "app/cli_courses.h"

#include "app/paint_helper.h"
#include "base/picture_text.h"

namespace gearcap {

bool writeCoursesPng(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err) {
    const int status = runPaintHelper({"--png", path}, pictureText(coursePicture(g, form)), err);
    if (status == 0) return true;
    if (status == 1)
        err << "gearcap-cli: cannot write the courses drawing to \"" << path << "\"\n";
    else if (status != kNoPaintHelper)
        err << "gearcap-cli: the painting helper failed (exit status " << status << ")\n";
    return false;
}

} // namespace gearcap
