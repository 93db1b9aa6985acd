// The files that the painting helper paints for programs without Qt: the courses window's drawing
// and the tooth forms as PNG or JPEG files and the printed report as a PDF file.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/gear_pair.h"
#include "paint_helper/paint_helper.h"
#include "presentation/course_picture.h"
#include "report/report_document.h"

namespace gearcap {

// The painting helper's command for the file format that the extension of `path` names: "--png" for
// .png, "--jpeg" for .jpg and .jpeg (in any case of letters); nothing for another extension.
std::optional<std::string_view> imageCommand(std::string_view path);

// Writes the drawing of the course data that prepareCourse left to `path`, in the format of its
// extension; false with a message on `err` when the helper is missing or the file cannot be written.
bool writeCoursesImage(const PaintHelperPlaces& places, const GearPair& g, SpectrumForm form,
                       const std::string& path, std::ostream& err);

// Writes the drawing of the pair's generated tooth forms (toothFormPicture) to `path`, in the format of
// its extension; false with a message on `err` when the helper is missing or the file cannot be written.
bool writeToothFormImage(const PaintHelperPlaces& places, const GearPair& g, const std::string& path,
                         std::ostream& err);

// Writes the report to `path`; false with a message on `err` when the file cannot be written or the
// painting helper cannot be run.
bool writeReportPdf(const PaintHelperPlaces& places, const ReportDocument& report, const std::string& path,
                    std::ostream& err);

} // namespace gearcap
