// What the geometry dialog recomputes after an accepted change of an input of the pair.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// The tip diameters follow the geometry again (da1Given, da2Given cleared).
void clearGivenTipDiameters(GearPair& g);

// A basic input of the pair changed: tip diameters no longer given, working angle, full geometry.
void recomputePair(GearPair& g, UserPort& ui);

// A number of teeth changed: as recomputePair, then the virtual numbers of teeth and u = z2 / z1.
void teethChanged(GearPair& g, UserPort& ui);

// A basic rack coefficient changed: tip diameters no longer given, full geometry at the same aw.
void recomputeRack(GearPair& g, UserPort& ui);

} // namespace gearcap
