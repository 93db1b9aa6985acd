// Tangent, arccosine and arcsine that refuse an impossible argument: the geometry formulas of every
// subsystem use them so that impossible gearing parameters are reported instead of giving NaN.
#pragma once

#include "base/user_port.h"

namespace gearcap {

// tan(angle); exactly pi/2 is refused with a message and gives 0.
double guardedTan(double angle, UserPort& ui);
// arccos(x) in [0, pi]; x outside [-1, 1] is refused with a message and gives 0.
double guardedArccos(double x, UserPort& ui);
// arcsin(x) in [-pi/2, pi/2]; x outside [-1, 1] is refused with a message and gives 0.
double guardedArcsin(double x, UserPort& ui);

} // namespace gearcap
