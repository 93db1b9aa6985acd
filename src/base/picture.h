// A drawing as a list of lines, ellipses and texts in pixel coordinates, computed without a
// toolkit so that what a window draws can be checked item by item; the Qt layer paints it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace gearcap {

// What a colour means; the painter chooses the colour.
enum class Ink {
    Plain,      // black
    Pinion,     // blue
    Wheel,      // green
    Overload,   // red: a limit exceeded
    BeyondKnee, // purple: the S-N course beyond its knee
    Passing,    // green: a variant of a study that meets the requirements
    Grid,       // light grey: the grid of a printed plot
};

enum class Face {
    Courier, // Courier New, bold
    Symbol,  // Greek letters
    Sans,    // the plain sans-serif face of printed plots
};

// Where a text stands against its `at.x`: its left edge, its centre or its right edge there.
enum class Align { Left, Centre, Right };

struct PicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

struct PictureLine {
    PicturePoint from;
    PicturePoint to;
    Ink ink = Ink::Plain;
    int width = 1;
    bool dotted = false;
};

// A circle around `centre`, filled with the background.
struct PictureCircle {
    PicturePoint centre;
    int diameter = 0;
    Ink ink = Ink::Plain;
    int width = 1;
};

// Text whose cell has its top at `at.y` and, by `align`, its left edge, centre or right edge at
// `at.x`; size in points at 96 dots per inch.
struct PictureText {
    PicturePoint at;
    std::string text; // UTF-8
    Face face = Face::Courier;
    int size = 10;
    Ink ink = Ink::Plain;
    Align align = Align::Left;
};

// The pixel height of a line of text of `size` points at 96 dots per inch, with room for the
// ascent and descent of the usual fonts.
constexpr int textLineHeight(int size) {
    return (size * 96 * 5 / 4 + 71) / 72;
}

struct PictureItem {
    std::variant<PictureLine, PictureCircle, PictureText> shape;
    bool clipped = false; // drawn only inside the picture's clip rectangle
};

struct Picture {
    int width = 0;
    int height = 0;
    PicturePoint clipTopLeft;
    PicturePoint clipBottomRight;
    std::vector<PictureItem> items;
};

} // namespace gearcap
