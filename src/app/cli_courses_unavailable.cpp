// gearcap-cli built without Qt: the courses drawing cannot be painted.
#include "app/cli_courses.h"

namespace gearcap {

bool writeCoursesPng(const GearPair&, SpectrumForm, const std::string&, std::ostream& err) {
    err << "gearcap-cli: this build has no Qt Gui to paint the courses drawing (--courses)\n";
    return false;
}

} // namespace gearcap
