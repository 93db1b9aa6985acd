// The courses drawing of gearcap-cli: the core draws the picture, the painting helper paints it.
#include "app/cli_courses.h"

#include "app/paint_helper.h"
#include "base/picture_text.h"

#include <algorithm>
#include <cctype>

namespace gearcap {

// Chooses the painting helper's command from the extension of a path, and uses it to hand the
// course picture, turned into text, to the helper. The last dot counts, so "a.b.PNG" gives
// "--png".
std::optional<std::string_view> imageCommand(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string extension(path.substr(dot + 1));
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") return "--png";
    if (extension == "jpg" || extension == "jpeg") return "--jpeg";
    return std::nullopt;
}

bool writeCoursesImage(const GearPair& g, SpectrumForm form, const std::string& path, std::ostream& err) {
    const std::optional<std::string_view> command = imageCommand(path);
    if (!command) return false;
    return paintFile(*command, path, pictureText(coursePicture(g, form)), "the courses drawing", err);
}

} // namespace gearcap
