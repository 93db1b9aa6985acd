// The validity ranges of the load factor methods of ISO 6336-1: the dynamic factor by method B or C
// and the transverse load factors against the transverse contact ratio, for the pair and for the
// spectrum levels.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// rackIsIso53: the basic racks of both gears and the pressure angle are those of ISO 53.
void RackIsIso53(GearPair& g);

// The dynamic factor checks of the pair at the pinion speed n1; stores the pitch line velocity v
// (m/s).
void checkPairDynamicFactor(GearPair& g);
// KHalfa, KFalfa of the pair against Epsilonalfa (slots 35, 36).
void checkPairTransverseFactors(GearPair& g);

// The dynamic factor checks of spectrum level i (its speed and force), raising only; used by the
// Kv routines of the levels while the run is active.
void CheckLevelValidity(GearPair& g, int level);
// KHalfa(i), KFalfa(i) of level i against Epsilonalfa (slots 35, 36), raising only.
void CheckLevelTransverseValidity(GearPair& g, int level);

} // namespace gearcap
