// The pitch line velocity of a gear: the one home of v = π d n / 60000.
#pragma once

#include "base/angles.h"

namespace gearcap {

// The circumferential velocity v (m/s) of the circle of diameter d (mm) turning at n (1/min).
constexpr double pitchLineVelocity(double d, double n) {
    return d * kPi * n / 60000;
}

} // namespace gearcap
