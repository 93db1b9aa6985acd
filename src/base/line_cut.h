// Cutting a straight line of a picture to the area where it may be drawn: a region of the picture
// less a rectangle kept free (a legend), so that the line runs neither off the region nor through
// the texts.
#pragma once

#include <vector>

#include "base/picture.h"

namespace gearcap {

// A rectangle in pixel coordinates; its edges belong to it.
struct PictureBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A part of a line from `from` to `to`: the points from + t (to - from) for t from `start` to `end`.
struct LinePart {
    double start = 0;
    double end = 1;
};

// The parts of the line from `from` to `to` that lie inside `area` and outside `keptFree`, in order
// from `from`; none when the line lies wholly outside.
std::vector<LinePart> visibleParts(PicturePoint from, PicturePoint to, const PictureBox& area,
                                   const PictureBox& keptFree);

} // namespace gearcap
