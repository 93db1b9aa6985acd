// Liang and Barsky's clipping of a line against a rectangle, and the difference of two intervals.
#include "base/line_cut.h"

#include <algorithm>
#include <optional>

namespace gearcap {

namespace {

// The interval of t in [0, 1] for which from + t (to - from) lies inside `box`.
std::optional<LinePart> insideOf(PicturePoint from, PicturePoint to, const PictureBox& box) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    // Each edge as p · t <= q: left, right, top, bottom.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x - box.left, box.right - from.x, from.y - box.top, box.bottom - from.y};
    LinePart part{0, 1};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0) {
            if (q[edge] < 0) return std::nullopt; // parallel to the edge and outside it
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0)
            part.start = std::max(part.start, t);
        else
            part.end = std::min(part.end, t);
    }
    if (part.start > part.end) return std::nullopt;
    return part;
}

} // namespace

std::vector<LinePart> visibleParts(PicturePoint from, PicturePoint to, const PictureBox& area,
                                   const PictureBox& keptFree) {
    const std::optional<LinePart> inside = insideOf(from, to, area);
    if (!inside) return {};
    const std::optional<LinePart> hidden = insideOf(from, to, keptFree);
    // A line that only touches the free rectangle at a point runs on unbroken.
    if (!hidden || hidden->end <= hidden->start || hidden->end <= inside->start ||
        hidden->start >= inside->end)
        return {*inside};
    std::vector<LinePart> parts;
    if (hidden->start > inside->start) parts.push_back({inside->start, hidden->start});
    if (hidden->end < inside->end) parts.push_back({hidden->end, inside->end});
    return parts;
}

} // namespace gearcap
