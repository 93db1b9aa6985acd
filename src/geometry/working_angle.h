// tan Alfawt of a run, taken once: the contact factors and the reduced radius of curvature both
// take it.
#pragma once

#include <cmath>
#include <optional>

#include "base/angles.h"
#include "base/run.h"
#include "geometry/guarded_trigonometry.h"

namespace gearcap {

// tan Alfawt, kept by the run for the angle it was taken of.
inline double workingAngleTangent(Run& run) {
    const double Alfawt = run.g.Alfawt;
    std::optional<PairPartValues::Tangent>& known = run.parts.values.tanAlfawt;
    if (!known || known->angle != Alfawt) known = PairPartValues::Tangent{Alfawt, std::tan(Alfawt)};
    return known->tan;
}

// The same as guardedTan gives it: exactly pi/2 is refused with its message at every call.
inline double guardedWorkingAngleTangent(Run& run) {
    if (run.g.Alfawt == kPi / 2) return guardedTan(run.g.Alfawt, run.log);
    return workingAngleTangent(run);
}

} // namespace gearcap
