// gearcap-cli --courses: the drawing area of the courses window as a PNG file, painted offscreen by
// the painting helper.
#pragma once

#include <ostream>
#include <string>

#include "base/gear_pair.h"
#include "presentation/course_picture.h"

namespace gearcap {

// Writes the drawing of the course data that prepareCourse left to `path`; false with a message on
// `err` when the helper is missing or the file cannot be written.
bool writeCoursesPng(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err);

} // namespace gearcap
