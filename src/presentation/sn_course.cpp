// The course beyond its knee and the levels above it.
#include "presentation/sn_course.h"

#include <cmath>

namespace gearcap {

// Evaluates the S-N course past its knee and tests load levels against it, each function working
// from its arguments alone.
double stressBeyondKnee(const CourseData& course, Hypothesis hypothesis, double N) {
    if (hypothesis == Hypothesis::Miner) return course.sigmaRef;
    return course.sigmaRef * std::pow(course.Nlim / N, 1 / course.qHaibach);
}

bool levelAboveCourse(const CourseData& course, double stress, double n) {
    if (stress > course.sigmaStat) return true;
    const double e = stress >= course.sigmaRef ? course.q : course.qHaibach;
    // Exactly on the line the quotient is 1, which is not above: twice sigmaRef with q = 6 is
    // reached at Nlim / 64 cycles.
    return stress * std::pow(n / course.Nlim, 1 / e) / course.sigmaRef > 1;
}

bool pittingBend(const GearPair& g, LoadCase c) {
    return (c == PinionContact && g.pittingAllowed[1]) || (c == WheelContact && g.pittingAllowed[2]);
}

} // namespace gearcap
