// The drawing of the courses window: the S-N course of the decisive case in log-log coordinates
// with its working point and, for a spectrum, the points of the levels.
#pragma once

#include <string>

#include "base/gear_pair.h"
#include "base/picture.h"

namespace gearcap {

constexpr int kCoursesWidth = 682;
constexpr int kCoursesHeight = 397;

// How the levels of a spectrum are drawn: at their own cycles, at the cumulative cycles, or both.
enum class SpectrumForm { Class, Cumulative, Both };

// Pixels of the plot: origin at (50, 350), x to the right and y downwards; one cycle lies on the
// vertical axis and the knee Nlim at x = 350, a stress of 10 on the horizontal axis and sigmaStat
// at y = 50. Points far outside the picture are held at a bound.
struct CourseScale {
    double sx; // pixels per decade of load cycles
    double sy; // pixels per decade of stress (or load)
    int x(double N) const;
    int y(double S) const;
};

CourseScale courseScale(const CourseData& course);

// The drawing area of the courses window for decisiveCase and the course data of prepareCourse.
Picture coursePicture(const GearPair& g, SpectrumForm form);

// The window's caption: the method of the spectrum, or the service life question.
std::string coursesCaption(const GearPair& g);

} // namespace gearcap
