// The S-N plot of the decisive case, as the courses window, gearcap-cli --courses and the printed
// report draw it: logarithmic axes fitted to the data with their titles and units, a grid, the course
// with its static limit and the part beyond the knee, the working point, the spectrum levels and a
// legend below the plot that names every line with its values.
#pragma once

#include <string>

#include "base/gear_pair.h"
#include "base/picture.h"
#include "presentation/log_axis.h"

namespace gearcap {

constexpr int kCoursesWidth = 680;
constexpr int kCoursesHeight = 500;

// How the levels of a spectrum are drawn: at their own cycles, at the cumulative cycles, or both.
enum class SpectrumForm { Class, Cumulative, Both };

// The ranges of the plot of decisiveCase and where a value lies in the picture. Load cycles run over
// whole decades from a decade below the static knee to two decades beyond the knee, and over every
// level and the working point; the stress (with the approximate methods the load, N or N·m) over
// whole digits around the course, the working point and the levels with 10 % to spare.
struct CoursePlotScale {
    LogRange cycles;
    LogRange stress;
    int x(double N) const;
    int y(double S) const;
};
CoursePlotScale coursePlotScale(const GearPair& g, SpectrumForm form);

// The picture of decisiveCase from the course data and working point that prepareCourse left. With
// the approximate methods (no S-N course) it shows the loads of the levels and the equivalent load.
Picture coursePicture(const GearPair& g, SpectrumForm form);

// What the plot shows: the case and the method the results were obtained by, e.g. "Pinion bending:
// one load level, S-N course by Haibach's hypothesis"; while the service life dialog is open its
// question.
std::string coursesTitle(const GearPair& g);

} // namespace gearcap
