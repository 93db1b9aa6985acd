// The plot of a sizing: mass against centre distance of every candidate that ran through, those on
// the Pareto front that pass as green circles, those on it that fail as red crosses, the others as
// grey dots.
#pragma once

#include <cstdint>
#include <vector>

#include "base/picture.h"
#include "study/scatter_picture.h"

namespace gearcap {

struct SizingPoint {
    double aw = 0;   // mm
    double mass = 0; // kg
    bool passes = false;
    bool onFront = false;
    std::uint64_t candidate = 0;
};

ScatterFrame sizingFrame(const std::vector<SizingPoint>& points, int width, int height);

Picture sizingScatterPicture(const std::vector<SizingPoint>& points, int width, int height);

} // namespace gearcap
