// gearcap-cli --courses: the drawing area of the courses window as a PNG or JPEG file, painted
// offscreen by the painting helper.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "presentation/course_picture.h"

namespace gearcap {

// The painting helper's command for the file format that the extension of `path` names: "--png" for
// .png, "--jpeg" for .jpg and .jpeg (in any case of letters); nothing for another extension.
std::optional<std::string_view> imageCommand(std::string_view path);

// Writes the drawing of the course data that prepareCourse left to `path`, in the format of its
// extension; false with a message on `err` when the helper is missing or the file cannot be written.
bool writeCoursesImage(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err);

} // namespace gearcap
