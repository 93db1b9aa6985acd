// Numbers of load cycles of the permissible stresses, and factors between the static point and the
// knee of an S-N course (ISO 6336-2, -3: linear interpolation in log-log coordinates).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// With one level or a direct equivalent load and the life given in hours: NL1 = NL1h·60·n1 and
// NL2 = NL1·z1/|z2|, stored.
void requiredCyclesFromHours(GearPair& g);

// The cycles N of a gear for bending / contact: its required life, or with a spectrum the
// equivalent cycles of its bending / contact case.
double bendingCycles(const GearPair& g, int gear);
double contactCycles(const GearPair& g, int gear);

// Where N cycles lie on a course with its static point at Nst and its knee at Nlim, with
// log(Nlim / Nst) when N lies between them: every factor and stress interpolated there takes it.
struct LifePosition {
    double N;
    double Nst;
    double Nlim;
    double logSpan; // log(Nlim / Nst) unless N is at or beyond Nlim or at or below Nst, else 0
};
LifePosition lifePosition(double N, double Nst, double Nlim);

// A factor at the cycles of `life` between its static value Ys at Nst and its reference value Yr at
// Nlim: Yr at or beyond the knee, Ys at or below the static point, and the straight line in log-log
// coordinates in between.
double factorAtLife(double Ys, double Yr, const LifePosition& life);

} // namespace gearcap
