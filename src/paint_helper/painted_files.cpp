// The courses drawing and the printed report: the core draws and builds them, the painting helper
// paints and lays them out.
#include "paint_helper/painted_files.h"

#include <algorithm>
#include <cctype>

#include "base/picture_text.h"
#include "presentation/tooth_form_picture.h"
#include "report/report_text.h"

namespace gearcap {

// Only the text after the last dot counts, and it must match as a whole: "teeth.v2.PNG" gives
// "png" and so "--png", while a path without a dot, or one that ends in a dot, gives nothing.
std::optional<std::string_view> imageCommand(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension(path.substr(dot + 1));
    // The parameter is unsigned char because std::tolower is undefined for the negative values
    // that a plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") return "--png";
    if (extension == "jpg" || extension == "jpeg") return "--jpeg";
    return std::nullopt;
}

bool writeCoursesImage(const PaintHelperPlaces& places, const GearPair& g, SpectrumForm form,
                       const std::string& path, std::ostream& err) {
    const std::optional<std::string_view> command = imageCommand(path);
    // An extension without a command ends here before anything is drawn, with nothing written to
    // `err`.
    if (!command) return false;
    return paintFile(places, *command, path, pictureText(coursePicture(g, form)), "the courses drawing", err);
}

bool writeToothFormImage(const PaintHelperPlaces& places, const GearPair& g, const std::string& path,
                         std::ostream& err) {
    const std::optional<std::string_view> command = imageCommand(path);
    if (!command) return false;
    return paintFile(places, *command, path, pictureText(toothFormPicture(g)), "the tooth forms", err);
}

bool writeReportPdf(const PaintHelperPlaces& places, const ReportDocument& report, const std::string& path,
                    std::ostream& err) {
    // The command is fixed, so the extension of `path` plays no part here, unlike in the two image
    // writers.
    return paintFile(places, "--pdf", path, reportText(report), "the report", err);
}

} // namespace gearcap
