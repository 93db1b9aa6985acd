// Guarded tangent, arccosine and arcsine.
#include "geometry/guarded_trigonometry.h"

#include <cmath>

#include "base/angles.h"

namespace gearcap {

namespace {

// NaN is outside the range as well.
bool withinUnitRange(double x) {
    return x >= -1 && x <= 1;
}

// arctan(x / sqrt(1 - x^2)) for |x| < 1: the arcsine without the end points.
double innerArcsin(double x) {
    return std::atan(x / std::sqrt(1 - x * x));
}

} // namespace

double guardedTan(double angle, UserPort& ui) {
    if (angle == kPi / 2) {
        ui.message("Invalid argument for tangent, impossible gearing parameters", Caption::Error);
        return 0;
    }
    return std::tan(angle);
}

double guardedArccos(double x, UserPort& ui) {
    if (!withinUnitRange(x)) {
        ui.message("Invalid argument for arccosinus, impossible gearing parameters", Caption::Error);
        return 0;
    }
    if (x == 1) return 0;
    if (x == -1) return kPi;
    return kPi / 2 - innerArcsin(x);
}

double guardedArcsin(double x, UserPort& ui) {
    if (!withinUnitRange(x)) {
        ui.message("Invalid argument for arcsinus, impossible gearing parameters", Caption::Error);
        return 0;
    }
    if (x == 1) return kPi / 2;
    if (x == -1) return -kPi / 2;
    return innerArcsin(x);
}

} // namespace gearcap
