// Involute geometry of the pair.
#include "geometry/involute_geometry.h"

#include <cmath>

namespace gearcap {

double guardedTan(double angle, UserPort&) { return std::tan(angle); }
double guardedArccos(double x, UserPort&) { return std::acos(x); }
double guardedArcsin(double x, UserPort&) { return std::asin(x); }
double involute(double alpha) { return std::tan(alpha) - alpha; }
double solveInvolute(double) { return 0; }
void workingAngle(GearPair&, UserPort&) {}
void fullGeometry(GearPair&, UserPort&) {}
void cutterGeometry(GearPair&, UserPort&) {}
void virtualNumbersOfTeeth(GearPair&) {}

} // namespace gearcap
