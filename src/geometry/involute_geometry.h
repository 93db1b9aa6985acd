// Involute geometry of the pair and of the annulus cutter (ISO 21771): pressure angles, centre
// distances, diameters, dedendums and tip thicknesses from the basic inputs of the pair.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"
#include "geometry/guarded_trigonometry.h"
#include "geometry/involute.h"

namespace gearcap {

// Alfat = arctan(tan Alfan / cos Beta) and inv(Alfat), stored in the data set.
void transversePressureAngle(GearPair& g, UserPort& ui);

// The shift sum x_a + x_b at which the working pressure angle of a pair with zSum = z_a + z_b teeth
// becomes 0: -zSum inv(Alfat) / (2 tan Alfan). Uses the stored inv(Alfat).
double criticalShiftSum(const GearPair& g, UserPort& ui, double zSum);

// Whether the shift sum xs of the pair lies on the possible side of xlim: above it for external
// gearing, below it for internal gearing.
bool shiftSumPossible(const GearPair& g, double xs);

// Alfawt and aw from the shift sum xs; sets xlim and clears awGiven. A shift sum on the wrong side
// of xlim is reported and keeps Alfawt and inv(Alfawt).
void workingAngle(GearPair& g, UserPort& ui);

// Every derived quantity of the pair from its inputs, Alfawt and aw; then the tip thicknesses.
// The tip diameters follow from a constant tip clearance unless they were given.
void fullGeometry(GearPair& g, UserPort& ui);

// workingAngle, then fullGeometry, with the trigonometry of the pair's angles computed once: what
// the geometry dialog does after each accepted field, the same data set and messages.
void workingAngleAndFullGeometry(GearPair& g, UserPort& ui);

// dw1, dw2 = d cos Alfat / cos Alfawt, from the stored diameters and angles.
void workingPitchDiameters(GearPair& g);

// d0, db0, da0, a0, Alfaw0 of the pinion-type cutter of the annulus (internal gearing).
void cutterGeometry(GearPair& g, UserPort& ui);

// The cutter teeth chosen for an annulus of |z2| teeth when the current cutter z0 is not smaller
// than it; z0 itself otherwise.
double cutterTeethForAnnulus(double z2, double z0);

// zn1, zn2 = z / (cos^2 Betab cos Beta), from the stored Betab.
void virtualNumbersOfTeeth(GearPair& g);

// The largest root radius coefficient of the basic rack of `gear` that leaves room in the space:
// (pi/4 - tan Alfan (haP* + caP*) of the mating rack) cos Alfan / (1 - sin Alfan).
double largestRootRadius(const GearPair& g, UserPort& ui, int gear);

// Warns when RofP* of `gear` exceeds its largest value by more than 0.001 and clamps it to it.
void limitRootRadius(GearPair& g, UserPort& ui, int gear);

} // namespace gearcap
