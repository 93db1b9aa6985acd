// The scatter plot of a study: two columns of its table against each other, the variants that
// meet the requirements as green circles, the others as red crosses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/picture.h"
#include "study/study_table.h"

namespace gearcap {

// The plot area in pixels and the values at its edges.
struct ScatterFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    double xLow = 0;
    double xHigh = 1;
    double yLow = 0;
    double yHigh = 1;

    // The pixel of the value pair, rounded to the nearest.
    PicturePoint at(double x, double y) const;
};

// The frame of the points (x, y), widened by 5 % on each side (a single value by a tenth of itself,
// at least 1).
ScatterFrame scatterFrameOf(const std::vector<std::pair<double, double>>& points, int width, int height);

// The axes with a grid at round values and their labels, the title of the x axis below and of the
// y axis above.
void drawScatterAxes(Picture& picture, const ScatterFrame& frame, const std::string& xName,
                     const std::string& yName);

// The values of the rows that have both columns, framed so.
ScatterFrame scatterFrame(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                          int height);

Picture scatterPicture(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                       int height);

} // namespace gearcap
