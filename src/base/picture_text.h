// A picture as lines of text, so that a program without a toolkit can hand it to the painting
// helper (gearcap-paint) on a pipe and the helper can read it back item by item.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/picture.h"

namespace gearcap {

// The first line of every picture text; a later form of the text gets another number.
inline constexpr std::string_view kPictureTextHeader = "gearcap-picture 1";

// One line per part, in this order:
//   gearcap-picture 1
//   size WIDTH HEIGHT
//   clip LEFT TOP RIGHT BOTTOM
//   line X1 Y1 X2 Y2 INK WIDTH DOTTED(0|1) CLIPPED(0|1)
//   circle X Y DIAMETER INK WIDTH CLIPPED(0|1)
//   text X Y FACE SIZE INK ALIGN CLIPPED(0|1) TEXT
// INK is plain, pinion, wheel, overload, beyond-knee, passing or grid; FACE is courier, symbol or
// sans; ALIGN is left, centre or right; TEXT is the rest of the line in UTF-8, escaped as
// base/line_escapes.h says.
std::string pictureText(const Picture& picture);

struct PictureReading {
    std::optional<Picture> picture; // nothing when the text is not a picture text
    int badLine = 0;                // then the number of the first line that is wrong (1 = first)
};

PictureReading readPictureText(std::string_view text);

// The name of an ink in the picture text, and the ink of a name.
std::string_view inkName(Ink ink);
std::optional<Ink> inkNamed(std::string_view name);

} // namespace gearcap
