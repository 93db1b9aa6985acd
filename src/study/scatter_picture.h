// The scatter plot of a study: two columns of its table against each other, the variants that
// meet the requirements as green circles, the others as red crosses.
#pragma once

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

// The values of the rows that have both columns, widened by 5 % on each side (a single value by
// a tenth of itself, at least 1).
ScatterFrame scatterFrame(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                          int height);

Picture scatterPicture(const StudyTable& table, std::size_t xColumn, std::size_t yColumn, int width,
                       int height);

} // namespace gearcap
