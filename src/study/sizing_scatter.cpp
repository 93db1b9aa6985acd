// The plot of a sizing.
#include "study/sizing_scatter.h"

#include <cmath>
#include <string>

namespace gearcap {

namespace {

// Draws the points of a sizing as a picture. sizingFrame derives the scale from the finite points;
// the axes and the legend are added first, then the marks in three passes over the points. The
// legend and the plot share cross and dot, so that their marks look alike.
constexpr int kFontSize = 8;

PictureItem label(PicturePoint at, std::string text, Ink ink) {
    return {PictureText{at, std::move(text), Face::Courier, kFontSize, ink}};
}

// The two diagonals of a 6 by 6 square centred on p; `clipped` is true for marks in the plot and
// false in the legend.
void cross(Picture& picture, PicturePoint p, bool clipped) {
    picture.items.push_back({PictureLine{{p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}, Ink::Overload, 2}, clipped});
    picture.items.push_back({PictureLine{{p.x - 3, p.y + 3}, {p.x + 3, p.y - 3}, Ink::Overload, 2}, clipped});
}

void dot(Picture& picture, PicturePoint p, bool clipped) {
    picture.items.push_back({PictureCircle{p, 3, Ink::Grid, 1}, clipped});
}

void drawLegend(Picture& picture, const ScatterFrame& f) {
    // Marks and words are placed from x: with f.right at 600 it is 270, and the three marks stand
    // at 270, 388 and 500.
    const int x = f.right - 330;
    picture.items.push_back({PictureCircle{{x, 10}, 7, Ink::Passing, 2}});
    picture.items.push_back(label({x + 8, 3}, "front, passes", Ink::Passing));
    cross(picture, {x + 118, 10}, false);
    picture.items.push_back(label({x + 126, 3}, "front, fails", Ink::Overload));
    dot(picture, {x + 230, 10}, false);
    picture.items.push_back(label({x + 238, 3}, "others", Ink::Plain));
}

} // namespace

ScatterFrame sizingFrame(const std::vector<SizingPoint>& points, int width, int height) {
    std::vector<std::pair<double, double>> values;
    // Skips the same points as the drawing loop, so that a value that is not finite has no part in
    // the scale.
    for (const SizingPoint& p : points)
        if (std::isfinite(p.aw) && std::isfinite(p.mass)) values.emplace_back(p.aw, p.mass);
    return scatterFrameOf(values, width, height);
}

Picture sizingScatterPicture(const std::vector<SizingPoint>& points, int width, int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    const ScatterFrame f = sizingFrame(points, width, height);
    picture.clipTopLeft = {f.left, f.top};
    picture.clipBottomRight = {f.right, f.bottom};
    drawScatterAxes(picture, f, "aw [mm]", "mass [kg]");
    drawLegend(picture, f);
    // The front last, so that its marks stay visible over the others; the passing ones on top.
    for (int layer : {0, 1, 2})
        for (const SizingPoint& p : points) {
            if (!std::isfinite(p.aw) || !std::isfinite(p.mass)) continue;
            // A point off the front is 0 whether or not it passes; `passes` only chooses between 1
            // and 2 on the front.
            const int kind = !p.onFront ? 0 : p.passes ? 2 : 1;
            if (kind != layer) continue;
            const PicturePoint at = f.at(p.aw, p.mass);
            if (kind == 0)
                dot(picture, at, true);
            else if (kind == 1)
                cross(picture, at, true);
            else
                picture.items.push_back({PictureCircle{at, 7, Ink::Passing, 2}, true});
        }
    return picture;
}

} // namespace gearcap
