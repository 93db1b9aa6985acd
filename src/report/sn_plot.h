// The S-N course of one case as the printed report plots it: axes with titles and units fitted to
// the data, a grid, the course with its static limit and the part beyond the knee, the working point,
// the spectrum levels in both forms, and a legend naming each line.
#pragma once

#include "base/gear_pair.h"
#include "base/picture.h"
#include "report/log_axis.h"

namespace gearcap {

constexpr int kSnPlotWidth = 680;
constexpr int kSnPlotHeight = 500;

// The ranges of the plot of decisiveCase: load cycles over whole decades from a decade below the
// static knee to two decades beyond the knee (and every level and the working point), the stress
// over whole digits around the course, the working point and the levels with 10 % to spare.
struct SnPlotAxes {
    LogRange cycles;
    LogRange stress;
};
SnPlotAxes snPlotAxes(const GearPair& g);

// The plot of decisiveCase from the course data and working point that prepareCourse left; only for
// the precise methods (Miner, Haibach), which have a course.
Picture snPlot(const GearPair& g);

} // namespace gearcap
