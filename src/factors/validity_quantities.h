// Quantities that the validity checks and their texts share.
#pragma once

#include <cmath>

#include "base/angles.h"
#include "base/gear_pair.h"
#include "geometry/pitch_line_velocity.h"

namespace gearcap {

// Alfawn, the normal working pressure angle (rad).
inline double normalWorkingPressureAngle(const GearPair& g) {
    return std::atan(std::tan(g.Alfawt) * std::cos(std::atan(std::tan(g.Beta) * g.dw[1] / g.d[1])));
}

// (v z1 / 100) sqrt(u² / (1 + u²)) of ISO 6336-1 at pinion speed n (1/min), m/s.
inline double velocityTerm(const GearPair& g, double n) {
    const double u2 = g.u * g.u;
    return pitchLineVelocity(g.d[1], n) * g.z[1] / 100 * std::sqrt(u2 / (1 + u2));
}

} // namespace gearcap
