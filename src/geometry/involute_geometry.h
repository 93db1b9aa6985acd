// Involute geometry of the pair and of the annulus cutter, with the guarded trigonometric functions.
#pragma once

#include "core/gear_pair.h"
#include "core/user_port.h"

namespace gearcap {

// Tangent, arccosine and arcsine that refuse an impossible argument with a message and return 0.
double guardedTan(double angle, UserPort& ui);
double guardedArccos(double x, UserPort& ui);
double guardedArcsin(double x, UserPort& ui);

// inv(alpha) = tan alpha - alpha.
double involute(double alpha);
// The angle in [0, 1.5) rad whose involute is `target`; 0 when there is none.
double solveInvolute(double target);

// Alfawt and aw from the shift sum.
void workingAngle(GearPair& g, UserPort& ui);
// Every derived quantity of the pair, then the tip thicknesses.
void fullGeometry(GearPair& g, UserPort& ui);
// d0, db0, da0, a0, Alfaw0 of the pinion-type cutter of the annulus.
void cutterGeometry(GearPair& g, UserPort& ui);
// zn1, zn2 from z1, z2 and the helix angles.
void virtualNumbersOfTeeth(GearPair& g);

} // namespace gearcap
